#pragma once
// The stand-in for the device's music players: the music picker of the device and the file
// manager that plays songs from the phone's storage. Each plays its track list through the
// AudioSource on its own object, one track looped until the player skips, and only while the
// scene wants it to play (the game plays the one the player chose).

#include <functional>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/component.hpp"

namespace platform::services {

class MusicPlayer final : public engine::Component {
 public:
  enum class Kind { DevicePicker = 0, FileManager = 1 };

  ~MusicPlayer() override;

  // The device's music picker of the loaded scenes (the first found), or null.
  static MusicPlayer* DevicePicker();

  Kind kind = Kind::DevicePicker;
  std::vector<engine::Ref<engine::AudioClip>> tracks;  // empty entries are skipped
  // Asked every frame whether the player should be playing; empty: never.
  std::function<bool()> wanted;

  // The track playing now (or next); always a valid index while there are tracks.
  int CurrentTrack() const { return currentTrack_; }
  // On to the next track, from its start when playing.
  void Next();

  // Starts or stops the source as `wanted` says.
  void Update() override;

 private:
  int currentTrack_ = 0;
  void PlayCurrent();
};

}  // namespace platform::services
