/*
 * Runs the looping sound layers of an engine, each with a clip, a source and curves for volume and
 * pitch. The step functions create a layer's source through Criar once it is louder than
 * optimisationLevel, then update it, and drop it through Remover when it is no longer wanted. All
 * state lives in the caller's layers and flags, so nothing is remembered here between calls.
 */
#include "game/audio/camadas_motor.hpp"

#include <cmath>

#include "engine/audio/audio_listener.hpp"
#include "engine/core/math.hpp"
#include "engine/core/world.hpp"

namespace game::camadas {
namespace {

// The mixer is never handed a value that is no number.
float Volume(float v) { return std::isfinite(v) ? v : 0.0f; }
// A bad pitch falls back to 1, the clip's own speed, where a bad volume falls back to silence.
float Pitch(float p) { return std::isfinite(p) ? p : 1.0f; }

}  // namespace

float RazaoRpm(float rpm, float maxRpm) {
  // Written as a negation so that a limit that is no number also gives 0. The ratio is not capped:
  // 9000 over 8000 gives 1.125.
  if (!(maxRpm > 0.0f)) return 0.0f;
  const float razao = rpm / maxRpm;
  return std::isfinite(razao) ? razao : 0.0f;
}

void Criar(const Ajustes& a, Camada& c, float razao) {
  if (!c.clip) return;
  auto* fonte = a.dono.AddComponent<engine::AudioSource>();
  c.fonte = fonte;
  fonte->spatialBlend = a.spatialBlend;
  fonte->rolloffMode = a.rolloff;
  fonte->dopplerLevel = a.dopplerLevel;
  fonte->volume = Volume(c.volume.Evaluate(razao) * a.masterVolume * c.fatorGas);
  fonte->pitch = Pitch(c.pitch.Evaluate(razao) * a.pitchMultiplier);
  fonte->minDistance = a.minDistance;
  fonte->maxDistance = a.maxDistance;
  fonte->clip = c.clip;
  fonte->loop = true;
  fonte->Play();
  if (a.grupo) fonte->outputAudioMixerGroup = a.grupo;
}

void Remover(engine::Ref<engine::AudioSource>& fonte) {
  if (engine::AudioSource* f = fonte.Get()) {
    // Silent at once: the source itself goes only at the end of the frame.
    f->Stop();
    engine::Destroy(f);
  }
  // Emptied at once, so the next step sees no source and may create a new one.
  fonte.Reset();
}

float DivisorAlto(const engine::Ref<engine::AudioSource>& limitador) {
  const engine::AudioSource* f = limitador.Get();
  return f && f->volume >= kVolumeLimitadorCheio ? kDivisorAltoNoLimitador : 1.0f;
}

void PassoVelocidade(const Ajustes& a, Camada& c, float razao, float divisor) {
  if (!c.clip) return;
  const float curva = c.volume.Evaluate(razao);
  // Without the pedal's share: an on-load take is made at zero throttle and goes again below.
  if (!c.fonte && curva * a.masterVolume > a.optimisationLevel) Criar(a, c, razao);
  engine::AudioSource* f = c.fonte.Get();
  if (!f) return;
  // For instance curve 0.8, master 1, pedal share 0.5 and divisor 2 give a volume of 0.2.
  f->volume = Volume(curva * a.masterVolume * c.fatorGas / divisor);
  f->pitch = Pitch(c.pitch.Evaluate(razao) * a.pitchMultiplier);
  if (a.destroyAudioSources && f->volume < a.optimisationLevel) Remover(c.fonte);
}

void PassoLimitador(const Ajustes& a, bool& useRPMLimit, Camada& limitador, float razao) {
  if (!limitador.clip) {
    // Switches off the caller's own flag, so the limiter stays off until the caller sets it again.
    useRPMLimit = false;
    return;
  }
  if (!useRPMLimit) {
    Remover(limitador.fonte);
    return;
  }
  const float v = Volume(limitador.volume.Evaluate(razao) * a.masterVolume);
  if (v > a.optimisationLevel) {
    if (engine::AudioSource* f = limitador.fonte.Get()) {
      f->volume = v;
      f->pitch = Pitch(limitador.pitch.Evaluate(razao) * a.pitchMultiplier);
    } else {
      Criar(a, limitador, razao);
    }
    return;
  }
  // A source that is kept may only get quieter here, never louder.
  if (engine::AudioSource* f = limitador.fonte.Get(); f && f->volume > v) f->volume = v;
  if (a.destroyAudioSources) Remover(limitador.fonte);
}

void PassoRe(const Ajustes& a, bool& enableReverseGear, bool& isReversing, Camada& re, float razao,
             float carCurrentSpeed) {
  if (enableReverseGear && !re.clip) {
    enableReverseGear = false;
    isReversing = false;
    return;
  }
  if (enableReverseGear && isReversing) {
    // Whether it sounds is asked of the engine speed; how it sounds, of the road speed.
    const float v = re.volume.Evaluate(razao) * a.masterVolume;
    if (v > a.optimisationLevel) {
      if (engine::AudioSource* f = re.fonte.Get()) {
        // The step that creates the source uses the engine ratio; from the next step on, road
        // speed sets volume and pitch, and pitchMultiplier no longer applies.
        const float andando = carCurrentSpeed / kVelocidadeRe;
        f->volume = Volume(re.volume.Evaluate(andando) * a.masterVolume);
        f->pitch = Pitch(re.pitch.Evaluate(andando));
      } else {
        Criar(a, re, razao);
      }
      return;
    }
    if (!a.destroyAudioSources) return;
  }
  if (!enableReverseGear) isReversing = false;
  // Reached when reverse is disabled, not engaged, or too quiet with removal allowed; in the first
  // two cases the source goes whatever destroyAudioSources says.
  Remover(re.fonte);
}

bool OuvintePerto(const engine::GameObject& ouvinte, const engine::GameObject& dono, float maxDistance) {
  // A listener exactly at maxDistance counts as near, and so does a distance that is no number.
  return !(engine::Vector3::Distance(ouvinte.transform().Position(), dono.transform().Position()) > maxDistance);
}

engine::GameObject* OuvinteDoJogo() {
  engine::AudioListener* ouvinte = engine::World::Current().CachedObjectOfType<engine::AudioListener>();
  return ouvinte ? &ouvinte->gameObject() : nullptr;
}

}  // namespace game::camadas
