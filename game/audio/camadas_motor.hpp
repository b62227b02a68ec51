#pragma once
// What both engine-sound synthesisers do alike: a layer's source made when the layer becomes
// audible and removed when it falls silent, the rev limiter, the reversing layer and the listener
// distance test. Each synthesiser keeps its own fields and hands them here by reference.

#include "engine/animation/animation_curve.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"

namespace game::camadas {

// The high on-load take gives way to the limiter once the limiter is this loud...
inline constexpr float kVolumeLimitadorCheio = 0.95f;
// ...by this much.
inline constexpr float kDivisorAltoNoLimitador = 3.3f;
// The reversing layer is read at the car's speed over this while it plays.
inline constexpr float kVelocidadeRe = 55.0f;
// Seconds after an enable (but the first) before the start steps run again.
inline constexpr double kEsperaInicio = 0.15;

// The synthesiser's settings that every one of its sources is made with, for one frame.
struct Ajustes {
  engine::GameObject& dono;
  const engine::Ref<engine::AudioMixerGroup>& grupo;
  float spatialBlend;
  float dopplerLevel;
  engine::AudioRolloffMode rolloff;
  float minDistance;
  float maxDistance;
  float masterVolume;
  float pitchMultiplier;
  float optimisationLevel;
  bool destroyAudioSources;
};

// The settings of either synthesiser: their fields have the same names.
template <class Sintetizador>
Ajustes AjustesDe(Sintetizador& m) {
  return {m.gameObject(),  m.audioMixer,   m.spatialBlend,    m.dopplerLevel,
          m.audioRolloffMode, m.minDistance, m.maxDistance,     m.masterVolume,
          m.pitchMultiplier, m.optimisationLevel, m.destroyAudioSources};
}

// One layer: its take, its curves over the rpm ratio and the source it has while audible.
struct Camada {
  const engine::Ref<engine::AudioClip>& clip;
  const engine::AnimationCurve& volume;
  const engine::AnimationCurve& pitch;
  engine::Ref<engine::AudioSource>& fonte;
  float fatorGas = 1.0f;  // the pedal's share: G for on-load takes, 1 - G for off-load ones
};

// engineCurrentRPM / maxRPMLimit, or 0 where that is no number (a maximum of 0 or below, NaN
// speeds): an engine without a scale is heard as one at rest instead of sending NaN to the mixer.
float RazaoRpm(float rpm, float maxRpm);

// Adds the layer's source to the owner, set up and playing, with its volume and pitch read at
// `razao`. Nothing without a clip.
void Criar(const Ajustes& a, Camada& c, float razao);
// Stops and removes a source; absent from now on.
void Remover(engine::Ref<engine::AudioSource>& fonte);

// The divisor of the high on-load take: 3.3 while the limiter plays at 0.95 or more.
float DivisorAlto(const engine::Ref<engine::AudioSource>& limitador);

// One speed layer for one frame: made when its curve passes the threshold, set, removed when
// its volume (with the pedal's share, over `divisor`) is under it.
void PassoVelocidade(const Ajustes& a, Camada& c, float razao, float divisor = 1.0f);

// The rev limiter for one frame. Without a take it switches itself off.
void PassoLimitador(const Ajustes& a, bool& useRPMLimit, Camada& limitador, float razao);

// The reversing layer for one frame: made from the rpm ratio, then following the car's speed,
// its running pitch not multiplied. Without a take it switches the reverse gear off.
void PassoRe(const Ajustes& a, bool& enableReverseGear, bool& isReversing, Camada& re, float razao,
             float carCurrentSpeed);

// The listener within maxDistance of the synthesiser's object.
bool OuvintePerto(const engine::GameObject& ouvinte, const engine::GameObject& dono, float maxDistance);

// The object of the scene's listener (in the play scene the hub's audio listener object), or
// null where there is none.
engine::GameObject* OuvinteDoJogo();

}  // namespace game::camadas
