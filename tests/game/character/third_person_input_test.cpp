/*
 * Wires a whole touch control scene and checks that ThirdPersonInput carries it through: joystick
 * and jump button into the user control, drags on the touch field into an orbit angle for the
 * camera. Pointer events and touches are set up first, and a Step then lets the components act on
 * them. ResetarPHY is the exception, as it clears the angle and the axes at once.
 */
#include "game/character/third_person_input.hpp"

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_events.hpp"
#include "game/character/fixed_button.hpp"
#include "game/character/fixed_touch_field.hpp"
#include "platform/character/third_person_character.hpp"
#include "platform/character/third_person_user_control.hpp"
#include "platform/input/fixed_joystick.hpp"

namespace game {
namespace {

using engine::PointerEventKind;
using engine::Vector2;
using engine::Vector3;

constexpr float kFrame = 1.0f / 60;

void ExpectNear(const Vector3& a, const Vector3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

// A character at (5, 0, -2) with its joystick (200 x 200, centred at (400, 300) of the screen),
// jump button and touch field, and the camera tagged "PersonCam".
class ThirdPersonInputTest : public ::testing::Test {
 protected:
  ThirdPersonInputTest() {
    engine::GameObject* canvas = world.CreateGameObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::RectTransform>();
    engine::GameObject* stickObject = world.CreateGameObject("Joystick", &canvas->transform());
    stickObject->AddComponent<engine::RectTransform>()->sizeDelta = {200, 200};
    stick = stickObject->AddComponent<platform::FixedJoystick>();
    button = world.CreateGameObject("Pular", &canvas->transform())->AddComponent<FixedButton>();
    field = world.CreateGameObject("Olhar", &canvas->transform())->AddComponent<FixedTouchField>();

    camera = world.CreateGameObject("Camera");
    // The tag has to be there before the first Step, because the input looks for its camera when
    // it starts.
    camera->tag = ThirdPersonInput::kTagCamera;
    player = world.CreateGameObject("Player");
    player->transform().SetPosition({5, 0, -2});
    player->AddComponent<engine::CharacterController>();
    player->AddComponent<platform::ThirdPersonCharacter>();
    control = player->AddComponent<platform::ThirdPersonUserControl>();
    input = player->AddComponent<ThirdPersonInput>();
    input->LeftJoystick = stick;
    input->Button = button;
    input->TouchField = field;
    // Starts the components with no time passing, so each test begins with the references found
    // and the character still in place.
    world.Step(0);
  }
  // Hands the event straight to the component's object, so the position need not lie over it: the
  // button is pressed at (0, 0).
  void Send(engine::Component& to, PointerEventKind kind, int pointer, Vector2 at) {
    engine::PointerEventData data;
    data.pointerId = pointer;
    data.position = at;
    engine::UiEvents::Send(kind, to.gameObject(), data);
  }

  engine::World world;
  platform::FixedJoystick* stick = nullptr;
  FixedButton* button = nullptr;
  FixedTouchField* field = nullptr;
  engine::GameObject* camera = nullptr;
  engine::GameObject* player = nullptr;
  platform::ThirdPersonUserControl* control = nullptr;
  ThirdPersonInput* input = nullptr;
};

TEST_F(ThirdPersonInputTest, FindsItsControlAndCameraAndPassesTheJoystickAndJump) {
  EXPECT_EQ(input->Control.Get(), control);
  EXPECT_EQ(input->CameraOK.Get(), camera);
  // This is 50 pixels right of and 50 below the centre at (400, 300). Half the joystick's size is
  // 100, which gives 0.5 and -0.5.
  Send(*stick, PointerEventKind::Down, -1, {450, 250});
  // Another pointer id than the joystick's, as with two fingers held down together.
  Send(*button, PointerEventKind::Down, 2, {0, 0});
  world.Step(kFrame);
  EXPECT_NEAR(control->horizontal, 0.5f, 1e-5f);
  EXPECT_NEAR(control->vertical, -0.5f, 1e-5f);
  EXPECT_TRUE(control->jump);
  Send(*button, PointerEventKind::Up, 2, {0, 0});
  world.Step(kFrame);
  EXPECT_FALSE(control->jump);
}

TEST_F(ThirdPersonInputTest, ADragOf50PixelsTurnsTheOrbitTenDegreesAndResetPutsItBehind) {
  // The field gets the press as an event, but the drag that follows changes only the touch state,
  // so both must describe the same touch 0 at the same point.
  engine::Input::State().BeginTouch(0, {100, 100});
  Send(*field, PointerEventKind::Down, 0, {100, 100});
  world.Step(kFrame);
  engine::Input::State().MoveTouch(0, {150, 100});
  world.Step(kFrame);
  // 50 pixels at 0.2 degrees each.
  EXPECT_NEAR(input->CameraAngle, 10.0f, 1e-4f);
  const Vector3 character = player->transform().Position();
  // The camera rests 3 above and 4 along +z from the character; the orbit turns that offset about
  // the vertical axis.
  const Vector3 offset = engine::Quaternion::AngleAxis(10, Vector3::Up()) * Vector3{0, 3, 4};
  ExpectNear(camera->transform().Position(), character + offset);

  Send(*stick, PointerEventKind::Down, -1, {500, 300});
  world.Step(kFrame);
  Send(*field, PointerEventKind::Up, 0, {150, 100});
  input->ResetarPHY();
  // Checked before another Step, so the reset can't leave this work to the next frame.
  EXPECT_EQ(input->CameraAngle, 0.0f);
  EXPECT_EQ(control->horizontal, 0.0f);
  EXPECT_EQ(control->vertical, 0.0f);
  // Released before the Step, or the joystick would feed its deflection to the control again.
  Send(*stick, PointerEventKind::Up, -1, {500, 300});
  world.Step(kFrame);
  // Read again, since the character may have moved while the joystick was held.
  const Vector3 at = player->transform().Position();
  ExpectNear(camera->transform().Position(), at + Vector3{0, 3, 4});
  // The camera looks at a point 2 above the character's position, not at its feet.
  const Vector3 toLook = (at + Vector3{0, 2, 0} - camera->transform().Position()).Normalized();
  ExpectNear(camera->transform().Forward(), toLook);
}

}  // namespace
}  // namespace game
