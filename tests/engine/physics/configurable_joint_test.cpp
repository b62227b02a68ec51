/*
 * Joins two box bodies with a ConfigurableJoint, pushes them, and checks from positions, turns and
 * reported forces what the joint holds, limits or releases. The fixture builds a kinematic post at
 * the origin and a body 2 m along z that carries the joint, still unconnected. A test sets motions
 * and limits, then calls SetConnectedBody, and the pose at that call is the one the joint keeps.
 * Pushes are applied again before each fixed step. A table of cases covers the six axes; the other
 * tests cover the pose at connection, forces, breaking, unhitching, and bodies that are rebuilt or
 * destroyed.
 */
#include "engine/physics/configurable_joint.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody.hpp"

namespace engine {
namespace {

constexpr float kStep = 0.02f;
using Motion = ConfigurableJointMotion;

// Gravity and angular drag are off so that only the joint and the test's own pushes change the
// motion; a test that needs weight turns gravity on itself.
Rigidbody* MakeBody(World& world, const char* name, const Vector3& at, float mass) {
  GameObject* go = world.CreateGameObject(name);
  go->transform().SetPosition(at);
  go->AddComponent<BoxCollider>();
  auto* rb = go->AddComponent<Rigidbody>();
  rb->mass = mass;
  rb->useGravity = false;
  rb->angularDrag = 0;
  return rb;
}

void SetAll(ConfigurableJoint& j, Motion m) {
  for (Motion* axis : {&j.xMotion, &j.yMotion, &j.zMotion, &j.angularXMotion, &j.angularYMotion, &j.angularZMotion})
    *axis = m;
}

// Returns a reference into the joint, so assigning to it changes that axis. The order must match
// AxisCase::axis, and the index must be 0 to 5.
Motion& AxisOf(ConfigurableJoint& j, int axis) {
  Motion* axes[] = {&j.xMotion, &j.yMotion, &j.zMotion, &j.angularXMotion, &j.angularYMotion, &j.angularZMotion};
  return *axes[axis];
}

// Degrees turned about a unit axis by a rotation that turns about it alone.
float AngleAbout(const Quaternion& q, const Vector3& axis) {
  const Quaternion n = q.Normalized();
  // The vector part is the axis times sin(a/2) and w is cos(a/2), so the dot gives a signed sine
  // and atan2 the signed half angle. For 30 degrees about y: atan2(0.259, 0.966) is 15 degrees,
  // doubled to 30.
  return 2.0f * std::atan2(Vector3::Dot(Vector3(n.x, n.y, n.z), axis), n.w) * Mathf::Rad2Deg;
}

// Answers the joint's break message, counting it.
class BreakListener final : public Component {
 public:
  int breaks = 0;
  float force = 0;
  bool HandleMessage(std::string_view name, const MessageArg& arg) override {
    // Built at the first message and shared by all listeners; it holds a member pointer and no
    // instance, so Dispatch is given *this.
    static const MessageTable<BreakListener> table = MessageTable<BreakListener>().On("OnJointBreak", &BreakListener::Broke);
    return table.Dispatch(*this, name, arg);
  }
  void Broke(float f) {
    // A count and not a flag, so that a second message for the same break would show.
    ++breaks;
    force = f;
  }
};

// A body held by a joint to a post that never moves, with no gravity: what the body does under a
// push is what the joint lets it do.
class JointFixture : public ::testing::Test {
 protected:
  // The joint is left unconnected so that each test can choose motions and limits first. Being
  // kinematic, the post does not give way to the joint's pull, whatever its mass.
  void SetUp() override {
    post = MakeBody(world, "Poste", {0, 0, 0}, 1);
    post->isKinematic = true;
    body = MakeBody(world, "Corpo", {0, 0, 2}, 10);
    joint = body->gameObject().AddComponent<ConfigurableJoint>();
  }

  // Pushes the body for `seconds` with a force along or a torque about a world axis.
  void Push(int axis, float amount, float seconds) {
    Vector3 dir;
    // Axes 3 to 5 fold onto x, y, z, so axis 4 is a torque about y.
    dir[axis % 3] = amount;
    // Rounded, since the quotient of two floats can fall just short of a whole number and
    // truncation would lose a step; 0.5 s is 25 steps.
    for (int i = 0; i < static_cast<int>(std::lround(seconds / kStep)); ++i) {
      if (axis < 3)
        body->AddForce(dir);
      else
        body->AddTorque(dir);
      world.Step(kStep);
      // Adds up the turn step by step, because a quaternion cannot tell 1.9 turns from a tenth of
      // a turn backwards. The direction carries the sign of the push, so turning with it counts as
      // positive.
      spun += Vector3::Dot(body->AngularVelocity(), dir.Normalized()) * kStep * Mathf::Rad2Deg;
    }
  }
  // Measured in the post's frame, so it stays meaningful when the post moves; zero means the body
  // is where the fixture placed it.
  Vector3 Offset() const { return post->transform().InverseTransformPoint(body->transform().Position()) - Vector3(0, 0, 2); }
  Quaternion Turn() const { return Quaternion::Inverse(post->transform().Rotation()) * body->transform().Rotation(); }

  World world;
  Rigidbody* post = nullptr;
  Rigidbody* body = nullptr;
  ConfigurableJoint* joint = nullptr;
  float spun = 0;  // degrees turned the way of the push, for a turn that may pass a half turn
};

struct AxisCase {
  const char* name;
  int axis;  // 0..2 linear x, y, z; 3..5 angular x, y, z
  Motion motion;
  float sign;      // of the push
  // Signed for a limited axis, as in -0.3 for a push backwards. For a free axis it is measured
  // along the push, so it stays positive even when sign is -1.
  float expected;  // metres or degrees moved for a held axis; for a free one, at least this much
};

class JointAxisTest : public JointFixture, public ::testing::WithParamInterface<AxisCase> {};

TEST_P(JointAxisTest, MovesAsItsMotionAllowsWhileTheOtherAxesHold) {
  const AxisCase& c = GetParam();
  // The angular limits all differ, so a limit applied to the wrong axis or side stops the body at
  // a visibly wrong angle. Angular x has separate low and high ends; y and z use one value both
  // ways.
  joint->linearLimit = 0.3f;
  joint->lowAngularXLimit = -20;
  joint->highAngularXLimit = 40;
  joint->angularYLimit = 30;
  joint->angularZLimit = 15;
  SetAll(*joint, Motion::Locked);
  AxisOf(*joint, c.axis) = c.motion;
  joint->SetConnectedBody(post);
  // 50 N on 10 kg for 2 s goes 10 m free; 10 N*m on its inertia of 1.7 kg*m^2 turns it 1.9 turns.
  Push(c.axis, c.sign * (c.axis < 3 ? 50.0f : 10.0f), 2.0f);

  const Vector3 offset = Offset();
  const Quaternion turn = Turn();
  Vector3 unit;
  unit[c.axis % 3] = 1;
  for (int other = 0; other < 3; ++other) {
    // In angular cases c.axis is 3 or more and nothing is skipped here, so all three linear axes
    // must hold.
    if (other == c.axis) continue;
    EXPECT_NEAR(offset[other], 0, 0.02f) << "linear axis " << other;
  }
  if (c.axis < 3) {
    EXPECT_LT(Quaternion::Angle(turn, Quaternion::Identity()), 1.0f);
    if (c.motion == Motion::Free)
      EXPECT_GT(offset[c.axis] * c.sign, c.expected);
    else
      EXPECT_NEAR(offset[c.axis], c.expected, 0.02f);
  } else if (c.motion == Motion::Free) {
    // A free turn about one axis leaves the other two at rest relative to it.
    EXPECT_GT(spun, c.expected);
    const Vector3 w = body->AngularVelocity();
    // Taking away the spin along the pushed axis leaves what leaked into the other two.
    EXPECT_LT((w - unit * Vector3::Dot(w, unit)).Magnitude(), 0.05f);
  } else {
    // Comparing whole rotations catches a wrong amount and a tilt about another axis alike. Locked
    // cases expect 0, which is no turn at all.
    EXPECT_LT(Quaternion::Angle(turn, Quaternion::AngleAxis(c.expected, unit)), 1.0f)
        << "turned by " << AngleAbout(turn, unit);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Axes, JointAxisTest,
    ::testing::Values(AxisCase{"LinearXLocked", 0, Motion::Locked, 1, 0}, AxisCase{"LinearXLimited", 0, Motion::Limited, 1, 0.3f},
                      AxisCase{"LinearXLimitedBack", 0, Motion::Limited, -1, -0.3f},
                      AxisCase{"LinearXFree", 0, Motion::Free, 1, 5}, AxisCase{"LinearYLocked", 1, Motion::Locked, 1, 0},
                      AxisCase{"LinearYLimited", 1, Motion::Limited, 1, 0.3f}, AxisCase{"LinearYFree", 1, Motion::Free, -1, 5},
                      AxisCase{"LinearZLocked", 2, Motion::Locked, -1, 0},
                      AxisCase{"LinearZLimited", 2, Motion::Limited, -1, -0.3f},
                      AxisCase{"LinearZFree", 2, Motion::Free, 1, 5}, AxisCase{"AngularXLocked", 3, Motion::Locked, 1, 0},
                      AxisCase{"AngularXLimitedHigh", 3, Motion::Limited, 1, 40},
                      AxisCase{"AngularXLimitedLow", 3, Motion::Limited, -1, -20},
                      AxisCase{"AngularXFree", 3, Motion::Free, 1, 360}, AxisCase{"AngularYLocked", 4, Motion::Locked, 1, 0},
                      AxisCase{"AngularYLimited", 4, Motion::Limited, 1, 30},
                      AxisCase{"AngularYLimitedBack", 4, Motion::Limited, -1, -30},
                      AxisCase{"AngularYFree", 4, Motion::Free, -1, 360}, AxisCase{"AngularZLocked", 5, Motion::Locked, 1, 0},
                      AxisCase{"AngularZLimited", 5, Motion::Limited, -1, -15},
                      AxisCase{"AngularZFree", 5, Motion::Free, 1, 360}),
    [](const ::testing::TestParamInfo<AxisCase>& axisCase) { return std::string(axisCase.param.name); });

TEST(ConfigurableJointTest, EveryAxisFreeHoldsNothingAndNoConnectionHoldsNothing) {
  for (bool connect : {true, false}) {
    SCOPED_TRACE(connect ? "connected, all free" : "locked, not connected");
    World w;
    Rigidbody* p = MakeBody(w, "Poste", {0, 0, 0}, 1);
    p->isKinematic = true;
    Rigidbody* b = MakeBody(w, "Corpo", {0, 0, 2}, 10);
    auto* j = b->gameObject().AddComponent<ConfigurableJoint>();
    SetAll(*j, connect ? Motion::Free : Motion::Locked);
    if (connect) j->SetConnectedBody(p);
    b->SetVelocity({0, 1, 1});
    for (int i = 0; i < 50; ++i) w.Step(kStep);
    // 50 steps of 0.02 s at 1 m/s carry the body 1 m along y and z, from (0, 0, 2) to (0, 1, 3);
    // any hold would shorten that.
    EXPECT_NEAR(b->transform().Position().y, 1, 0.01f);
    EXPECT_NEAR(b->transform().Position().z, 3, 0.01f);
  }
}

TEST_F(JointFixture, TheAnchorAndFrameComeFromThePoseAtConnection) {
  // Both bodies free to move, the joint's body turned and off to one side, its anchor on a face.
  post->isKinematic = false;
  post->mass = 50;
  body->transform().SetPositionAndRotation({1, 0.5f, 3}, Quaternion::Euler(0, 30, 10));
  joint->anchor = {0, 0, -1};
  SetAll(*joint, Motion::Locked);
  joint->SetConnectedBody(post);
  const Vector3 anchorWorld = body->transform().TransformPoint({0, 0, -1});
  // The anchor is given in the body's own frame; connecting must express the same world point in
  // the post's frame.
  EXPECT_LT((joint->ConnectedAnchor() - post->transform().InverseTransformPoint(anchorWorld)).Magnitude(), 1e-5f);
  const Quaternion turnAtConnection = Turn();

  // The post is thrown and spun; the body goes with it as one piece.
  post->SetVelocity({2, 1, -1});
  post->SetAngularVelocity({0.5f, 1.5f, -0.3f});
  for (int i = 0; i < 100; ++i) world.Step(kStep);
  // Proves that the pair really travelled; without it the two checks below would also pass for
  // bodies that never moved.
  EXPECT_GT(post->transform().Position().Magnitude(), 1.5f);
  const Vector3 anchorNow = body->transform().TransformPoint({0, 0, -1});
  EXPECT_LT((post->transform().InverseTransformPoint(anchorNow) - joint->ConnectedAnchor()).Magnitude(), 0.02f);
  EXPECT_LT(Quaternion::Angle(Turn(), turnAtConnection), 1.0f);

  // Unhitched, placed elsewhere and hitched again: the new pose is the one held.
  joint->SetConnectedBody(nullptr);
  post->SetVelocity({});
  post->SetAngularVelocity({});
  body->transform().SetPositionAndRotation(post->transform().TransformPoint({0, 2, 0}), post->transform().Rotation());
  // Unhitching freed every axis, so they must be locked again before connecting.
  SetAll(*joint, Motion::Locked);
  joint->SetConnectedBody(post);
  // Only the body is spun, so the lock has to work against it to keep the relative turn.
  body->SetAngularVelocity({0, 2, 0});
  for (int i = 0; i < 50; ++i) world.Step(kStep);
  // The body sits at (0, 2, 0) in the post's frame with the same rotation, so its anchor (0, 0,
  // -1) belongs at (0, 2, -1).
  EXPECT_LT((post->transform().InverseTransformPoint(body->transform().TransformPoint({0, 0, -1})) -
             Vector3(0, 2, -1))
                .Magnitude(),
            0.02f);
  EXPECT_LT(Quaternion::Angle(Turn(), Quaternion::Identity()), 1.0f);
}

TEST_F(JointFixture, ReportsTheForceItHoldsWith) {
  body->useGravity = true;
  SetAll(*joint, Motion::Locked);
  joint->SetConnectedBody(post);
  for (int i = 0; i < 25; ++i) world.Step(kStep);
  // It holds the body's weight up, and the weight hangs right under the anchor: no torque.
  EXPECT_NEAR(joint->CurrentForce().y, 10 * 9.81f, 1.0f);
  EXPECT_NEAR(joint->CurrentForce().x, 0, 0.1f);
  EXPECT_LT(joint->CurrentTorque().Magnitude(), 0.5f);
  EXPECT_NEAR(body->transform().Position().y, 0, 0.02f);
}

TEST(ConfigurableJointTest, BreakingFreesEveryAxisAndTellsTheObjectOnce) {
  struct Case {
    const char* name;
    float breakForce, breakTorque;
    int axis;  // pushed like the axis table
    float push;
    bool breaks;
  };
  // An infinite limit rules out that kind of break, so each case tests one limit alone: 500 N
  // against 200 or 800, and 60 N*m against 20 or 100.
  for (const Case& c : std::vector<Case>{{"pulled past its force", 200, INFINITY, 2, 500, true},
                                         {"twisted past its torque", INFINITY, 20, 4, 60, true},
                                         {"pulled under its force", 800, INFINITY, 2, 500, false},
                                         {"twisted under its torque", INFINITY, 100, 4, 60, false}}) {
    SCOPED_TRACE(c.name);
    World w;
    Rigidbody* p = MakeBody(w, "Poste", {0, 0, 0}, 1);
    p->isKinematic = true;
    Rigidbody* b = MakeBody(w, "Corpo", {0, 0, 2}, 10);
    auto* j = b->gameObject().AddComponent<ConfigurableJoint>();
    auto* listener = b->gameObject().AddComponent<BreakListener>();
    SetAll(*j, Motion::Locked);
    j->breakForce = c.breakForce;
    j->breakTorque = c.breakTorque;
    j->SetConnectedBody(p);
    Vector3 dir;
    dir[c.axis % 3] = c.push;
    for (int i = 0; i < 50; ++i) {
      if (c.axis < 3)
        b->AddForce(dir);
      else
        b->AddTorque(dir);
      w.Step(kStep);
    }
    EXPECT_EQ(j->Broken(), c.breaks);
    // The push goes on after the break until the 50 steps are over, yet the message must come once
    // only.
    EXPECT_EQ(listener->breaks, c.breaks ? 1 : 0);
    EXPECT_EQ(j->ConnectedBody() == nullptr, c.breaks);
    EXPECT_EQ(j->AllFree(), c.breaks);
    if (!c.breaks) {
      EXPECT_NEAR(b->transform().Position().z, 2, 0.02f);
      continue;
    }
    if (c.axis < 3) {
      EXPECT_GT(listener->force, c.breakForce);
      EXPECT_GT(b->transform().Position().z, 3);  // gone with the pull
    } else {
      // 60 N*m on about 1.7 kg*m^2 gains some 36 rad/s each second, so 5 is passed about 0.14 s
      // after the break.
      EXPECT_GT(b->AngularVelocity().y, 5);  // spinning free
    }
  }
}

TEST_F(JointFixture, UnhitchingFreesEveryAxisAndLetsGo) {
  SetAll(*joint, Motion::Locked);
  joint->SetConnectedBody(post);
  Push(2, 100, 0.5f);
  EXPECT_NEAR(Offset().z, 0, 0.02f);
  joint->SetConnectedBody(nullptr);
  EXPECT_TRUE(joint->AllFree());
  EXPECT_EQ(joint->ConnectedBody(), nullptr);
  // Unhitching and breaking both leave no connected body and every axis free; Broken() is what
  // tells them apart.
  EXPECT_FALSE(joint->Broken());
  Push(2, 100, 0.5f);
  // 100 N on 10 kg for 0.5 s moves a free body about 1.25 m, well past the bound.
  EXPECT_GT(Offset().z, 0.5f);
  EXPECT_EQ(joint->CurrentForce(), Vector3());
}

TEST_F(JointFixture, HoldsWhileItsBodiesAreBuiltAgainAndLetsGoOfOnesThatAreGone) {
  post->isKinematic = false;
  post->mass = 20;
  SetAll(*joint, Motion::Locked);
  joint->SetConnectedBody(post);
  // Each of these builds a body anew under the joint.
  const std::vector<std::function<void()>> changes = {
      [&] { body->isKinematic = true; }, [&] { body->isKinematic = false; }, [&] { post->mass = 30; },
      [&] { body->centerOfMass = {0, 0.1f, 0}; }, [&] { joint->SetEnabled(false); }, [&] { joint->SetEnabled(true); }};
  for (std::size_t i = 0; i < changes.size(); ++i) {
    SCOPED_TRACE(i);
    changes[i]();
    // Started again in each round so that the joint has something to hold: a body left behind at
    // rest would fall back 0.2 m in 10 steps, ten times the tolerance.
    post->SetVelocity({0, 0, 1});
    for (int s = 0; s < 10; ++s) world.Step(kStep);
    // A disabled joint holds nothing, so the offset is not checked; the next change enables it and
    // the check applies again.
    if (!joint->Enabled()) continue;
    EXPECT_NEAR(Offset().Magnitude(), 0, 0.02f);
  }
  world.Destroy(&post->gameObject());
  // After this step the joint must report null for the destroyed post, and the body must then
  // coast freely: 25 steps at 1 m/s make 0.5 m.
  world.Step(kStep);
  EXPECT_EQ(joint->ConnectedBody(), nullptr);
  body->SetVelocity({1, 0, 0});
  for (int s = 0; s < 25; ++s) world.Step(kStep);
  EXPECT_NEAR(body->transform().Position().x, 0.5f, 0.02f);
}

}  // namespace
}  // namespace engine
