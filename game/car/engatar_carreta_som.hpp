#pragma once
// EngatarCarretaSom: the in-car HUD's holder of the trailer's hitch and unhitch buttons. The trailer
// shows the hitch button while the car's hitch touches it and swaps it for the unhitch button once
// hitched; what the buttons do is bound by the scene.

#include "engine/core/component.hpp"

namespace platform {
class CarCamera;
}  // namespace platform

namespace game {

class EngatarCarretaSom final : public engine::Component {
 public:
  // The holder that woke last; never searched for, null until one has woken.
  static EngatarCarretaSom* Instance();

  engine::Ref<engine::GameObject> btnEngatar;
  engine::Ref<engine::GameObject> bntDesengatar;
  engine::Ref<platform::CarCamera> cameraCarro;  // kept for the scene; nothing reads it
  float tpsDistance = 0;                         // kept for the scene; nothing reads it

  // Called by the scene's buttons and by the hub when the player gets into the car; the trailer
  // and the scene's bindings do the work, so these hold nothing of their own.
  void EngatarCarretinha() {}
  void DesengatarCarretinha() {}
  void VerificarCarretinha() {}

  void Awake() override;
};

}  // namespace game
