#pragma once
// SuspensaoAr: the air-suspension hiss of the garage's suspension sliders. Silent for the first
// 0.7 s of the scene, so that the sliders being set up do not hiss.

#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"
#include "engine/core/routine.hpp"

namespace game {

class SuspensaoAr final : public engine::Component {
 public:
  // The cached one; when empty, the first in the loaded scenes, cached. Never creates one.
  static SuspensaoAr* Instance();

  void Start() override;
  void ChamarDesligarSomSupensao();
  // Bound to the suspension sliders; plays the hiss from the start.
  void TocarSomSuspensao();

  engine::Ref<engine::AudioSource> audiSource;

 private:
  static constexpr float kVolume = 0.216f;

  engine::Routine DesligarSomSuspensao();

};

}  // namespace game
