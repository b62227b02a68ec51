// One garage slider change as the player makes it: the front suspension applied to the car's wheel
// colliders and stored, durably, under the current car and skin in the SQLite store. Against it, a
// bare SQLite upsert of the same key in a store of the same table and settings, in the same run.
// Target: the change's median at most 1.3 x the bare upsert's.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/bench_support.hpp"
#include "content/cars.hpp"
#include "content/content.hpp"
#include "content/test_scenes.hpp"
#include "engine/log/log.hpp"
#include "engine/ui/slider.hpp"
#include "game/car/carro.hpp"
#include "game/frontend/oficina.hpp"

namespace {

// The key the change writes for the first car in its first skin.
const std::string kChave = "FrontSuspensionsDistance_0_0";

struct OficinaFixture : bench::SqliteWorld {
  game::Oficina* oficina = nullptr;
  engine::Slider* slider = nullptr;

  explicit OficinaFixture(benchmark::State& state) : SqliteWorld(state, "carro-oficina-bench") {
    if (!ready) return;
    ready = false;
    content::RegisterAll(world);
    if (!world.LoadScene(content::kCenaTesteCarro) ||
        !world.Instantiate(std::string(content::kCarrosPath) + content::CarNames().front())) {
      state.SkipWithError("no car scene");
      return;
    }
    oficina = world.CreateGameObject("Oficina")->AddComponent<game::Oficina>();
    slider = world.CreateGameObject("SlideSuspensaoFrente")->AddComponent<engine::Slider>();
    slider->SetMinValue(0.05f);
    slider->SetMaxValue(0.5f);
    world.Step(0.02f);  // the car and the garage start
    ready = game::Carro::Instance() != nullptr;
    if (!ready) state.SkipWithError("no car");
  }
};

void BM_OficinaSliderChange(benchmark::State& state) {
  engine::Log::SetQuiet(true);
  {
    OficinaFixture f(state);
    bool alto = false;
    for (auto _ : state) {
      if (!f.ready) break;
      // Two values in turn: a value the store already holds would commit nothing.
      alto = !alto;
      f.slider->SetValueWithoutNotify(alto ? 0.4f : 0.2f);
      f.oficina->SetFrontSuspension(*f.slider);
    }
  }
  engine::Log::SetQuiet(false);
}
BENCHMARK(BM_OficinaSliderChange)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_OficinaBareUpsert(benchmark::State& state) {
  bench::BenchFolder folder("carro-oficina-bare");
  bench::BareSqliteUpsert bare(folder.File());
  if (!bare.Ready()) state.SkipWithError(bare.Error());
  bool alto = false;
  for (auto _ : state) {
    if (!bare.Ready()) break;
    alto = !alto;
    if (!bare.Upsert(kChave, alto ? 0.4 : 0.2)) state.SkipWithError(bare.Error());
  }
}
BENCHMARK(BM_OficinaBareUpsert)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
