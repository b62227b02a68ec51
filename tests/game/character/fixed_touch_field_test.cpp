#include "game/character/fixed_touch_field.hpp"

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/ui_events.hpp"

namespace game {
namespace {

using engine::PointerEventKind;
using engine::Vector2;

constexpr float kFrame = 1.0f / 60;

class FixedTouchFieldTest : public ::testing::Test {
 protected:
  FixedTouchFieldTest() {
    field = world.CreateGameObject("TouchField")->AddComponent<FixedTouchField>();
    world.Step(0);
  }
  void Send(PointerEventKind kind, int pointer, Vector2 at) {
    engine::PointerEventData data;
    data.pointerId = pointer;
    data.position = at;
    engine::UiEvents::Send(kind, field->gameObject(), data);
  }

  engine::World world;
  FixedTouchField* field = nullptr;
};

TEST_F(FixedTouchFieldTest, GivesEachFramesMoveAndNothingOnceLetGo) {
  engine::InputState& input = engine::Input::State();
  input.BeginTouch(0, {100, 100});
  Send(PointerEventKind::Down, 0, {100, 100});
  world.Step(kFrame);
  EXPECT_EQ(field->TouchDist, Vector2());
  input.MoveTouch(0, {130, 90});
  world.Step(kFrame);
  EXPECT_EQ(field->TouchDist, Vector2(30, -10));
  world.Step(kFrame);
  EXPECT_EQ(field->TouchDist, Vector2());
  input.MoveTouch(0, {150, 90});
  Send(PointerEventKind::Up, 0, {150, 90});
  world.Step(kFrame);
  EXPECT_EQ(field->TouchDist, Vector2());
  EXPECT_EQ(field->PointerOld, Vector2(130, 90));
}

// The finger that pressed it is found by its id, never by its place in the touch list: a second
// finger put down before it in the list, moved and lifted, changes nothing it reads.
TEST_F(FixedTouchFieldTest, HoldsItsFingerWhileASecondComesAndGoes) {
  engine::InputState& input = engine::Input::State();
  input.BeginTouch(4, {500, 500});
  world.Step(kFrame);
  input.BeginTouch(1, {100, 100});
  Send(PointerEventKind::Down, 1, {100, 100});
  world.Step(kFrame);
  input.MoveTouch(4, {900, 900});
  input.MoveTouch(1, {110, 100});
  world.Step(kFrame);
  EXPECT_EQ(field->TouchDist, Vector2(10, 0));
  input.EndTouch(4);
  world.Step(kFrame);
  world.Step(kFrame);  // the lifted finger is gone from the list: ours moves up to index 0
  input.MoveTouch(1, {120, 105});
  world.Step(kFrame);
  EXPECT_EQ(field->TouchDist, Vector2(10, 5));
  EXPECT_EQ(field->PointerId, 1);
}

TEST_F(FixedTouchFieldTest, AMousePointerSamplesTheMouse) {
  engine::Input::SetMousePosition({200, 300});
  Send(PointerEventKind::Down, -1, {200, 300});
  world.Step(kFrame);
  EXPECT_EQ(field->TouchDist, Vector2());
  engine::Input::SetMousePosition({180, 300});
  world.Step(kFrame);
  EXPECT_EQ(field->TouchDist, Vector2(-20, 0));
}

}  // namespace
}  // namespace game
