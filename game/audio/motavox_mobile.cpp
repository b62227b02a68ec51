#include "game/audio/motavox_mobile.hpp"

#include <string>

#include "engine/log/log.hpp"

namespace game {

// Out of line so that the class's vtable lives in this file.
Motavox_mobile::~Motavox_mobile() = default;

void Motavox_mobile::StartSteps() {
  spatialBlend = 1.0f;
  startWait = camadas::kEsperaInicio;
  if (!objAudioListner) objAudioListner = camadas::OuvinteDoJogo();
  rpmRatio = camadas::RazaoRpm(engineCurrentRPM, maxRPMLimit);
  // A listener beyond range leaves the flag as it was.
  if (const engine::GameObject* ouvinte = objAudioListner.Get())
    if (camadas::OuvintePerto(*ouvinte, gameObject(), maxDistance)) isCameraNear = true;
}

void Motavox_mobile::Start() { StartSteps(); }

void Motavox_mobile::OnEnable() { StartRoutine(DeferredStart()); }

void Motavox_mobile::OnDisable() { DestroyAllSources(); }

engine::Routine Motavox_mobile::DeferredStart() {
  // Before the first start there is no wait to wait for: one frame.
  if (startWait > 0.0)
    co_await engine::WaitForSeconds(startWait);
  else
    co_await engine::NextFrame();
  if (!idleSource) StartSteps();
}

void Motavox_mobile::Update() {
  if (!isCameraNear) {
    // Whatever destroyAudioSources says: a car nobody hears keeps no sources.
    if (!sourcesReleased) DestroyAllSources();
    sourcesReleased = true;
    return;
  }
  if (!(maxRPMLimit > 0.0f) && !warnedNoMaxRPM) {
    engine::Log::Warning("Motavox_mobile em '" + gameObject().name + "': maxRPMLimit " +
                         std::to_string(maxRPMLimit) + " sem escala; o motor soa como parado");
    warnedNoMaxRPM = true;
  }
  rpmRatio = camadas::RazaoRpm(engineCurrentRPM, maxRPMLimit);
  const camadas::Ajustes a = camadas::AjustesDe(*this);

  camadas::Camada idle{idleClip, idleVolCurve, idlePitchCurve, idleSource};
  camadas::Camada low{lowOnClip, lowVolCurve, lowPitchCurve, lowOnSource};
  camadas::Camada med{medOnClip, medVolCurve, medPitchCurve, medOnSource};
  camadas::Camada high{highOnClip, highVolCurve, highPitchCurve, highOnSource};
  camadas::PassoVelocidade(a, idle, rpmRatio);
  camadas::PassoVelocidade(a, low, rpmRatio);
  camadas::PassoVelocidade(a, med, rpmRatio);
  camadas::PassoVelocidade(a, high, rpmRatio, camadas::DivisorAlto(maxRPMSource));

  // The limiter plays at the high take's pitch.
  camadas::Camada limitador{maxRPMClip, maxRPMVolCurve, highPitchCurve, maxRPMSource};
  camadas::PassoLimitador(a, useRPMLimit, limitador, rpmRatio);
  camadas::Camada re{reversingClip, reversingVolCurve, reversingPitchCurve, reversingSource};
  camadas::PassoRe(a, enableReverseGear, isReversing, re, rpmRatio, carCurrentSpeed);
}

void Motavox_mobile::FixedUpdate() {
  // A listener that went away leaves the flag as it was: a near engine plays on.
  const engine::GameObject* ouvinte = objAudioListner.Get();
  if (!ouvinte) return;
  isCameraNear = camadas::OuvintePerto(*ouvinte, gameObject(), maxDistance);
  // The layers come back lazily once it is near again.
  if (isCameraNear) sourcesReleased = false;
  if (!enableReverseGear && reversingSource) camadas::Remover(reversingSource);
  if (!useRPMLimit && maxRPMSource) camadas::Remover(maxRPMSource);
}

void Motavox_mobile::DestroyAllSources() {
  camadas::Remover(idleSource);
  camadas::Remover(lowOnSource);
  camadas::Remover(medOnSource);
  camadas::Remover(highOnSource);
  if (useRPMLimit) camadas::Remover(maxRPMSource);
  if (enableReverseGear) camadas::Remover(reversingSource);
}

}  // namespace game
