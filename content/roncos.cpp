#include "content/roncos.hpp"

#include <string>

#include "content/engine_loops.hpp"
#include "engine/animation/animation_curve.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/core/world.hpp"
#include "game/audio/motavox_mobile.hpp"

namespace content {
namespace {

using engine::AnimationCurve;

// Where the limiter comes in and where it is at full strength, as shares of the maximum.
constexpr float kInicioLimitador = 0.94f;
constexpr float kLimitadorCheio = 0.99f;
// The reversing whine, over the road speed / 55: louder and higher as the car backs faster.
constexpr float kVolumeReParado = 0.35f;
constexpr float kVolumeReAndando = 0.7f;

}  // namespace

const LoopsRonco& Loops() {
  auto loop = [](EngineLoop l) { return LoopMotor{EngineLoopName(l), EngineLoopRpm(l)}; };
  static const LoopsRonco loops = {
      .idle = loop(EngineLoop::Idle),
      .baixa = loop(EngineLoop::LowOn),
      .media = loop(EngineLoop::MedOn),
      .alta = loop(EngineLoop::HighOn),
      .limitador = loop(EngineLoop::MaxRpm),
      .re = {EngineLoopName(EngineLoop::Reversing), 0.0f},
  };
  return loops;
}

void VestirRonco(engine::World& world, game::Motavox_mobile& motor, float tomMotor, int variante, int qtdVariantes,
                 float maxRpm) {
  const LoopsRonco& l = Loops();
  motor.idleClip = EngineLoopClip(world, EngineLoop::Idle);
  motor.lowOnClip = EngineLoopClip(world, EngineLoop::LowOn);
  motor.medOnClip = EngineLoopClip(world, EngineLoop::MedOn);
  motor.highOnClip = EngineLoopClip(world, EngineLoop::HighOn);
  motor.maxRPMClip = EngineLoopClip(world, EngineLoop::MaxRpm);
  motor.reversingClip = EngineLoopClip(world, EngineLoop::Reversing);
  motor.maxRPMLimit = maxRpm;

  // 0 for the mildest variant, 1 for the most tuned.
  const float preparo = qtdVariantes > 1 ? static_cast<float>(variante) / static_cast<float>(qtdVariantes - 1) : 0.0f;
  auto r = [maxRpm](float rpm) { return rpm / maxRpm; };
  // A tuned engine brings its high take in earlier and sounds a little higher throughout.
  const float centroAlta = l.alta.rpmNominal - 600.0f * preparo;
  const float tom = tomMotor * (1.0f + 0.06f * preparo);

  // Each take is loudest at its own engine speed and hands over to its neighbours along smooth
  // cross-fades, so that the note never dips between two takes.
  const float idle = l.idle.rpmNominal, baixa = l.baixa.rpmNominal, media = l.media.rpmNominal;
  // An engine that is off reads 0 rpm: silent, and fading in as it starts.
  motor.idleVolCurve = AnimationCurve::Smooth({{0.0f, 0.0f}, {r(0.8f * idle), 0.55f}, {r(idle), 0.55f}, {r(baixa), 0.0f}});
  motor.lowVolCurve = AnimationCurve::Smooth({{r(idle), 0.0f}, {r(baixa), 0.75f}, {r(media), 0.0f}});
  motor.medVolCurve = AnimationCurve::Smooth({{r(baixa), 0.0f}, {r(media), 0.85f}, {r(centroAlta), 0.0f}});
  motor.highVolCurve = AnimationCurve::Smooth({{r(media), 0.0f}, {r(centroAlta), 0.9f + 0.1f * preparo}});
  // The mildest limiter stays under the level at which the high take gives way to it; the most
  // tuned one reaches it.
  motor.maxRPMVolCurve = AnimationCurve::Smooth(
      {{kInicioLimitador, 0.0f}, {kLimitadorCheio, 0.9f + 0.1f * preparo}});

  // A loop plays at pitch 1 at its own engine speed and in proportion around it; outside the range
  // it can be heard in the pitch holds, so a silent take never plays at pitch 0.
  auto pitch = [&](const LoopMotor& loop, float deRpm, float ateRpm) {
    return AnimationCurve::Linear(
        {{r(deRpm), tom * deRpm / loop.rpmNominal}, {r(ateRpm), tom * ateRpm / loop.rpmNominal}});
  };
  motor.idlePitchCurve = pitch(l.idle, 600.0f, baixa);
  motor.lowPitchCurve = pitch(l.baixa, idle, media);
  motor.medPitchCurve = pitch(l.media, baixa, centroAlta);
  motor.highPitchCurve = pitch(l.alta, media, maxRpm * 1.05f);

  motor.reversingVolCurve = AnimationCurve::Smooth({{0.0f, kVolumeReParado}, {0.4f, kVolumeReAndando}});
  motor.reversingPitchCurve = AnimationCurve::Linear({{0.0f, 0.8f * tom}, {1.0f, 1.6f * tom}});
}

}  // namespace content
