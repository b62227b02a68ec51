#pragma once
// ThirdPersonInput: drives the kit's third-person character from the on-screen joystick (move),
// a hold button (jump) and a touch field (orbit), and keeps the camera tagged "PersonCam"
// orbiting the character, 3 units up and 4 behind at angle 0, looking 2 units above its feet.

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace engine {
class GameObject;
}  // namespace engine

namespace platform {
class FixedJoystick;
class ThirdPersonUserControl;
}  // namespace platform

namespace game {

class FixedButton;
class FixedTouchField;

class ThirdPersonInput final : public engine::Component {
 public:
  static constexpr const char* kTagCamera = "PersonCam";

  engine::Ref<platform::FixedJoystick> LeftJoystick;
  engine::Ref<FixedButton> Button;
  engine::Ref<FixedTouchField> TouchField;
  engine::Ref<platform::ThirdPersonUserControl> Control;
  float CameraAngle = 0.0f;        // degrees about world up
  float CameraAngleSpeed = 0.2f;   // degrees per pixel of drag
  engine::Ref<engine::GameObject> CameraOK;

  void Start() override;
  void Update() override;
  // The orbit back to its start and the move inputs let go.
  void ResetarPHY();

 private:
  void PlaceCamera();
};

}  // namespace game
