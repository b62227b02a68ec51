// One frame of the play map, seated and driving round a circle with the engine heard: the selected
// roar's driving feed hands the controller's engine speed to its synthesiser, and its layers play
// through the mixer. Then the same frame with the mixer off (no samples made), in the same run.
// Both again with the music on, as a player who fitted a sound system and chose the device's
// picker hears it: its track through the music's low-pass, the speaker cone following its bass. Target: with sound at most 1.3 times the frame without the mixer; compare the two
// medians.
#include <benchmark/benchmark.h>

#include "bench/play_map.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/transform.hpp"
#include "engine/input/input.hpp"
#include "engine/log/log.hpp"
#include "game/audio/audio_source_get_spectrum_data_example.hpp"
#include "game/audio/motavox_mobile.hpp"
#include "platform/vehicle/car_camera.hpp"

namespace {

// The trunk's first sound system fitted, its speaker on the device's picker with the cone moving.
bool LigarSom(engine::World& world, game::Carro& carro) {
  const engine::GameObject* sons = carro.sonsCarro.sons.Get();
  engine::Transform* modelo = sons ? sons->transform().GetChild(1) : nullptr;
  if (!modelo) return false;
  modelo->gameObject().SetActive(true);
  game::AudioSourceGetSpectrumDataExample* cone = game::AudioSourceGetSpectrumDataExample::Instance();
  if (!cone) return false;
  cone->som = 1;
  cone->altoFalanteRealista = true;
  world.RunFor(0.5);
  return true;
}

void DirigirOuvindo(benchmark::State& state, bool mixer, bool musica) {
  engine::Log::SetQuiet(true);
  {
    engine::World world;
    if (bench::AbrirMapaNovo(world, state, true)) {
      if (musica && !LigarSom(world, *game::Carro::Instance())) state.SkipWithError("no sound system");
      engine::AudioSystem& audio = world.GetSystem<engine::AudioSystem>();
      audio.SetMixing(mixer);
      engine::Input::SetAxis("Vertical", 0.5f);
      engine::Input::SetAxis("Horizontal", 1.0f);
      for (auto _ : state) {
        world.Step(1.0f / 60.0f);
      }
      state.counters["sources"] = static_cast<double>(audio.PlayingSources().size());
      engine::Input::SetAxis("Vertical", 0.0f);
      engine::Input::SetAxis("Horizontal", 0.0f);
    }
  }
  platform::CarCamera::onViewChanged = nullptr;
  engine::Log::SetQuiet(false);
}

void BM_PlayFrameDrivingWithSound(benchmark::State& state) { DirigirOuvindo(state, true, false); }
void BM_PlayFrameDrivingWithoutMixer(benchmark::State& state) { DirigirOuvindo(state, false, false); }
void BM_PlayFrameDrivingWithSoundAndMusic(benchmark::State& state) { DirigirOuvindo(state, true, true); }
void BM_PlayFrameDrivingWithMusicWithoutMixer(benchmark::State& state) { DirigirOuvindo(state, false, true); }
BENCHMARK(BM_PlayFrameDrivingWithSound)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_PlayFrameDrivingWithoutMixer)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_PlayFrameDrivingWithSoundAndMusic)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_PlayFrameDrivingWithMusicWithoutMixer)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
