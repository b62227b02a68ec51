// One frame of 10 000 components that each override Update, against a plain loop of
// virtual calls over the same objects. The frame should cost at most 1.5 times the loop: the
// world's bookkeeping must stay small beside the calls themselves.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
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

// Both over one set of objects, a frame and a plain loop in turn, so that where the allocator
// put them and what else the machine is doing weigh on both alike. Timed: the frames; the
// counter "vs_plain" is the frames' total time over the plain loops'.
void BM_FrameOverPlainLoop10k(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  Fixture f;
  Clock::duration frames{}, loops{};
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    f.world.Step(0.001f);
    const Clock::time_point framed = Clock::now();
    for (engine::Component* c : f.components) c->Update();
    const Clock::time_point looped = Clock::now();
    frames += framed - start;
    loops += looped - framed;
    state.SetIterationTime(std::chrono::duration<double>(framed - start).count());
  }
  state.counters["vs_plain"] = std::chrono::duration<double>(frames).count() /
                               std::max(std::chrono::duration<double>(loops).count(), 1e-12);
  state.SetItemsProcessed(state.iterations() * kComponents);
}
BENCHMARK(BM_FrameOverPlainLoop10k)->UseManualTime();

}  // namespace
