// The night scene loaded on top of the play map, as the day/night button does it: every frame from
// the start of the asynchronous additive load until two frames after it is shown (the physics step
// that takes in its colliders included). Timed, per iteration: the dearest frame of the load,
// against the target of at most 2 ms. The counter "frames" is how many frames the load spanned.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "bench/play_map.hpp"
#include "content/test_scenes.hpp"
#include "engine/core/async_operation.hpp"
#include "game/play/clima_controller.hpp"
#include "engine/core/world.hpp"
#include "engine/log/log.hpp"

namespace {

constexpr float kPasso = 1.0f / 60.0f;

void BM_AdditiveNightLoadDearestFrame(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  engine::Log::SetQuiet(true);
  {
    engine::World world;
    if (bench::AbrirMapaNovo(world, state, false)) {
      world.RegisterScene(std::string(content::kCenaTesteNoite), content::BuildCenaTesteNoite);
      int frames = 0;
      for (auto _ : state) {
        auto op = world.LoadSceneAsync(content::kCenaTesteNoite, engine::LoadSceneMode::Additive);
        Clock::duration dearest{};
        frames = 0;
        for (int after = 0; after < 2; ++frames) {
          const Clock::time_point start = Clock::now();
          world.Step(kPasso);
          dearest = std::max(dearest, Clock::now() - start);
          if (op->isDone()) ++after;
        }
        state.SetIterationTime(std::chrono::duration<double>(dearest).count());
        state.PauseTiming();
        world.UnloadScene(content::kCenaTesteNoite);
        world.Step(kPasso);
        state.ResumeTiming();
      }
      state.counters["frames"] = frames;
    }
  }
  engine::Log::SetQuiet(false);
}
BENCHMARK(BM_AdditiveNightLoadDearestFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The same night unloaded over frame ends: the dearest frame of the unload.
void BM_AdditiveNightUnloadDearestFrame(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  engine::Log::SetQuiet(true);
  {
    engine::World world;
    if (bench::AbrirMapaNovo(world, state, false)) {
      world.RegisterScene(std::string(content::kCenaTesteNoite), content::BuildCenaTesteNoite);
      for (auto _ : state) {
        state.PauseTiming();
        world.LoadScene(content::kCenaTesteNoite, engine::LoadSceneMode::Additive);
        world.Step(kPasso);
        state.ResumeTiming();
        auto op = world.UnloadSceneAsync(content::kCenaTesteNoite);
        Clock::duration dearest{};
        for (int after = 0; after < 2;) {
          const Clock::time_point start = Clock::now();
          world.Step(kPasso);
          dearest = std::max(dearest, Clock::now() - start);
          if (op->isDone()) ++after;
        }
        state.SetIterationTime(std::chrono::duration<double>(dearest).count());
      }
    }
  }
  engine::Log::SetQuiet(false);
}
BENCHMARK(BM_AdditiveNightUnloadDearestFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The play map's own day/night button: from the press (the lightmaps switched, the morning's
// unload begun, "Noite" loaded on top) until two frames after the swap is over, then the same back
// to "Manha". Timed, per iteration: the dearest frame of either swap; "frames" is how many frames
// one swap spans.
void BM_DayNightButtonDearestFrame(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  engine::Log::SetQuiet(true);
  {
    engine::World world;
    game::ClimaController* clima = nullptr;
    if (bench::AbrirMapaNovo(world, state, false) && (clima = world.FindObjectOfType<game::ClimaController>())) {
      int frames = 0;
      for (auto _ : state) {
        Clock::duration dearest{};
        for (int troca = 0; troca < 2; ++troca) {
          const Clock::time_point press = Clock::now();
          clima->DiaNoite();
          dearest = std::max(dearest, Clock::now() - press);
          frames = 0;
          for (int after = 0; after < 2; ++frames) {
            const Clock::time_point start = Clock::now();
            world.Step(kPasso);
            dearest = std::max(dearest, Clock::now() - start);
            if (!clima->Carregando()) ++after;
          }
        }
        state.SetIterationTime(std::chrono::duration<double>(dearest).count());
      }
      state.counters["frames"] = frames;
    } else if (!clima) {
      state.SkipWithError("no time-of-day controller");
    }
  }
  engine::Log::SetQuiet(false);
}
BENCHMARK(BM_DayNightButtonDearestFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
