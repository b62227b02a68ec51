// One frame of 10 000 components that each override Update, against a plain loop of
// virtual calls over the same objects. The frame should cost at most 1.5 times the loop: the
// world's bookkeeping must stay small beside the calls themselves.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/world.hpp"

namespace {

class Ticker : public engine::Component {
 public:
  void Update() override { benchmark::DoNotOptimize(++ticks); }
  int ticks = 0;
};

constexpr int kComponents = 10000;

struct Fixture {
  engine::World world;
  std::vector<engine::Component*> components;
  Fixture() {
    for (int i = 0; i < kComponents; ++i)
      components.push_back(world.CreateGameObject("t")->AddComponent<Ticker>());
    world.Step(0.001f);  // starts everything; callbacks not overridden leave the lists
    world.Step(0.001f);
  }
};

void BM_FrameOf10kUpdates(benchmark::State& state) {
  Fixture f;
  for (auto _ : state) f.world.Step(0.001f);
  state.SetItemsProcessed(state.iterations() * kComponents);
}
BENCHMARK(BM_FrameOf10kUpdates);

void BM_PlainVirtualLoop10k(benchmark::State& state) {
  Fixture f;
  for (auto _ : state)
    for (engine::Component* c : f.components) c->Update();
  state.SetItemsProcessed(state.iterations() * kComponents);
}
BENCHMARK(BM_PlainVirtualLoop10k);

}  // namespace
