// One fixed step of a car going round a circle on a flat road, alone and towing the test
// trailer (tests/platform/vehicle/test_trailer.hpp: a body on two wheels, a six-axis joint at
// the hitch, its anti-roll bar and the attach points). What the trailer adds to the physics of a
// drive; the play frame's own figure with the game's trailer waits for the game's trailer.
#include <benchmark/benchmark.h>

#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/log/log.hpp"
#include "tests/platform/vehicle/test_car.hpp"
#include "tests/platform/vehicle/test_trailer.hpp"

namespace {

void BM_TowStep(benchmark::State& state) {
  const bool towing = state.range(0) != 0;
  engine::Log::SetQuiet(true);
  {
    engine::World world;
    platform::CarController* car = platform::MakeCar(world);
    platform::TrailerAttachPoint* hitch = platform::AddHitch(*car);
    for (int i = 0; i < 50; ++i) world.Step(platform::kStep);
    platform::TowedTrailer* trailer = nullptr;
    if (towing) {
      trailer = platform::MakeTrailer(hitch->transform().Position(), car->transform().Rotation());
      trailer->Attach(*car);
    }
    // Round and round at about 20 km/h, so the run never leaves the road.
    engine::Input::SetAxis("Horizontal", 0.5f);
    for (int i = 0; i < 250; ++i) {
      engine::Input::SetAxis("Vertical", car->speed < 20 ? 0.6f : 0.0f);
      world.Step(platform::kStep);
    }
    for (auto _ : state) {
      engine::Input::SetAxis("Vertical", car->speed < 20 ? 0.6f : 0.0f);
      world.Step(platform::kStep);
    }
    state.counters["kmh"] = car->speed;
    if (trailer) state.counters["attached"] = trailer->Attached() ? 1 : 0;
    engine::Input::SetAxis("Vertical", 0.0f);
    engine::Input::SetAxis("Horizontal", 0.0f);
  }
  engine::Log::SetQuiet(false);
}
BENCHMARK(BM_TowStep)->ArgName("towing")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
