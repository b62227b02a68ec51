/*
 * Drives the fixture's player by hand at 50 frames per second: a test sets axes, buttons or
 * rotation flags, steps some frames and reads velocity, ground contact, animator parameters or
 * body rotation. Expected values follow from per-frame amounts, so a different frame length would
 * change the frame counts. Tests that depend on standing on the ground call Assentar first,
 * because the player is created slightly above it.
 */
#include "game/character/character.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/character/character_fixture.hpp"

namespace game::NaltoCharacter {
namespace {

// The speed changes by 8 / 0.32 = 25 m/s², or 0.5 m/s a frame. So 15 frames give 7.5 and 16 give
// 8.0, and braking at the same rate leaves 4.0 after 8 frames and 0 after 16.
TEST(CharacterTest, ReachesTopSpeedIn032SecondsAndStopsInAsLongAlongTheLastDirection) {
  CenaAndar c;
  c.Assentar();
  c.Eixos(0, 1);
  c.Passos(15);  // 0.30 s
  EXPECT_NEAR(c.VelocidadeHorizontal(), 7.5f, 0.01f);
  c.Passos(1);
  EXPECT_NEAR(c.VelocidadeHorizontal(), 8.0f, 0.01f);
  // More frames at full input show that the speed stays at the limit.
  c.Passos(10);
  EXPECT_NEAR(c.VelocidadeHorizontal(), 8.0f, 0.01f);

  c.Eixos(0, 0);
  c.Passos(8);
  EXPECT_NEAR(c.VelocidadeHorizontal(), 4.0f, 0.01f);
  const engine::Vector3 v = c.character->HorizontalVelocity();
  EXPECT_NEAR(v.x, 0.0f, 1e-3f);  // still along +z, the last wished direction
  EXPECT_GT(v.z, 3.9f);
  c.Passos(8);
  EXPECT_NEAR(c.VelocidadeHorizontal(), 0.0f, 0.01f);
  EXPECT_TRUE(c.character->IsGrounded());
}

// Two full axes make a vector of length 1.41, which would give about 11.3 m/s if its length were
// not limited to 1. Thirty frames are well past the 16 needed to reach top speed.
TEST(CharacterTest, ADiagonalOfTwoFullAxesHasTheSameTopSpeedAsOneAxis) {
  CenaAndar c;
  c.Assentar();
  c.Eixos(1, 1);
  c.Passos(30);
  EXPECT_NEAR(c.VelocidadeHorizontal(), 8.0f, 0.01f);
}

TEST(CharacterTest, StaysGroundedOnFlatGroundUnderThePushDown) {
  CenaAndar c;
  c.Assentar();
  // Contact is checked after each single frame, since a loss lasting one frame would be missed by
  // a check at the end.
  for (int i = 0; i < 50; ++i) {
    c.Passos(1);
    ASSERT_TRUE(c.character->IsGrounded()) << "frame " << i;
    ASSERT_TRUE(c.animator->GetBool("IsGrounded"));
  }
  EXPECT_NEAR(c.player->transform().Position().y, 0.0f, 0.02f);
}

// Frames with upward speed after a take-off from the ground.
int FramesRising(CenaAndar& c, bool holdJump) {
  engine::Input::SetButton("Jump", true);
  c.Passos(1);
  EXPECT_FALSE(c.character->IsGrounded());
  // Released only after the take-off frame, so both kinds of jump leave the ground in the same way
  // and differ only in how fast they lose speed.
  if (!holdJump) engine::Input::SetButton("Jump", false);
  // Starts at 1 for the take-off frame already stepped. The limit of 100 in the loop ends the
  // count if the upward speed never runs out.
  int rising = 1;
  for (int i = 0; i < 100 && c.character->VerticalVelocity().y > 0; ++i, ++rising) c.Passos(1);
  return rising;
}

TEST(CharacterTest, AHeldJumpRisesHalfASecondAndAReleasedOneAThird) {
  {
    CenaAndar c;
    c.Assentar();
    // Each frame takes 20 * 0.02 = 0.4 m/s, and 10 / 0.4 = 25 frames. The tolerance of one frame
    // covers rounding near zero speed.
    EXPECT_NEAR(FramesRising(c, true), 25, 1);  // 10 m/s lost at 20 m/s²
  }
  {
    CenaAndar c;
    c.Assentar();
    // Each frame takes 30 * 0.02 = 0.6 m/s, and 10 / 0.6 = 16.7, so the speed is used up in the
    // 17th frame.
    EXPECT_NEAR(FramesRising(c, false), 17, 1);  // lost at 30 m/s²
  }
}

TEST(CharacterTest, JumpsOnlyFromTheGroundAndAgainOnLandingWhileHeld) {
  CenaAndar c({.comChao = false, .inicio = {0, 100, 0}});
  engine::Input::SetButton("Jump", true);
  c.Passos(20);
  EXPECT_LT(c.character->VerticalVelocity().y, 0.0f);  // no take-off in the air

  CenaAndar g;
  g.Assentar();
  engine::Input::SetButton("Jump", true);
  int takeOffs = 0;
  bool wasGrounded = g.character->IsGrounded();
  for (int i = 0; i < 150; ++i) {
    g.Passos(1);
    // A take-off needs ground contact at the end of the frame before and nearly the full 10 m/s
    // now. Later frames of the same rise follow an airborne frame, so one jump is counted once.
    if (wasGrounded && g.character->VerticalVelocity().y > 9.0f) ++takeOffs;
    wasGrounded = g.cc->isGrounded();
  }
  EXPECT_GE(takeOffs, 2);  // a jump lasts about 1 s, so 3 s hold at least two more
}

TEST(CharacterTest, FallsUnderGravityUpToTheTopFallSpeed) {
  CenaAndar c({.comChao = false, .inicio = {0, 1000, 0}});
  c.Passos(50);  // 1 s at 20 m/s²
  EXPECT_NEAR(c.character->VerticalVelocity().y, -20.0f, 0.05f);
  EXPECT_NEAR(c.animator->GetFloat("VerticalSpeed"), -2.0f, 0.01f);
  // Without a limit, 150 frames at 0.4 m/s each would reach 60 m/s; the fall stops gaining speed
  // at 40.
  c.Passos(100);
  EXPECT_NEAR(c.character->VerticalVelocity().y, -40.0f, 0.05f);
  EXPECT_NEAR(c.animator->GetFloat("VerticalSpeed"), -4.0f, 0.01f);  // never clamped to [-1, 1]
  EXPECT_FALSE(c.animator->GetBool("IsGrounded"));
}

TEST(CharacterTest, WritesTheAnimatorParametersFromTheCapsuleVelocityEveryFrame) {
  CenaAndar c;
  c.Assentar();
  c.Eixos(1, 0);
  for (int i = 0; i < 30; ++i) {
    c.Passos(1);
    SCOPED_TRACE("frame " + std::to_string(i));
    // The parameters are ratios: horizontal speed over the top speed of 8, vertical speed over the
    // jump speed of 10. They are compared in the same frame, so a value written one frame late
    // fails while the player speeds up.
    ASSERT_NEAR(c.animator->GetFloat("HorizontalSpeed"), c.VelocidadeHorizontal() / 8.0f, 1e-5f);
    ASSERT_NEAR(c.animator->GetFloat("VerticalSpeed"), c.character->VerticalVelocity().y / 10.0f, 1e-5f);
    ASSERT_EQ(c.animator->GetBool("IsGrounded"), c.character->IsGrounded());
  }
  EXPECT_NEAR(c.animator->GetFloat("HorizontalSpeed"), 1.0f, 0.01f);
}

TEST(CharacterTest, WhileDancingNothingMovesAndTheParametersKeepTheirValues) {
  CenaAndar c;
  engine::GameObject* button = c.world.CreateGameObject("DanceButton");
  c.character->_danceButton = button;
  c.Assentar();
  c.Eixos(0, 1);
  c.Passos(10);
  EXPECT_TRUE(button->ActiveSelf());
  // Ten frames reach only 5 m/s, a parameter of about 0.625. Stopping in mid-acceleration makes
  // both a reset to 0 and a further rise visible.
  const float speed = c.animator->GetFloat("HorizontalSpeed");
  const engine::Vector3 at = c.player->transform().Position();

  c.character->SetDance(true);
  // The forward axis is still full and jump is now held, so the unchanged position shows that
  // dancing blocks both.
  engine::Input::SetButton("Jump", true);
  c.Passos(20);
  EXPECT_EQ(c.player->transform().Position(), at);
  EXPECT_EQ(c.animator->GetFloat("HorizontalSpeed"), speed);
  EXPECT_TRUE(button->ActiveSelf());  // still grounded, still allowed here

  // The button needs dancecontrol as well as ground contact, so clearing it hides the button while
  // the player still stands.
  c.character->dancecontrol = false;
  c.Passos(1);
  EXPECT_FALSE(button->ActiveSelf());
}

TEST(CharacterTest, ControlRotationWrapsByTheSignedRemainderAndClampsThePitch) {
  struct Caso {
    engine::Vector2 dado, esperado;
  };
  // x is the pitch, wrapped and then limited to -45 to 75; y is the yaw, which is only wrapped.
  // The remainder keeps its sign: -400 becomes -40 and is within the limits, while -100 is cut to
  // -45. Were 300 turned into -60, it would end at -45 and not at 75.
  const std::vector<Caso> casos = {
      {{400, 0}, {40, 0}},   {{300, 0}, {75, 0}},  // 300 stays 300, not -60
      {{-400, 0}, {-40, 0}}, {{-100, 0}, {-45, 0}}, {{0, 370}, {0, 10}},
      {{0, -370}, {0, -10}}, {{0, 720}, {0, 0}},
  };
  CenaAndar c;
  for (const Caso& k : casos) {
    SCOPED_TRACE(::testing::Message() << "(" << k.dado.x << ", " << k.dado.y << ")");
    c.character->SetControlRotation(k.dado);
    EXPECT_NEAR(c.character->GetControlRotation().x, k.esperado.x, 1e-4f);
    EXPECT_NEAR(c.character->GetControlRotation().y, k.esperado.y, 1e-4f);
  }
}

TEST(CharacterTest, TurnsFastFromRestAndSlowlyWhileCoastingToAStop) {
  struct Caso {
    const char* nome;
    bool emMovimento;  // at top speed along +z before the frame measured
    float horizontal;  // axis during the frame measured
    float graus;       // expected turn in that frame
  };
  // From rest the speed after the frame is 0.5 of a target 8: 1200 + (600 - 1200) * 0.0625.
  const std::vector<Caso> casos = {
      {"from rest", false, 1, (1200.0f - 600.0f * 0.0625f) * kFrame},
      {"coasting", true, 0, 600.0f * kFrame},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nome);
    CenaAndar c;
    c.Assentar();
    if (k.emMovimento) {
      c.Eixos(0, 1);
      c.Passos(30);
    }
    // Facing -x puts the wanted direction 180 degrees away from rest and 90 degrees away while
    // coasting. Both are far more than one frame's turn (23.25 and 12 degrees), so the measured
    // angle is the turn rate and is not cut short by arriving.
    c.player->transform().SetRotation(engine::Quaternion::Euler(0, -90, 0));
    const engine::Quaternion before = c.player->transform().Rotation();
    c.Eixos(k.horizontal, 0);
    c.Passos(1);
    EXPECT_NEAR(engine::Quaternion::Angle(before, c.player->transform().Rotation()), k.graus, 0.05f);
  }
}

TEST(CharacterTest, TheRotationModesDecideHowTheBodyTurns) {
  {
    CenaAndar c;
    // With this off, 30 frames of movement along +x leave the body at its first rotation.
    c.character->RotationSettings._orientRotationToMovement = false;
    c.Assentar();
    c.Eixos(1, 0);
    c.Passos(30);
    EXPECT_NEAR(engine::Quaternion::Angle(c.player->transform().Rotation(), {}), 0.0f, 1e-3f);
  }
  {
    CenaAndar c;
    c.character->RotationSettings.SetUseControlRotation(true);
    EXPECT_FALSE(c.character->RotationSettings.OrientRotationToMovement());
    c.Assentar();
    c.character->SetControlRotation({30, 120});
    c.Eixos(1, 0);
    // One frame is enough: the body takes the control yaw at once, though 120 degrees is far
    // beyond the 24 that the fastest movement turn allows in a frame.
    c.Passos(1);
    // Pitch stays off the body.
    EXPECT_NEAR(engine::Quaternion::Angle(c.player->transform().Rotation(), engine::Quaternion::Euler(0, 120, 0)), 0.0f,
                1e-3f);
  }
}

// A scene may leave both flags on or both off; a write through either property leaves exactly
// the written mode on.
TEST(CharacterTest, AWriteThroughARotationPropertyLeavesOneModeOn) {
  struct Caso {
    const char* nome;
    bool antes;  // both flags, as a scene may set them
    bool orientar;  // written through SetOrientRotationToMovement, else through SetUseControlRotation
    bool valor;
  };
  const Caso casos[] = {
      {"orient on over both on", true, true, true},    {"orient off over both on", true, true, false},
      {"orient on over both off", false, true, true},  {"orient off over both off", false, true, false},
      {"control on over both on", true, false, true},  {"control off over both off", false, false, false},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nome);
    RotationSettings r;
    // The fields are written directly because the setters keep the two flags opposite and could
    // not produce equal ones.
    r._orientRotationToMovement = r._useControlRotation = k.antes;
    if (k.orientar)
      r.SetOrientRotationToMovement(k.valor);
    else
      r.SetUseControlRotation(k.valor);
    const bool escrito = k.orientar ? r.OrientRotationToMovement() : r.UseControlRotation();
    const bool outro = k.orientar ? r.UseControlRotation() : r.OrientRotationToMovement();
    EXPECT_EQ(escrito, k.valor);
    // Writing false switches the other mode on, so even "orient off over both off" ends with
    // control rotation active.
    EXPECT_EQ(outro, !k.valor);
  }
}

TEST(CharacterTest, OrientingToMovementAgainTurnsTheBodyWithTheInput) {
  CenaAndar c;
  c.character->RotationSettings.SetUseControlRotation(true);
  c.character->RotationSettings.SetOrientRotationToMovement(true);
  c.Assentar();
  c.Eixos(1, 0);
  // Even at the slow rate of 12 degrees a frame, a quarter turn takes 8 frames, so the body has
  // arrived by then.
  c.Passos(30);
  // The control yaw would leave the body facing +z; the movement turns it to face +x.
  EXPECT_NEAR(engine::Quaternion::Angle(c.player->transform().Rotation(), engine::Quaternion::Euler(0, 90, 0)), 0.0f,
              0.5f);
}

}  // namespace
}  // namespace game::NaltoCharacter
