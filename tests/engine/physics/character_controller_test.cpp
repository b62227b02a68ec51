#include "engine/physics/character_controller.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 50.0f;
constexpr float kPushDown = -1.0f;  // m/s, what a game adds every frame to stay on the ground

BoxCollider* MakeBox(World& world, const char* name, const Vector3& at, const Vector3& size,
                     const Quaternion& rotation = {}) {
  GameObject* go = world.CreateGameObject(name);
  go->transform().SetPositionAndRotation(at, rotation);
  auto* box = go->AddComponent<BoxCollider>();
  box->size = size;
  return box;
}

// Flat ground with its top at y = 0 and a walker standing on it, feet at the object's origin.
struct Walk {
  Walk() {
    MakeBox(world, "Chao", {0, -0.5f, 0}, {60, 1, 60});
    GameObject* go = world.CreateGameObject("Jogador");
    go->transform().SetPosition({0, 0.02f, 0});
    cc = go->AddComponent<CharacterController>();
    cc->center = {0, 1, 0};
  }
  // Walks at `velocity` (m/s, horizontal) for `seconds`, pushed down every frame.
  void Go(const Vector3& velocity, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) {
      world.Step(kFrame);
      cc->Move((velocity + Vector3(0, kPushDown, 0)) * kFrame);
    }
  }
  Vector3 Feet() const { return cc->transform().Position(); }

  World world;
  CharacterController* cc = nullptr;
};

TEST(CharacterControllerTest, StaysGroundedUnderASmallPushDown) {
  Walk w;
  w.Go({}, 0.1f);
  for (int i = 0; i < 50; ++i) {
    w.Go({}, kFrame);
    ASSERT_TRUE(w.cc->isGrounded()) << "frame " << i;
    ASSERT_EQ(w.cc->collisionFlags(), kCollidedBelow);
  }
  EXPECT_NEAR(w.Feet().y, 0, 0.02f);
  EXPECT_LT(w.cc->velocity().Magnitude(), 0.05f);
}

TEST(CharacterControllerTest, WalksIntoAWallAndSlidesAlongIt) {
  Walk w;
  MakeBox(w.world, "Parede", {2, 2, 0}, {1, 4, 60});  // face at x = 1.5
  w.Go({3, 0, 3}, 2.0f);
  EXPECT_LT(w.Feet().x, 1.0f + 0.001f);  // radius 0.5 from the face
  EXPECT_GT(w.Feet().x, 0.95f);
  EXPECT_NEAR(w.Feet().z, 6.0f, 0.2f);   // the slide keeps the motion along the wall
  EXPECT_TRUE(w.cc->collisionFlags() & kCollidedSides);
  EXPECT_TRUE(w.cc->isGrounded());
  EXPECT_NEAR(w.cc->velocity().z, 3.0f, 0.1f);
  EXPECT_NEAR(w.cc->velocity().x, 0.0f, 0.1f);
}

TEST(CharacterControllerTest, ClimbsStepsUpToTheStepOffset) {
  struct Case {
    float height;
    bool climbs;
  };
  for (const Case& c : std::vector<Case>{{0.1f, true}, {0.25f, true}, {0.4f, false}, {0.8f, false}}) {
    SCOPED_TRACE(c.height);
    Walk w;
    MakeBox(w.world, "Degrau", {4, c.height / 2, 0}, {4, c.height, 4});  // front face at x = 2
    w.Go({2, 0, 0}, 1.5f);
    if (c.climbs) {
      EXPECT_NEAR(w.Feet().y, c.height, 0.03f);
      EXPECT_GT(w.Feet().x, 2.5f);
      EXPECT_TRUE(w.cc->isGrounded());
    } else {
      EXPECT_NEAR(w.Feet().y, 0, 0.03f);
      EXPECT_LT(w.Feet().x, 1.52f);  // against the step's edge or face
      EXPECT_TRUE(w.cc->collisionFlags() & kCollidedSides);
    }
  }
}

TEST(CharacterControllerTest, ClimbsSlopesUpToTheSlopeLimitOnly) {
  struct Case {
    float degrees;
    bool climbs;
  };
  for (const Case& c : std::vector<Case>{{20, true}, {40, true}, {55, false}, {70, false}}) {
    SCOPED_TRACE(c.degrees);
    Walk w;
    Quaternion turn = Quaternion::AngleAxis(c.degrees, Vector3::Forward());
    if ((turn * Vector3::Right()).y < 0) turn = Quaternion::AngleAxis(-c.degrees, Vector3::Forward());
    // The ramp's top face starts at ground level at x = 2 and rises towards +x.
    MakeBox(w.world, "Rampa", Vector3(2, 0, 0) - turn * Vector3(-10, 0.5f, 0), {20, 1, 10}, turn);
    w.Go({2, 0, 0}, 3.0f);
    if (c.climbs) {
      EXPECT_GT(w.Feet().y, 1.0f);
      EXPECT_TRUE(w.cc->isGrounded());
    } else {
      EXPECT_LT(w.Feet().y, 0.1f);
      EXPECT_LT(w.Feet().x, 2.0f);
    }
  }
}

TEST(CharacterControllerTest, DisabledControllerLetsTheObjectMoveAndStartsFromThereAgain) {
  Walk w;
  MakeBox(w.world, "Parede", {2, 2, 0}, {1, 4, 60});
  w.cc->SetEnabled(false);
  EXPECT_EQ(w.cc->Move({5, 0, 0}), kCollidedNone);  // ignored while disabled
  w.cc->transform().SetPosition({4, 0.02f, 0});     // past the wall
  w.cc->SetEnabled(true);
  w.Go({2, 0, 0}, 0.5f);
  EXPECT_NEAR(w.Feet().x, 5.0f, 0.05f);
  // Other bodies and queries see it where it stands.
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(w.Feet() + Vector3(0, 1, -5), {0, 0, 1}, 10, hit));
  EXPECT_EQ(hit.collider, w.cc);
}

}  // namespace
}  // namespace engine
