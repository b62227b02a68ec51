// One frame of the play map while driving round in a circle (bench/play_map.hpp): with the
// trailer towed, with it resting unhitched where the map puts it, and with it taken off the map.
// Target: the towing frame costs at most 1.5 times the frame of the same drive without it, in the
// same run (the figures beside each other in one report).
#include <benchmark/benchmark.h>

#include "bench/play_map.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/log/log.hpp"
#include "game/car/carro.hpp"
#include "game/car/vexo_carrocinha.hpp"
#include "platform/vehicle/car_camera.hpp"
#include "platform/vehicle/car_controller.hpp"

namespace {

constexpr float kPasso = 1.0f / 60.0f;

enum Reboque { kEngatado = 0, kParado = 1, kFora = 2 };

void BM_PlayFrameTowing(benchmark::State& state) {
  const auto modo = static_cast<Reboque>(state.range(0));
  engine::Log::SetQuiet(true);
  {
    engine::World world;
    if (bench::AbrirMapaNovo(world, state, true)) {
      game::Vexo_Carrocinha* carretinha = game::Vexo_Carrocinha::Instance();
      platform::CarController* controle = game::Carro::Instance()->carro.vexoCarScript.Get();
      if (!carretinha || !controle) {
        state.SkipWithError("no trailer or no car controller");
      } else {
        if (modo == kEngatado) carretinha->AttachTrailer(*controle);
        if (modo == kFora) carretinha->gameObject().SetActive(false);
        // Round and round, so the drive never leaves the map; settled into the circle first.
        engine::Input::SetAxis("Vertical", 0.5f);
        engine::Input::SetAxis("Horizontal", 1.0f);
        world.RunFor(5.0);
        for (auto _ : state) world.Step(kPasso);
        state.counters["kmh"] = controle->speed;
        state.counters["towed"] = carretinha->carController.Get() ? 1 : 0;
        engine::Input::SetAxis("Vertical", 0.0f);
        engine::Input::SetAxis("Horizontal", 0.0f);
      }
    }
  }
  platform::CarCamera::onViewChanged = nullptr;
  engine::Log::SetQuiet(false);
}
BENCHMARK(BM_PlayFrameTowing)
    ->ArgName("trailer")
    ->Arg(kEngatado)
    ->Arg(kParado)
    ->Arg(kFora)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace
