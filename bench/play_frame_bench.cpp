// One frame of the play map as the player first finds it (bench/play_map.hpp), the character
// standing. Target: median at most 0.5 ms. Then the same map with the character walking (target:
// median at most 1 ms) and seated, driving (the same target). Standing and walking each cost at
// most 1.2 times the driving frame of the same run; bullet_step_bench.cpp measures the bare
// simulation step of the same world, for scale.
#include <benchmark/benchmark.h>

#include "bench/play_map.hpp"
#include "engine/log/log.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "game/car/carro.hpp"
#include "platform/vehicle/car_camera.hpp"
#include "platform/vehicle/car_controller.hpp"

namespace {

constexpr float kPasso = 1.0f / 60.0f;

// What a run does once the play map is past its opening: one frame per iteration.
enum class Modo { Parado, Andando, Dirigindo };

// The walk turns back every two seconds and the drive goes round in a circle, so neither leaves
// the ground however many frames the benchmark asks for.
constexpr int kQuadrosPorVolta = 120;

void RodarJogo(benchmark::State& state, Modo modo) {
  engine::Log::SetQuiet(true);
  {
    engine::World world;
    if (bench::AbrirMapaNovo(world, state, modo == Modo::Dirigindo)) {
      if (modo == Modo::Dirigindo) {
        engine::Input::SetAxis("Vertical", 0.5f);
        engine::Input::SetAxis("Horizontal", 1.0f);
      }
      int quadro = 0;
      for (auto _ : state) {
        if (modo == Modo::Andando)
          engine::Input::SetAxis("Vertical", (quadro++ / kQuadrosPorVolta) % 2 == 0 ? 1.0f : -1.0f);
        world.Step(kPasso);
      }
      // Shows the run did what it says: the car's speed at the end, km/h (0 on foot).
      if (const auto* controle = game::Carro::Instance()->carro.vexoCarScript.Get())
        state.counters["kmh"] = controle->speed;
      engine::Input::SetAxis("Vertical", 0.0f);
      engine::Input::SetAxis("Horizontal", 0.0f);
    }
  }
  platform::CarCamera::onViewChanged = nullptr;
  engine::Log::SetQuiet(false);
}

void BM_PlayFrame(benchmark::State& state) { RodarJogo(state, Modo::Parado); }
void BM_PlayFrameWalking(benchmark::State& state) { RodarJogo(state, Modo::Andando); }
void BM_PlayFrameDriving(benchmark::State& state) { RodarJogo(state, Modo::Dirigindo); }
BENCHMARK(BM_PlayFrame)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_PlayFrameWalking)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_PlayFrameDriving)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
