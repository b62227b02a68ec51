/*
 * Sets raw axes and buttons on the global input, calls UpdateInput by hand and compares what
 * PlayerInput reports. A small value on a move axis counts as zero, and the last real move
 * outlives the release.
 */
#include "game/character/player_input.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/world.hpp"
#include "engine/input/input.hpp"

namespace game::NaltoCharacter {
namespace {

TEST(PlayerInputTest, TheDeadZoneCutsEachAxisStrictlyBelowItsValue) {
  struct Caso {
    engine::Vector2 eixos, esperado;
  };
  // The limit is 0.2 and applies to the size of each axis alone: in (0.15, 0.9) the first is cut
  // although the stick as a whole is far out.
  const std::vector<Caso> casos = {
      {{0.2f, 0}, {0.2f, 0}},    {{0.19f, 0}, {0, 0}},      {{-0.2f, -0.19f}, {-0.2f, 0}},
      {{0.15f, 0.9f}, {0, 0.9f}}, {{-0.5f, 0.1f}, {-0.5f, 0}}, {{1, -1}, {1, -1}},
  };
  // One component serves all the cases, so each case has to set both axes.
  engine::World world;
  PlayerInput* input = world.CreateGameObject("Player")->AddComponent<PlayerInput>();
  for (const Caso& k : casos) {
    SCOPED_TRACE(::testing::Message() << "(" << k.eixos.x << ", " << k.eixos.y << ")");
    engine::Input::SetAxis("Horizontal", k.eixos.x);
    engine::Input::SetAxis("Vertical", k.eixos.y);
    input->UpdateInput();
    EXPECT_EQ(input->MoveInput(), k.esperado);
    EXPECT_EQ(input->HasMoveInput(), k.esperado.SqrMagnitude() > 0);
  }
}

TEST(PlayerInputTest, KeepsTheLastMoveWhenReleasedAndReadsLookAndHeldJump) {
  engine::World world;
  PlayerInput* input = world.CreateGameObject("Player")->AddComponent<PlayerInput>();
  engine::Input::SetAxis("Horizontal", 0.5f);
  input->UpdateInput();
  engine::Input::SetAxis("Horizontal", 0.1f);  // inside the dead zone: a release
  engine::Input::SetAxis("Mouse X", 2);
  engine::Input::SetAxis("Mouse Y", -1);
  engine::Input::SetButton("Jump", true);
  world.Step(0.02f);
  world.Step(0.02f);  // held, no longer pressed this frame
  input->UpdateInput();
  EXPECT_EQ(input->MoveInput(), engine::Vector2(0, 0));
  // The 0.5 comes from the first UpdateInput; the second sees no move and must not overwrite it.
  EXPECT_EQ(input->LastMoveInput(), engine::Vector2(0.5f, 0));
  EXPECT_EQ(input->CameraInput(), engine::Vector2(2, -1));
  EXPECT_TRUE(input->JumpInput());
}

}  // namespace
}  // namespace game::NaltoCharacter
