// Browsing the showroom: one press of the next-car button in a category of two cars, on the SQLite
// store: the old car hidden, the next one shown and made current, its skin reset to 0 and stored,
// its look loaded and applied (Carro::Init), the buttons set. Target: median at most 200 us.
#include <benchmark/benchmark.h>

#include "bench/bench_support.hpp"

#include "content/content.hpp"
#include "content/menu.hpp"
#include "engine/log/log.hpp"
#include "engine/core/world.hpp"
#include "game/frontend/menu_controller.hpp"

namespace {

constexpr int kCategoriaSedan = 3;  // two cars

struct MenuFixture : bench::SqliteWorld {
  game::MenuController* menu = nullptr;

  explicit MenuFixture(benchmark::State& state) : SqliteWorld(state, "carro-menu-bench") {
    if (!ready) return;
    ready = false;
    content::RegisterAll(world);
    if (!world.LoadScene(content::kMenu)) {
      state.SkipWithError("no menu scene");
      return;
    }
    world.Step(0.0f);
    menu = game::MenuController::Instance();
    if (!menu) {
      state.SkipWithError("no menu");
      return;
    }
    menu->EscolherCategoria(kCategoriaSedan);
    // Both cars once, so that every key they read is stored: the browsing a player does after the
    // first look at each car.
    menu->Proximo();
    menu->Proximo();
    world.RunFor(0.5, 60.0f);
    ready = true;
  }
};

void BM_MenuProximo(benchmark::State& state) {
  engine::Log::SetQuiet(true);
  {
    MenuFixture f(state);
    if (f.ready) {
      int desdeOPasso = 0;
      for (auto _ : state) {
        f.menu->Proximo();
        // Each browse leaves the car's 0.4 s routine behind; let them run now and then.
        if (++desdeOPasso == 64) {
          state.PauseTiming();
          f.world.RunFor(0.5, 60.0f);
          desdeOPasso = 0;
          state.ResumeTiming();
        }
      }
    }
  }
  engine::Log::SetQuiet(false);
}
BENCHMARK(BM_MenuProximo)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
