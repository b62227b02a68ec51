#pragma once
// AudioSourceGetSpectrumDataExample: the speaker cone of the car's sound system, which moves with
// the bass of the music when the realistic-speaker option is on. It registers itself as the
// speaker when it is enabled and then takes the stored music player and option.
//
// Each frame with the effect on it reads the followed player's spectrum once, looks for the
// strongest of samplesLength bands of `fidelity` Hz from minFreq up (each band weighted by the
// crossover at the previous peak's frequency), and pushes the cone back by that level.

#include <vector>

#include "engine/animation/animation_curve.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/transform.hpp"

namespace game {

class AudioSourceGetSpectrumDataExample final : public engine::Component {
 public:
  ~AudioSourceGetSpectrumDataExample() override;

  // The speaker enabled last; null before any, and once it is destroyed.
  static AudioSourceGetSpectrumDataExample* Instance();

  void Start() override;
  void OnEnable() override;
  void Update() override;

  // The mean level of the spectrum bins from lo to hi Hz (lo held to 20 Hz .. nyquist, hi to lo ..
  // nyquist), from the buffer as this frame's read left it. Never a bin past the end: whatever the
  // editor values, a band beyond the buffer reads its last bin; 0 with no buffer.
  float BandLevel(float lo, float hi) const;

 private:
  std::vector<float> spectrum;  // nSamples levels, made at start

 public:
  int nSamples = 1024;  // a length the spectrum read takes: a power of two from 64 to 8192

 private:
  float nyquist = 0.0f;  // half the output rate, taken at start

 public:
  engine::Ref<engine::Transform> speaker;  // the part that moves: this object
  float excursion = 0.001f;
  int samplesLength = 100;  // bands examined
  float fidelity = 3.0f;    // band width, Hz
  // The weight of a band over frequency / maxFreq: full through the bass, none at maxFreq.
  engine::AnimationCurve crossover = engine::AnimationCurve::Smooth({{0.0f, 1.0f}, {0.8f, 1.0f}, {1.0f, 0.0f}});
  float minFreq = 1.0f;    // Hz, the first band's lower edge
  float maxFreq = 300.0f;  // Hz, 1 on the crossover

 private:
  float peakFrequency = 0.0f;  // the centre of this frame's strongest band
  float peakLevel = 0.0f;      // its weighted level

 public:
  engine::Ref<engine::AudioSource> sistemaSom1;  // music player 1, the device's picker
  engine::Ref<engine::AudioSource> sistemaSom2;  // music player 2, "MusicFileManager"
  int som = 0;                       // the music player followed: 1 or 2; any other reads nothing
  bool altoFalanteRealista = false;  // the cone follows the music
  bool batidaFrenteTras = true;      // moves along the cone's local Y axis
  bool batidaCimaBaixo = false;      // along its local Z axis; with both on, this one is kept

  float PeakFrequency() const { return peakFrequency; }
  float PeakLevel() const { return peakLevel; }
  float Nyquist() const { return nyquist; }

 private:
  engine::Vector3 restPosition;  // the cone's local position at start

  // This frame's spectrum of the followed player into the buffer; with no player to follow the
  // buffer keeps what it had.
  void LerEspectro();
};

}  // namespace game
