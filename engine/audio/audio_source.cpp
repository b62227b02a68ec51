#include "engine/audio/audio_source.hpp"

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/log/log.hpp"

namespace engine {

// Out of line so that the class's vtable lives in this file.
AudioSource::~AudioSource() = default;

// Not IsActiveAndEnabled: a scene builder may start a source before its batch wakes.
bool AudioSource::CanPlay(const char* operation) const {
  if (Enabled() && gameObject().ActiveInHierarchy()) return true;
  Log::Warning(std::string("AudioSource.") + operation + ": can't play a disabled audio source on '" +
               gameObject().name + "'");
  return false;
}

void AudioSource::Play() {
  if (!CanPlay("Play")) return;
  if (!clip) {
    playing_ = false;
    return;
  }
  playing_ = true;
  ++timesPlayed_;
}

void AudioSource::Stop() { playing_ = false; }

void AudioSource::PlayOneShot(Ref<AudioClip> oneShotClip, float volumeScale) {
  if (!oneShotClip) {
    if (!warnedEmptyOneShot_) Log::Warning("AudioSource.PlayOneShot on '" + gameObject().name + "' without a clip");
    warnedEmptyOneShot_ = true;
    return;
  }
  if (!CanPlay("PlayOneShot")) return;
  oneShots_.push_back({std::move(oneShotClip), volumeScale});
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() { playing_ = false; }

}  // namespace engine
