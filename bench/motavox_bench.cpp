// One frame of the full engine-sound synthesiser with all nine of its layers sounding (idle, the
// three speeds on and off load at half throttle, the limiter loud enough to hold the high take
// down, the reversing whine), the engine speed moving every frame. Target: median at most 5 us.
// The world holds nothing else but the listener, so the frame is the synthesiser's.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/animation/animation_curve.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/world.hpp"
#include "engine/log/log.hpp"
#include "game/audio/motavox.hpp"

namespace {

using engine::AnimationCurve;

constexpr float kPasso = 1.0f / 60.0f;

// Shaped like a roar variant's curves (a few smooth keys), loud everywhere near the top of the range.
AnimationCurve Volume() {
  return AnimationCurve::Smooth({{0.0f, 0.3f}, {0.3f, 0.6f}, {0.6f, 0.8f}, {0.9f, 1.0f}, {1.1f, 1.0f}});
}
AnimationCurve Pitch() { return AnimationCurve::Linear({{0.1f, 0.5f}, {0.5f, 1.0f}, {1.05f, 1.9f}}); }

void BM_MotavoxFrameAllLayers(benchmark::State& state) {
  engine::Log::SetQuiet(true);
  {
    engine::World world;
    engine::GameObject* ouvinte = world.CreateGameObject("Ouvinte");
    engine::GameObject* motor = world.CreateGameObject("Motor");
    ouvinte->transform().SetPosition({0, 1, 3});
    auto* m = motor->AddComponent<game::Motavox>();
    auto clip = [&world](const char* nome) { return world.CreateAsset<engine::AudioClip>(nome); };
    m->objAudioListner = ouvinte;
    m->gasPedalValueSetting = game::Motavox::GasPedalMode::NotSimulated;
    m->gasPedalValue = 0.5f;
    m->idleClip = clip("idle");
    m->lowOnClip = clip("lowOn");
    m->lowOffClip = clip("lowOff");
    m->medOnClip = clip("medOn");
    m->medOffClip = clip("medOff");
    m->highOnClip = clip("highOn");
    m->highOffClip = clip("highOff");
    m->maxRPMClip = clip("limiter");
    m->reversingClip = clip("re");
    for (AnimationCurve* c : {&m->idleVolCurve, &m->lowVolCurve, &m->medVolCurve, &m->highVolCurve,
                              &m->maxRPMVolCurve, &m->reversingVolCurve})
      *c = Volume();
    for (AnimationCurve* c : {&m->idlePitchCurve, &m->lowPitchCurve, &m->medPitchCurve, &m->highPitchCurve,
                              &m->reversingPitchCurve})
      *c = Pitch();
    m->isReversing = true;
    m->carCurrentSpeed = 20.0f;
    m->engineCurrentRPM = 6800.0f;
    world.RunFor(0.5, 60.0f);
    const std::size_t fontes = motor->GetComponents<engine::AudioSource>().size();
    if (fontes != 9) state.SkipWithError(("expected nine sources, got " + std::to_string(fontes)).c_str());

    int quadro = 0;
    for (auto _ : state) {
      // Wobbling on the limiter, as a held pedal in the garage does.
      m->engineCurrentRPM = 6700.0f + static_cast<float>(quadro++ % 20) * 10.0f;
      world.Step(kPasso);
    }
    state.counters["sources"] = static_cast<double>(motor->GetComponents<engine::AudioSource>().size());
  }
  engine::Log::SetQuiet(false);
}
BENCHMARK(BM_MotavoxFrameAllLayers)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
