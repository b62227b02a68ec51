// Mixing one second of the play scene's audio: every engine layer of a car playing (the nine
// loops, three of them twice more for a second car nearby: twelve sources, 3D, fading with
// distance, each at its own pitch), plus a music track through the music mixer with its
// low-pass closed ("abafado" 500) and a bass lift. Target: at least 500 times faster than real
// time on one core; the counter "x_real_time" gives the figure.
#include <benchmark/benchmark.h>

#include "content/engine_loops.hpp"
#include "content/music_tracks.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"

namespace {

void BM_MixOneSecond(benchmark::State& state) {
  engine::World world;
  engine::AudioSystem& audio = world.GetSystem<engine::AudioSystem>();
  world.CreateGameObject("AudioListener")->AddComponent<engine::AudioListener>();
  for (int i = 0; i < 12; ++i) {
    const auto loop = static_cast<content::EngineLoop>(i % content::kEngineLoopCount);
    engine::GameObject* go = world.CreateGameObject("Camada");
    go->transform().SetPosition({static_cast<float>(i % 3), 0.5f, 3.0f + static_cast<float>(i / 9) * 10.0f});
    auto* s = go->AddComponent<engine::AudioSource>();
    s->playOnAwake = false;
    s->clip = content::EngineLoopClip(world, loop);
    s->loop = true;
    s->spatialBlend = 1.0f;
    s->minDistance = 1.0f;
    s->maxDistance = 50.0f;
    s->volume = 0.3f + 0.05f * static_cast<float>(i % 5);
    s->pitch = 0.8f + 0.07f * static_cast<float>(i);
    s->Play();
  }
  auto* mixer = world.CreateAsset<engine::AudioMixer>("MixerSom");
  mixer->Expose("abafado", 500.0f);
  mixer->Expose("grave", 6.0f);
  mixer->Expose("volume", -3.0f);
  auto* group = world.CreateAsset<engine::AudioMixerGroup>("Musica", mixer);
  auto* music = world.CreateGameObject("SistemaSom")->AddComponent<engine::AudioSource>();
  music->playOnAwake = false;
  music->clip = content::MusicTrackClip(world, 0);
  music->loop = true;
  music->outputAudioMixerGroup = group;
  music->Play();
  audio.Render(0.1);  // past the starting ramps

  for (auto _ : state) {
    for (int frame = 0; frame < 60; ++frame) audio.Render(1.0 / 60.0);
    benchmark::DoNotOptimize(audio.LastFrame().data());
  }
  state.counters["x_real_time"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["sources"] = static_cast<double>(audio.PlayingSources().size());
}
BENCHMARK(BM_MixOneSecond)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
