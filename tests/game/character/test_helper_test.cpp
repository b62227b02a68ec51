/*
 * Steps a world with a TestHelper in it and watches the global frame rate target and time scale. A
 * press of the slow motion button switches from normal speed to a tenth, and from any other scale
 * back to normal.
 */
#include "game/character/test_helper.hpp"

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"

namespace game::NaltoCharacter {
namespace {

constexpr float kFrame = 1.0f / 60;

// The second Step lets a frame pass with the button up, so the next call counts as a new press.
void Press(engine::World& world) {
  engine::Input::SetButton(TestHelper::kSlowMotion, true);
  world.Step(kFrame);
  engine::Input::SetButton(TestHelper::kSlowMotion, false);
  world.Step(kFrame);
}

TEST(TestHelperTest, AsksForSixtyFramesAndSlowsOnlyFromNormalSpeed) {
  engine::World world;
  // Set to another value first, so that the 60 can only come from the component.
  engine::Time::SetTargetFrameRate(30);
  world.CreateGameObject("Helper")->AddComponent<TestHelper>();
  world.Step(0);
  EXPECT_EQ(engine::Time::TargetFrameRate(), 60);
  Press(world);
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.1f);
  Press(world);
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
  // A scale set elsewhere goes back to normal first.
  engine::Time::SetTimeScale(0.5f);
  Press(world);
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
  Press(world);
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.1f);
  // Held across frames it is one press.
  engine::Input::SetButton(TestHelper::kSlowMotion, true);
  for (int i = 0; i < 5; ++i) world.Step(kFrame);
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
}

}  // namespace
}  // namespace game::NaltoCharacter
