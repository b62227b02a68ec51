#pragma once
// A sound emitter on an object: its clip and playback settings, the mixer group it is heard
// through, how it fades with distance to the listener, and what it really played (spectrum and
// output data). The world's AudioSystem mixes every playing source; the one-shots it was asked to
// play are kept as well, so that tests can read them.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/core/component.hpp"

namespace engine {

class AudioSystem;

// How a 3D source fades with distance to the listener. Custom (a curve drawn in an editor) has no
// curve here and fades as Logarithmic does.
enum class AudioRolloffMode { Logarithmic = 0, Linear = 1, Custom = 2 };

// The window a spectrum read applies to the played samples before the transform.
enum class FFTWindow { Rectangular = 0, Triangle = 1, Hamming = 2, Hanning = 3, Blackman = 4, BlackmanHarris = 5 };

class AudioSource final : public Component {
 public:
  struct OneShot {
    Ref<AudioClip> clip;
    float volumeScale = 1.0f;
  };

  ~AudioSource() override;

  Ref<AudioClip> clip;  // may be empty
  // Heard through this group's mixer (its filters and level); empty: straight to the output.
  Ref<AudioMixerGroup> outputAudioMixerGroup;
  // Every value below is made safe before it reaches a sample: NaN and infinities read as the
  // neutral value, and each is held to its range.
  float volume = 1.0f;  // 0..1
  float pitch = 1.0f;   // playback speed factor, 0..3 (the clip is resampled)
  bool loop = false;
  bool mute = false;  // a muted source goes on playing, silently
  // Starts playing each time the source is enabled on an active object.
  bool playOnAwake = true;
  int priority = 128;  // 0 most important .. 256; kept for the editor, every source is mixed
  float spatialBlend = 0.0f;  // 0 = flat (no distance fade), 1 = fully 3D
  AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
  float minDistance = 1.0f;    // metres: full volume within
  float maxDistance = 500.0f;  // metres: log stops fading here, linear is silent here
  float dopplerLevel = 1.0f;   // kept; the mixer applies no doppler shift
  float spread = 0.0f;         // degrees; kept
  float reverbZoneMix = 1.0f;  // kept: reverb zones are state only
  bool bypassEffects = false;          // kept
  bool bypassListenerEffects = false;  // kept
  bool bypassReverbZones = false;      // kept

  // From the start of the clip (or from the position set while stopped). A source that is
  // disabled or on an inactive object does not play (a warning in the log); one without a clip
  // plays nothing. Playing again while audible lets the old sound fade out beside the new one.
  void Play();
  void Stop();
  // Until Stop, until the source is disabled or its object deactivated, or until a clip with
  // samples that does not loop has played to its end (in the mix of a frame).
  bool IsPlaying() const { return playing_; }
  // How many times Play started the clip: playing "from the start" again shows here.
  int TimesPlayed() const { return timesPlayed_; }

  // The playback position in seconds of the clip; setting it jumps there (while stopped, it is
  // where the next Play starts). Out-of-range and non-finite values are held to the clip.
  double PlaybackTime() const;
  void SetPlaybackTime(double seconds);

  // Plays the clip once over whatever is playing, at volume x volumeScale. An empty clip is
  // ignored (one warning per source); so is a call on a disabled source, as for Play.
  void PlayOneShot(Ref<AudioClip> oneShotClip, float volumeScale = 1.0f);
  // Every one-shot played, in order.
  const std::vector<OneShot>& OneShotsPlayed() const { return oneShots_; }
  void ClearOneShotsPlayed() { oneShots_.clear(); }

  // The magnitude spectrum of what the source played last (its volume and distance fade
  // included), channel `channel` of its clip, through `window`: samples.size() bins (a power of
  // two from 64 to 8192) spread evenly from 0 to half the output rate; a sine of amplitude A at a
  // bin's frequency reads A there with the rectangular window. A silent or stopped source, a
  // channel it does not have, or a length it does not take read zeros (the last two with one
  // warning per source).
  void GetSpectrumData(std::span<float> samples, int channel, FFTWindow window) const;
  // The last samples.size() samples (at most 16384) it played on that channel, oldest first.
  void GetOutputData(std::span<float> samples, int channel) const;
  // A fixed spectrum read in place of the analysis while set (bins past its end read 0): a scene
  // that stands in for a device's player, or a check that needs exact values.
  void SetSpectrumOverride(std::vector<float> bins);
  void ClearSpectrumOverride();

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class AudioSystem;
  bool CanPlay(const char* operation) const;
  AudioSystem& System();
  bool WarnOnce(std::uint32_t bit) const;

  bool playing_ = false;
  int timesPlayed_ = 0;
  bool warnedEmptyOneShot_ = false;
  std::vector<OneShot> oneShots_;
  AudioSystem* system_ = nullptr;  // the world's mixer, once this source has played
  int voice_ = -1;                 // the mixer's voice while attached
  double startPosition_ = 0.0;     // frames of the clip where the next Play starts
  bool hasOverride_ = false;
  std::vector<float> spectrumOverride_;
  mutable std::uint32_t warned_ = 0;
};

}  // namespace engine
