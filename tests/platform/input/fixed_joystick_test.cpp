/*
 * Feeds pointer events and touches to an on-screen joystick and checks the direction it reports.
 * Input arrives in two ways: Down, Drag and Up events sent straight to the joystick, and the
 * shared touch list, which it reads during a world step to follow the finger that pressed it. The
 * tests cover scaling and limits, a second finger that must be ignored, and the ways a hold can
 * end.
 */
#include "platform/input/fixed_joystick.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_events.hpp"

namespace platform {
namespace {

using engine::PointerEventKind;
using engine::Vector2;

// A 200 x 200 joystick in the middle of an 800 x 600 screen: its centre at (400, 300).
class FixedJoystickTest : public ::testing::Test {
 protected:
  FixedJoystickTest() {
    engine::GameObject* canvas = world.CreateGameObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::RectTransform>();
    engine::GameObject* go = world.CreateGameObject("Joystick", &canvas->transform());
    // Half of 200 is the reach: 100 pixels from the centre give an input of 1.
    go->AddComponent<engine::RectTransform>()->sizeDelta = {200, 200};
    stick = go->AddComponent<FixedJoystick>();
    engine::GameObject* knob = world.CreateGameObject("Handle", &go->transform());
    stick->handle = knob->AddComponent<engine::RectTransform>();
    world.Step(0);
  }

  void Send(PointerEventKind kind, int pointer, Vector2 at) {
    engine::PointerEventData data;
    data.pointerId = pointer;
    data.position = at;
    engine::UiEvents::Send(kind, stick->gameObject(), data);
  }

  engine::World world;
  FixedJoystick* stick = nullptr;
};

TEST_F(FixedJoystickTest, GivesTheFingersOffsetFromTheCentreUpToOne) {
  struct Case {
    const char* name;
    Vector2 at;
    Vector2 input;
  };
  // Offset divided by 100, then limited to length 1: (450 - 400) / 100 = 0.5. The far diagonal is
  // (200, 200), or (2, 2), which shrinks to 0.7071 on both axes and keeps its direction.
  const std::vector<Case> cases = {
      {"centre", {400, 300}, {0, 0}},
      {"half_right", {450, 300}, {0.5f, 0}},
      {"full_down", {400, 200}, {0, -1}},
      {"past_the_edge_is_one", {700, 300}, {1, 0}},
      {"diagonal_past_the_edge", {600, 500}, {0.70710677f, 0.70710677f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Send(PointerEventKind::Down, 0, c.at);
    EXPECT_NEAR(stick->Horizontal(), c.input.x, 1e-5f);
    EXPECT_NEAR(stick->Vertical(), c.input.y, 1e-5f);
    EXPECT_NEAR(stick->handle->anchoredPosition.x, c.input.x * 100, 1e-3f);
    Send(PointerEventKind::Up, 0, c.at);
    EXPECT_EQ(stick->Direction(), Vector2());
    EXPECT_EQ(stick->handle->anchoredPosition, Vector2());
  }
  stick->deadZone = 0.2f;
  // 10 pixels give 0.1, inside the dead zone of 0.2, so the direction is exactly zero.
  Send(PointerEventKind::Down, 0, {410, 300});
  EXPECT_EQ(stick->Direction(), Vector2());
}

TEST_F(FixedJoystickTest, FollowsTheFingerThatPressedItWhileASecondComesAndGoes) {
  // This state is reached through a static call and not through the fixture, so both touches are
  // ended before the test finishes.
  engine::InputState& input = engine::Input::State();
  input.BeginTouch(3, {400, 300});
  Send(PointerEventKind::Down, 3, {400, 300});
  world.Step(1.0f / 60);
  // A second finger lands first in the list's order of lifting, moves, and goes.
  input.BeginTouch(7, {50, 50});
  Send(PointerEventKind::Down, 7, {450, 350});
  // If the joystick took this finger, the direction would be (-1, 0); it stays zero because finger
  // 3 owns the hold.
  Send(PointerEventKind::Drag, 7, {300, 300});
  EXPECT_EQ(stick->PointerId(), 3);
  EXPECT_EQ(stick->Direction(), Vector2());
  // No Drag event is sent: the new position is picked up from the touch list on the next step.
  input.MoveTouch(3, {450, 300});
  world.Step(1.0f / 60);
  EXPECT_NEAR(stick->Horizontal(), 0.5f, 1e-5f);
  input.EndTouch(7);
  Send(PointerEventKind::Up, 7, {50, 50});
  world.Step(1.0f / 60);
  input.MoveTouch(3, {400, 250});
  world.Step(1.0f / 60);
  EXPECT_TRUE(stick->Held());
  EXPECT_NEAR(stick->Vertical(), -0.5f, 1e-5f);
  EXPECT_NEAR(stick->Horizontal(), 0.0f, 1e-5f);
  // Its own finger lifted: let go, even without the pointer-up.
  input.EndTouch(3);
  world.Step(1.0f / 60);
  EXPECT_FALSE(stick->Held());
  EXPECT_EQ(stick->Direction(), Vector2());
}

TEST_F(FixedJoystickTest, AMouseDragMovesItAndHidingItLetsGo) {
  Send(PointerEventKind::Down, -1, {400, 300});
  // 75 of 100 pixels up gives 0.75. Pointer -1 has no entry in the touch list, so the missing
  // touch must not end the hold on the next step.
  Send(PointerEventKind::Drag, -1, {400, 375});
  EXPECT_NEAR(stick->Vertical(), 0.75f, 1e-5f);
  world.Step(1.0f / 60);
  EXPECT_NEAR(stick->Vertical(), 0.75f, 1e-5f) << "a mouse is no touch: nothing in the list to lose";
  // Hiding must release at once, as neither a step nor an Up event follows.
  stick->gameObject().SetActive(false);
  EXPECT_FALSE(stick->Held());
  EXPECT_EQ(stick->Direction(), Vector2());
}

}  // namespace
}  // namespace platform
