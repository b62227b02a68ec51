// One frame of the play map as the player first finds it: MapaNovo loaded and started, the chosen
// car and the character spawned, the fade gone, the car's start-up routines done. Target: median
// at most 0.5 ms.
#include <benchmark/benchmark.h>

#include "content/content.hpp"
#include "content/mapa_novo.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "game/car/carro.hpp"
#include "platform/vehicle/car_camera.hpp"

namespace {

constexpr float kPasso = 1.0f / 60.0f;

void BM_PlayFrame(benchmark::State& state) {
  engine::Log::SetQuiet(true);
  {
    engine::World world;
    content::RegisterAll(world);
    if (!world.LoadScene(content::kMapaNovo)) {
      state.SkipWithError("no play map");
    } else {
      world.Step(0.0f);
      // Past the fade and the wheel animators' rest 10 s after the car's look is applied.
      world.RunFor(11.0);
      if (!game::Carro::Instance()) state.SkipWithError("no car spawned");
      for (auto _ : state) world.Step(kPasso);
    }
  }
  platform::CarCamera::onViewChanged = nullptr;
  engine::Log::SetQuiet(false);
}
BENCHMARK(BM_PlayFrame)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
