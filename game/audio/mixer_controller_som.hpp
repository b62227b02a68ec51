#pragma once
// The scene's controller of the music mixer: sets its exposed "abafado" (low-pass cutoff, Hz),
// "grave" (bass gain) and "volume" (level, dB) parameters. The car muffles the music with it
// while the trunk is closed.

#include "engine/audio/audio_mixer.hpp"
#include "engine/core/component.hpp"

namespace game {

class MixerControllerSOM final : public engine::Component {
 public:
  ~MixerControllerSOM() override;

  // The cached controller; when the cache is empty (never found, or its scene is gone), the
  // first one on an active object of the loaded scenes, cached. Never creates one; null when
  // there is none. Valid for the length of the call.
  static MixerControllerSOM* Instance();

  engine::Ref<engine::AudioMixer> mixer;

  // Each sets one exposed parameter; without a mixer, or when the mixer does not expose the
  // name, nothing happens.
  void Abafado(float value);
  void Grave(float value);
  void Volume(float value);

 private:
  void Set(const char* parameterName, float value);

};

}  // namespace game
