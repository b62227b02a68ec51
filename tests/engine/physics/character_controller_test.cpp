#include "engine/physics/character_controller.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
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

TEST(CharacterControllerTest, MeetsAWallWhereItWasMovedOrScaledTo) {
  struct Case {
    const char* name;
    Vector3 at;      // where the wall is added
    void (*change)(Transform&);
    bool blocks;
  };
  const std::vector<Case> cases = {
      {"moved into the path", {2, 2, 20}, [](Transform& t) { t.SetPosition({2, 2, 0}); }, true},
      {"moved out of the path", {2, 2, 0}, [](Transform& t) { t.SetPosition({2, 2, 20}); }, false},
      {"stretched across the path", {2, 2, 20}, [](Transform& t) { t.localScale = {1, 1, 8}; }, true},
      {"shrunk out of the path", {2, 2, 3}, [](Transform& t) { t.localScale = {1, 1, 0.1f}; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Walk w;
    BoxCollider* wall = MakeBox(w.world, "Parede", c.at, {1, 4, 8});  // face at x = 1.5
    w.Go({}, 0.1f);
    c.change(wall->transform());
    w.Go({3, 0, 0}, 2.0f);
    if (c.blocks) {
      EXPECT_LT(w.Feet().x, 1.0f + 0.001f);
      EXPECT_TRUE(w.cc->collisionFlags() & kCollidedSides);
    } else {
      EXPECT_GT(w.Feet().x, 5.5f);
    }
  }
}

// A ramp whose top face meets the ground along a line through `foot`, rising along `yaw`
// degrees about y from +x; 40 m long and 10 m wide.
void MakeRamp(World& world, const Vector3& foot, float degrees, float yaw) {
  const Quaternion turn = Quaternion::AngleAxis(yaw, Vector3::Up()) * Quaternion::AngleAxis(degrees, Vector3::Forward());
  MakeBox(world, "Rampa", foot + turn * Vector3(20, -0.5f, 0), {40, 1, 10}, turn);
}

// Each slope from where the walker stands (the ramp's foot just behind its centre, so the capsule
// starts partly inside the ramp) and from further on: the place must make no difference.
TEST(CharacterControllerTest, RampsAreClimbedUpToTheSlopeLimitWhereverTheyStart) {
  struct Place {
    const char* name;
    float footAhead;  // metres from the walker's centre to the ramp's foot, along the ramp
    float yaw;        // degrees: the direction of the ramp and of the walk
    bool whileStanding = false;  // built after the walker has stood there a while
  };
  const std::vector<Place> places = {
      {"at the walker", -0.2f, 0},
      {"at the walker, turned", -0.2f, 30},
      {"at the walker, built while it stands", -0.2f, 0, true},
      {"right in front", 0.0f, 0},
      {"5 m further", 5.0f, 0},
  };
  for (float degrees : {20.0f, 30.0f, 35.0f, 40.0f, 44.0f, 50.0f}) {
    for (const Place& p : places) {
      SCOPED_TRACE(std::to_string(degrees) + " degrees, " + p.name);
      Walk w;
      const Vector3 along = Quaternion::AngleAxis(p.yaw, Vector3::Up()) * Vector3::Right();
      if (p.whileStanding) w.Go({}, 0.5f);
      MakeRamp(w.world, along * p.footAhead, degrees, p.yaw);
      w.Go(along * 2.0f, 4.5f);  // 9 m along the ground if nothing stops it
      const float ahead = Vector3::Dot(w.Feet(), along);
      const float sideways = Vector3::Cross(along, Vector3(w.Feet().x, 0, w.Feet().z)).Magnitude();
      EXPECT_LT(sideways, 0.05f);
      if (degrees <= w.cc->slopeLimit) {
        EXPECT_GT(ahead, 8.0f);  // the steeper, the more a step slides along the slope
        EXPECT_NEAR(w.Feet().y, std::tan(degrees * Mathf::Deg2Rad) * (ahead - p.footAhead), 0.25f);
        EXPECT_TRUE(w.cc->isGrounded());
      } else {
        EXPECT_LT(ahead, p.footAhead + 0.1f);
        EXPECT_LT(w.Feet().y, 0.3f);
      }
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
