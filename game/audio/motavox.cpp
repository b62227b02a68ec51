/*
 * Turns engine speed and pedal position into the volume and pitch of up to nine layered sources.
 * FixedUpdate decides whether the listener is near; Update then either steps the layers or, once
 * per far period, releases them. Within Update the pedal and rpm ratio are settled first, because
 * the layers read both. Start and the routine begun by OnEnable share StartSteps, while OnDisable
 * removes the sources, so a re-enabled object builds its layers again from Update.
 */
#include "game/audio/motavox.hpp"

#include <cmath>
#include <string>

#include "engine/core/math.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/core/world.hpp"
#include "engine/log/log.hpp"

namespace game {
namespace {

// A shake frequency is drawn from these (the upper end excluded).
constexpr int kFrequenciaMinima = 10;
constexpr int kFrequenciaLimite = 100;
// How much of a burst one frame covers: 9 to about 100 frames a burst.
constexpr float kPassoMinimoTremida = 0.01f;
constexpr float kPassoMaximoTremida = 0.12f;
// A press's roll is drawn from here up to 1; 0 stays free to mean "not drawn".
constexpr float kSorteioMinimo = 0.1f;

}  // namespace

// Out of line so that the class's vtable lives in this file.
Motavox::~Motavox() = default;

void Motavox::ShakeValues() {
  // Remembered so that PedalAndRatio recomputes the swing only when the setting changes.
  appliedShakeVolumeChange = shakeVolumeChange;
  // The shaken pedal swings between 1 - shakeVolumeChange and the ceiling.
  shakeAmplitude = (shakeCeiling - (1.0f - shakeVolumeChange)) * 0.5f;
  // With a change of 0.35 and a ceiling of 1, the amplitude is 0.175 and the centre 0.825, so the
  // pedal swings from 0.65 to 1.
  shakeCentre = (1.0f - shakeVolumeChange) + shakeAmplitude;
}

void Motavox::StartSteps() {
  spatialBlend = 1.0f;
  startWait = camadas::kEsperaInicio;
  // A listener assigned beforehand is kept; the scene is searched only when there is none.
  if (!objAudioListner) objAudioListner = camadas::OuvinteDoJogo();
  rpmRatio = camadas::RazaoRpm(engineCurrentRPM, maxRPMLimit);
  if (const engine::GameObject* ouvinte = objAudioListner.Get()) {
    if (camadas::OuvintePerto(*ouvinte, gameObject(), maxDistance)) {
      isCameraNear = true;
      appliedReverbZone = reverbZoneSetting;
      ApplyReverbZone();
    } else {
      isCameraNear = false;
    }
  }
  ShakeValues();
}

void Motavox::Start() { StartSteps(); }

void Motavox::OnEnable() {
  StartRoutine(DeferredStart());
  // OnDisable took the zone away with the sources, so each enable has to put it back.
  ApplyReverbZone();
}

void Motavox::OnDisable() { DestroyAllSources(); }

engine::Routine Motavox::DeferredStart() {
  // Before the first start there is no wait to wait for: one frame.
  if (startWait > 0.0)
    co_await engine::WaitForSeconds(startWait);
  else
    co_await engine::NextFrame();
  // An idle source here means the layers are already running, and the start steps are not
  // repeated.
  if (!idleSource) StartSteps();
}

void Motavox::MovePedal(float toward) {
  // Covers a share of the remaining gap, so it slows as it nears the target: at 0.02 s and speed
  // 5.5 the share is 0.11, taking 0 to 0.11 and then to about 0.21.
  gasPedalValue = engine::Mathf::Lerp(gasPedalValue, toward, engine::Time::DeltaTime() * gasPedalSimSpeed);
}

void Motavox::ShakeStep(float plainRatio) {
  // The sines read the ratio the previous frame left.
  const float t = static_cast<float>(engine::Time::CurrentTime());
  engine::Random& sorteio = engine::Random::Current();
  if (shakeLenghtSetting == ShakeLengthMode::Fix) {
    // The pedal's frequency grows with the rpm ratio, while the ratio's own wobble below keeps a
    // fixed one and a tenth of the amplitude, 0.0175 for an amplitude of 0.175.
    gasPedalValue = shakeCentre + std::sin(t * (shakeLength * rpmRatio)) * shakeAmplitude;
    shakenRpmRatio = plainRatio + std::sin(t * shakeLength) * (shakeAmplitude / 10.0f);
  } else {
    // Drawn anew each frame, and separately for pedal and ratio, so the two do not move in step.
    const auto k = static_cast<float>(sorteio.Range(kFrequenciaMinima, kFrequenciaLimite));
    gasPedalValue = shakeCentre + std::sin(t * (rpmRatio * k)) * shakeAmplitude;
    const auto k2 = static_cast<float>(sorteio.Range(kFrequenciaMinima, kFrequenciaLimite));
    shakenRpmRatio = plainRatio + std::sin(t * k2) * (shakeAmplitude / 10.0f);
  }
  // Progress counts frames, not seconds, so a higher frame rate gives a shorter burst.
  shakeProgress += kPassoMinimoTremida + sorteio.Value() * (kPassoMaximoTremida - kPassoMinimoTremida);
}

void Motavox::PressedFrame(bool inBurst, float plainRatio) {
  if (inBurst) {
    ShakeStep(plainRatio);
    rpmRatio = shakenRpmRatio;
  } else {
    MovePedal(1.0f);
    rpmRatio = plainRatio;
  }
}

void Motavox::PedalAndRatio(float plainRatio) {
  if (shakeVolumeChange != appliedShakeVolumeChange) ShakeValues();
  switch (engineShakeSetting) {
    case EngineShakeMode::Off:
      rpmRatio = plainRatio;
      MovePedal(gasPedalPressing ? 1.0f : 0.0f);
      return;
    case EngineShakeMode::AllwaysOn:
      if (!gasPedalPressing) {
        MovePedal(0.0f);
        // Only letting go rewinds the burst, so a held pedal shakes once and then eases toward 1.
        shakeProgress = 0.0f;
        rpmRatio = plainRatio;
      } else {
        PressedFrame(shakeProgress < 1.0f, plainRatio);
      }
      return;
    case EngineShakeMode::Random:
      if (!gasPedalPressing) {
        // Back to "not drawn", so the next press gets its own roll.
        pressRoll = 0.0f;
        rpmRatio = plainRatio;
        shakeProgress = 0.0f;
        MovePedal(0.0f);
        return;
      }
      // One roll a press: it gets one burst or none.
      if (pressRoll == 0.0f) pressRoll = kSorteioMinimo + engine::Random::Current().Value() * (1.0f - kSorteioMinimo);
      // Rolls start at 0.1, so a randomChance of 0.1 or less never shakes, and 0.5 shakes about
      // 44% of presses (0.4 / 0.9).
      PressedFrame(pressRoll < randomChance && shakeProgress < 1.0f, plainRatio);
      return;
  }
  rpmRatio = plainRatio;  // a stored mode of no known value shakes nothing
}

void Motavox::Update() {
  if (!isCameraNear) {
    // The flag limits this to the first far frame; FixedUpdate clears it when the listener is
    // near. Without destroyAudioSources the sources stay.
    if (!sourcesReleased && destroyAudioSources) DestroyAllSources();
    sourcesReleased = true;
    return;
  }
  // The negated comparison also catches NaN, which "<= 0" would let through.
  if (!(maxRPMLimit > 0.0f) && !warnedNoMaxRPM) {
    engine::Log::Warning("Motavox em '" + gameObject().name + "': maxRPMLimit " + std::to_string(maxRPMLimit) +
                         " sem escala; o motor soa como parado");
    warnedNoMaxRPM = true;
  }
  const float plainRatio = camadas::RazaoRpm(engineCurrentRPM, maxRPMLimit);
  // Here gasPedalValue is left as set from outside, and no shake runs.
  if (gasPedalValueSetting == GasPedalMode::NotSimulated)
    rpmRatio = plainRatio;
  else
    PedalAndRatio(plainRatio);

  const camadas::Ajustes a = camadas::AjustesDe(*this);
  const float g = gasPedalValue;
  camadas::Camada idle{idleClip, idleVolCurve, idlePitchCurve, idleSource};
  // On-load and off-load takes share out the pedal: at g = 0.75 the on-load take gets 0.75 of its
  // curve and the off-load one 0.25. Each layer refers to the member source, so a step can fill or
  // clear it.
  camadas::Camada lowOn{lowOnClip, lowVolCurve, lowPitchCurve, lowOnSource, g};
  camadas::Camada lowOff{lowOffClip, lowVolCurve, lowPitchCurve, lowOffSource, 1.0f - g};
  camadas::Camada medOn{medOnClip, medVolCurve, medPitchCurve, medOnSource, g};
  camadas::Camada medOff{medOffClip, medVolCurve, medPitchCurve, medOffSource, 1.0f - g};
  camadas::Camada highOn{highOnClip, highVolCurve, highPitchCurve, highOnSource, g};
  camadas::Camada highOff{highOffClip, highVolCurve, highPitchCurve, highOffSource, 1.0f - g};
  camadas::PassoVelocidade(a, idle, rpmRatio);
  camadas::PassoVelocidade(a, lowOn, rpmRatio);
  camadas::PassoVelocidade(a, lowOff, rpmRatio);
  camadas::PassoVelocidade(a, medOn, rpmRatio);
  camadas::PassoVelocidade(a, medOff, rpmRatio);
  // The limiter is stepped further down, so this divisor follows the volume it had after the
  // previous frame.
  camadas::PassoVelocidade(a, highOn, rpmRatio, camadas::DivisorAlto(maxRPMSource));
  camadas::PassoVelocidade(a, highOff, rpmRatio);

  camadas::Camada limitador{maxRPMClip, maxRPMVolCurve, highPitchCurve, maxRPMSource};
  camadas::PassoLimitador(a, useRPMLimit, limitador, rpmRatio);
  camadas::Camada re{reversingClip, reversingVolCurve, reversingPitchCurve, reversingSource};
  camadas::PassoRe(a, enableReverseGear, isReversing, re, rpmRatio, carCurrentSpeed);
}

void Motavox::FixedUpdate() {
  const engine::GameObject* ouvinte = objAudioListner.Get();
  if (!ouvinte) {
    // No listener counts as a far one, so the next Update takes the release path.
    isCameraNear = false;
    return;
  }
  isCameraNear = camadas::OuvintePerto(*ouvinte, gameObject(), maxDistance);
  // The layers come back lazily once it is near again.
  if (isCameraNear) sourcesReleased = false;
  if (!enableReverseGear && reversingSource && destroyAudioSources) camadas::Remover(reversingSource);
  // DestroyAllSources passes over a limiter that is switched off, so its source is removed here,
  // whatever destroyAudioSources says; the reversing source above goes only when that is set.
  if (!useRPMLimit && maxRPMSource) camadas::Remover(maxRPMSource);
  // The zone removed with the sources over a far period is not put back here: the preset did not
  // change.
  if (reverbZoneSetting != appliedReverbZone) ApplyReverbZone();
}

void Motavox::ApplyReverbZone() {
  engine::AudioReverbZone* zona = gameObject().GetComponent<engine::AudioReverbZone>();
  if (reverbZoneSetting == engine::AudioReverbPreset::Off) {
    if (zona) engine::Destroy(zona);
  } else {
    // An existing zone is reused, so changing the preset does not stack a second one.
    if (!zona) zona = gameObject().AddComponent<engine::AudioReverbZone>();
    zona->reverbPreset = reverbZoneSetting;
  }
  appliedReverbZone = reverbZoneSetting;
}

void Motavox::DestroyAllSources() {
  camadas::Remover(idleSource);
  camadas::Remover(lowOnSource);
  camadas::Remover(lowOffSource);
  camadas::Remover(medOnSource);
  camadas::Remover(medOffSource);
  camadas::Remover(highOnSource);
  camadas::Remover(highOffSource);
  if (useRPMLimit) camadas::Remover(maxRPMSource);
  if (enableReverseGear) camadas::Remover(reversingSource);
  // appliedReverbZone is left alone, so FixedUpdate sees no difference afterwards; OnEnable or a
  // changed preset brings the zone back.
  if (engine::AudioReverbZone* zona = gameObject().GetComponent<engine::AudioReverbZone>()) engine::Destroy(zona);
}

}  // namespace game
