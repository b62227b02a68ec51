#include "platform/vehicle/trailer_attach_point.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/configurable_joint.hpp"
#include "engine/physics/rigidbody.hpp"
#include "platform/vehicle/car_controller.hpp"
#include "tests/engine/physics/pinned_hash.hpp"
#include "tests/platform/vehicle/test_car.hpp"
#include "tests/platform/vehicle/test_trailer.hpp"

namespace platform {
namespace {

using engine::Quaternion;
using engine::Vector3;

// Counts the "AttachTrailer" messages its object gets.
class AttachCounter final : public engine::Component {
 public:
  int count = 0;
  bool HandleMessage(std::string_view name, const engine::MessageArg&) override {
    if (name != "AttachTrailer") return false;
    ++count;
    return true;
  }
};

// Degrees the trailer is turned from the car about the car's up axis, positive to the right.
float Swing(const CarController& car, const TowedTrailer& trailer) {
  return Vector3::SignedAngle(car.transform().Forward(), trailer.transform().Forward(), car.transform().Up());
}

// The car on its road with a hitch, and the trailer hitched to it.
class TowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    car = MakeCar(world);
    hitch = AddHitch(*car);
    for (int i = 0; i < 50; ++i) world.Step(kStep);  // the car settles on its springs
    trailer = MakeTrailer(hitch->transform().Position(), car->transform().Rotation());
    trailer->Attach(*car);
  }

  // Drives for `seconds` towards `kmh` with the stick at `steer`, keeping the worst of each
  // figure; `until` may end it early.
  template <class Until>
  void Drive(float seconds, float kmh, float steer, Until until) {
    for (int i = 0; i < static_cast<int>(std::lround(seconds / kStep)) && !until(); ++i) {
      engine::Input::SetAxis("Vertical", engine::Mathf::Clamp((kmh - car->speed) / 5, 0.0f, 1.0f));
      engine::Input::SetAxis("Horizontal", steer);
      world.Step(kStep);
      lowestUp = std::min(lowestUp, trailer->transform().Up().y);
      widestGap = std::max(widestGap, (trailer->transform().Position() - hitch->transform().Position()).Magnitude());
      widestSwing = std::max(widestSwing, std::fabs(Swing(*car, *trailer)));
    }
  }
  void Drive(float seconds, float kmh, float steer = 0) {
    Drive(seconds, kmh, steer, [] { return false; });
  }
  float TrailerKmh() const { return trailer->Body()->Velocity().Magnitude() * 3.6f; }

  engine::World world;
  CarController* car = nullptr;
  TrailerAttachPoint* hitch = nullptr;
  TowedTrailer* trailer = nullptr;
  float lowestUp = 1, widestGap = 0, widestSwing = 0;
};

TEST_F(TowTest, FollowsOnAStraightRoad) {
  Drive(15, 30);
  EXPECT_NEAR(car->speed, 30, 2);
  EXPECT_NEAR(TrailerKmh(), car->speed, 1);
  EXPECT_GT(car->transform().Position().z, 60);
  EXPECT_GT(lowestUp, 0.97f);
  EXPECT_LT(widestGap, 0.05f);
  EXPECT_LT(widestSwing, 2.0f);
  // Right behind the hitch, on both wheels.
  EXPECT_NEAR(car->transform().InverseTransformPoint(trailer->transform().Position()).x, 0, 0.05f);
  for (WheelCollider* w : trailer->gameObject().GetComponentsInChildren<WheelCollider>()) {
    EXPECT_TRUE(w->isGrounded());
    EXPECT_GT(w->rpm(), 200);  // 30 km/h on a 0.3 m wheel is 265 rpm
  }
}

// The hitch's yaw limited (as the test trailer comes) or free; pitch and roll limited either way.
class TowTurnTest : public TowTest, public ::testing::WithParamInterface<engine::ConfigurableJointMotion> {};

TEST_P(TowTurnTest, FollowsThroughARightAngleTurnAtThirtyWithoutTipping) {
  trailer->hitched[4] = GetParam();
  trailer->Attach(*car);
  Drive(12, 30);
  ASSERT_NEAR(car->speed, 30, 2);
  const Vector3 before = car->transform().Forward();
  auto turned = [&] { return Vector3::Angle(before, car->transform().Forward()) >= 90; };
  Drive(20, 30, 0.3f, turned);
  ASSERT_TRUE(turned());
  const float swingInTurn = widestSwing;
  Drive(8, 30);
  EXPECT_NEAR(Vector3::Angle(before, car->transform().Forward()), 90, 10);
  EXPECT_GT(car->speed, 25);
  EXPECT_GT(lowestUp, 0.9f);  // never rolled or pitched more than 25 degrees
  EXPECT_LT(widestGap, 0.08f);
  EXPECT_GT(swingInTurn, 3);  // it swung out of line in the turn...
  EXPECT_LT(widestSwing, 80);
  EXPECT_LT(std::fabs(Swing(*car, *trailer)), 3);  // ...and is back in line after it
  EXPECT_NEAR(TrailerKmh(), car->speed, 1.5f);
}

INSTANTIATE_TEST_SUITE_P(Yaw, TowTurnTest,
                         ::testing::Values(engine::ConfigurableJointMotion::Limited, engine::ConfigurableJointMotion::Free),
                         [](const ::testing::TestParamInfo<engine::ConfigurableJointMotion>& yaw) {
                           return std::string(yaw.param == engine::ConfigurableJointMotion::Free ? "YawFree" : "YawLimited");
                         });

TEST_F(TowTest, UnhitchedItComesToRestTurnsKinematicAndWakesWhenHitchedAgain) {
  Drive(6, 15);
  trailer->Detach();
  EXPECT_TRUE(trailer->Joint()->AllFree());
  // The car drives on and stops well ahead; the trailer drops its drawbar onto the road.
  engine::Rigidbody* body = trailer->Body();
  for (int i = 0; i < 750 && !body->isKinematic; ++i) {
    engine::Input::SetAxis("Vertical", i < 100 ? 1.0f : (car->speed > 0.5f ? -1.0f : 0.0f));
    world.Step(kStep);
  }
  ASSERT_TRUE(body->isKinematic);
  EXPECT_TRUE(trailer->resting);
  const Vector3 restedAt = trailer->transform().Position();
  EXPECT_GT(restedAt.z, 10);  // it came some way before it rested
  EXPECT_GT(trailer->transform().Up().y, 0.9f);
  for (int i = 0; i < 150; ++i) world.Step(kStep);
  EXPECT_EQ(trailer->transform().Position(), restedAt);

  // The car backs up to it until the attach points meet. (They met once already, when the first
  // hitch put the tongue on the car's hitch.)
  const std::size_t offered = trailer->offers.size();
  auto hitched = [&] { return trailer->offers.size() > offered; };
  for (int i = 0; i < 2500 && !hitched(); ++i) {
    const float gap = (car->transform().TransformPoint(kHitch) - trailer->transform().Position()).Magnitude();
    engine::Input::SetAxis("Vertical", car->direction > 0 || car->speed < (gap > 5 ? 10.0f : 3.0f) ? -1.0f : 0.0f);
    world.Step(kStep);
  }
  ASSERT_TRUE(hitched());
  EXPECT_EQ(trailer->offers.back().Get(), car);
  world.Step(kStep);
  EXPECT_FALSE(body->isKinematic);
  // It goes with the car again.
  lowestUp = 1;
  widestGap = 0;
  for (int i = 0; i < 150 && car->direction < 0; ++i) {
    engine::Input::SetAxis("Vertical", 1);  // brakes the reverse out, then selects drive
    world.Step(kStep);
  }
  const float startZ = trailer->transform().Position().z;
  Drive(6, 15);
  EXPECT_GT(trailer->transform().Position().z - startZ, 10);
  EXPECT_LT(widestGap, 0.08f);
  EXPECT_GT(lowestUp, 0.95f);
}

TEST(TrailerAttachPointTest, SendsAttachTrailerOnceWithTheControllerOfTheCarWhoseHitchItMet) {
  engine::World world;
  // Two cars side by side; the trailer stands behind the right-hand one, its tongue a metre short
  // of that car's hitch.
  CarController* left = MakeCar(world);
  CarController* right = MakeCar(world);
  left->transform().SetPosition({-4, 0.7f, 0});
  right->transform().SetPosition({4, 0.7f, 0});
  AddHitch(*left);
  TrailerAttachPoint* rightHitch = AddHitch(*right);
  AttachCounter* leftCount = left->gameObject().AddComponent<AttachCounter>();
  AttachCounter* rightCount = right->gameObject().AddComponent<AttachCounter>();
  left->canControl = false;
  TowedTrailer* trailer = MakeTrailer({4, 0.55f, -3.3f}, Quaternion::Identity());
  EXPECT_EQ(TrailerAttachPoint::HitchOf(*right), rightHitch);

  for (int i = 0; i < 150; ++i) world.Step(kStep);  // everything settles; the trailer rests
  ASSERT_TRUE(trailer->Body()->isKinematic);
  ASSERT_TRUE(trailer->offers.empty());
  for (int i = 0; i < 1000 && trailer->offers.empty(); ++i) {
    engine::Input::SetAxis("Vertical", right->direction > 0 || right->speed < 3 ? -1.0f : 0.0f);
    world.Step(kStep);
  }
  engine::Input::SetAxis("Vertical", 0);
  for (int i = 0; i < 100; ++i) world.Step(kStep);  // the two points stay together

  ASSERT_EQ(trailer->offers.size(), 1u);
  EXPECT_EQ(trailer->offers[0].Get(), right);
  EXPECT_EQ(trailer->Joint()->ConnectedBody(), right->gameObject().GetComponent<engine::Rigidbody>());
  EXPECT_LT((trailer->transform().Position() - rightHitch->transform().Position()).Magnitude(), 0.05f);
  EXPECT_EQ(leftCount->count, 0);
  EXPECT_EQ(rightCount->count, 0);  // the car's side finds no controller above the tongue
}

// A tow with throttle, turns and braking, hashed at every step.
std::vector<std::uint64_t> TowHashes() {
  engine::World world;
  CarController* car = MakeCar(world);
  TrailerAttachPoint* hitch = AddHitch(*car);
  for (int i = 0; i < 50; ++i) world.Step(kStep);
  TowedTrailer* trailer = MakeTrailer(hitch->transform().Position(), car->transform().Rotation());
  trailer->Attach(*car);
  std::vector<std::uint64_t> out;
  for (int i = 0; i < 750; ++i) {
    const float t = static_cast<float>(i) * kStep;
    engine::Input::SetAxis("Vertical", t < 6 ? 1.0f : (t < 9 ? 0.3f : (t < 12 ? -1.0f : 0.6f)));
    engine::Input::SetAxis("Horizontal", 0.6f * std::sin(t * 0.8f));
    world.Step(kStep);
    const Vector3 p = car->transform().Position(), q = trailer->transform().Position();
    const Quaternion r = car->transform().Rotation(), s = trailer->transform().Rotation();
    out.push_back(engine::test::HashFloats({p.x, p.y, p.z, r.x, r.y, r.z, r.w, q.x, q.y, q.z, s.x, s.y, s.z, s.w}));
  }
  return out;
}

TEST(TowDeterminismTest, TheSameTowGivesTheSamePosesAtEveryStep) {
  const std::vector<std::uint64_t> a = TowHashes();
  const std::vector<std::uint64_t> b = TowHashes();
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) ASSERT_EQ(a[i], b[i]) << "step " << i;
}

// The same tow across builds: the car's and the trailer's poses at every step, folded into one hash.
constexpr std::uint64_t kScriptedTowPin = 0xc7dd35214f4af3c9ull;
constexpr const char* kScriptedTowPinnedWith = "GCC 12.2, Bullet 3.24";

TEST(TowDeterminismTest, TheScriptedTowGivesThePinnedPoses) {
  EXPECT_TRUE(engine::test::MatchesPin(engine::test::FoldHashes(TowHashes()), kScriptedTowPin, "kScriptedTowPin",
                                       __FILE__, kScriptedTowPinnedWith));
}

}  // namespace
}  // namespace platform
