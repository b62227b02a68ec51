/*
 * Each frame copies the on-screen controls into the character's control component, adds the drag
 * to the orbit angle and places the camera from that angle. The control component and the camera
 * are looked up once, in Start().
 */
#include "game/character/third_person_input.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "game/character/fixed_button.hpp"
#include "game/character/fixed_touch_field.hpp"
#include "platform/character/third_person_user_control.hpp"
#include "platform/input/fixed_joystick.hpp"

namespace game {
namespace {

const engine::Vector3 kOffsetCamera{0, 3, 4};
constexpr float kAlturaOlhar = 2.0f;

}  // namespace

void ThirdPersonInput::Start() {
  Control = gameObject().GetComponent<platform::ThirdPersonUserControl>();
  CameraOK = engine::GameObject::FindWithTag(kTagCamera);
}

void ThirdPersonInput::Update() {
  if (platform::ThirdPersonUserControl* control = Control.Get()) {
    const FixedButton* button = Button.Get();
    // A missing button or joystick reads as released, so the control never keeps an old value.
    control->jump = button && button->Pressed;
    const platform::FixedJoystick* stick = LeftJoystick.Get();
    control->horizontal = stick ? stick->Horizontal() : 0.0f;
    control->vertical = stick ? stick->Vertical() : 0.0f;
  }
  // The angle adds up over frames: a 50 pixel drag at 0.2 turns the orbit by 10 degrees.
  if (const FixedTouchField* field = TouchField.Get()) CameraAngle += field->TouchDist.x * CameraAngleSpeed;
  PlaceCamera();
}

// The next Update() reads the joystick again, so the zeroed axes last only until then; the angle
// stays at 0 until a new drag.
void ThirdPersonInput::ResetarPHY() {
  CameraAngle = 0;
  if (platform::ThirdPersonUserControl* control = Control.Get()) {
    control->horizontal = 0;
    control->vertical = 0;
  }
}

// Computed afresh from the character's position on each call, so the camera follows it even
// without a drag.
void ThirdPersonInput::PlaceCamera() {
  engine::GameObject* camera = CameraOK.Get();
  if (!camera) return;
  const platform::OrbitPose pose = platform::Orbit(transform().Position(), CameraAngle, kOffsetCamera, kAlturaOlhar);
  camera->transform().SetPosition(pose.position);
  camera->transform().SetRotation(pose.rotation);
}

}  // namespace game
