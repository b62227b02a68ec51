#pragma once
// A sound emitter on an object: its clip and playback settings, whether it is playing, and the
// one-shots it was asked to play (kept so that tests can read them). No sound is mixed from it.

#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/core/component.hpp"

namespace engine {

// How a 3D source fades with distance to the listener.
enum class AudioRolloffMode { Logarithmic = 0, Linear = 1, Custom = 2 };

class AudioSource final : public Component {
 public:
  struct OneShot {
    Ref<AudioClip> clip;
    float volumeScale = 1.0f;
  };

  ~AudioSource() override;

  Ref<AudioClip> clip;  // may be empty
  float volume = 1.0f;  // 0..1
  float pitch = 1.0f;   // playback speed factor
  bool loop = false;
  bool mute = false;  // a muted source goes on playing, silently
  // Starts playing each time the source is enabled on an active object.
  bool playOnAwake = true;

  // Placement in the world and routing.
  float spatialBlend = 0.0f;  // 0 = flat, 1 = fully 3D
  float dopplerLevel = 1.0f;
  AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
  float minDistance = 1.0f;    // metres: full volume up to here
  float maxDistance = 500.0f;  // metres: no further fading beyond
  Ref<AudioMixerGroup> outputAudioMixerGroup;  // empty: the default output

  // From the start of the clip. A source that is disabled or on an inactive object does not
  // play (a warning in the log); one without a clip plays nothing.
  void Play();
  void Stop();
  // Until Stop, or until the source is disabled or its object deactivated. (The end of a clip
  // that does not loop comes with the mix.)
  bool IsPlaying() const { return playing_; }
  // How many times Play started the clip: playing "from the start" again shows here.
  int TimesPlayed() const { return timesPlayed_; }

  // Plays the clip once over whatever is playing, at volume x volumeScale. An empty clip is
  // ignored (one warning per source); so is a call on a disabled source, as for Play.
  void PlayOneShot(Ref<AudioClip> oneShotClip, float volumeScale = 1.0f);
  // Every one-shot played, in order.
  const std::vector<OneShot>& OneShotsPlayed() const { return oneShots_; }
  void ClearOneShotsPlayed() { oneShots_.clear(); }

  void OnEnable() override;
  void OnDisable() override;

 private:
  bool CanPlay(const char* operation) const;

  bool playing_ = false;
  int timesPlayed_ = 0;
  bool warnedEmptyOneShot_ = false;
  std::vector<OneShot> oneShots_;
};

}  // namespace engine
