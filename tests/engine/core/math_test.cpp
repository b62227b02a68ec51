/*
 * Checks the engine's maths types against fixed conventions: left-handed axes, angles in degrees,
 * quaternion products that apply the right operand first, and defined results for degenerate
 * input. Most tests walk a local table of cases and put the case into the failure message through
 * a scoped trace, so a new case is usually one more row. Results that carry rounding go through
 * the tolerance helpers at the top, while results that must come back unchanged are compared with
 * EXPECT_EQ. The damping tests share one table of cases, and the gradient tests share one checking
 * function. The static assertions need no run: a broken axis or default value stops the build.
 */
#include "engine/core/math.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace engine {
namespace {

// Accepts any type that has a stream operator, so vectors, quaternions, colours and points all
// print through it in traces and failure messages.
std::string Str(const auto& value) {
  std::ostringstream os;
  os << value;
  return os.str();
}

::testing::AssertionResult Near(const Vector3& actual, const Vector3& expected, float tolerance = 1e-5f) {
  // A NaN distance compares false with the tolerance, so a poisoned vector fails here rather than
  // slipping through. The tolerance is an absolute distance, so expected values with large
  // components need a wider one.
  if (Vector3::Distance(actual, expected) <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << Str(actual) << " is not within " << tolerance << " of " << Str(expected);
}

// Same rotation (q and -q alike), within a hundredth of a degree unless told otherwise.
::testing::AssertionResult SameRotation(const Quaternion& actual, const Quaternion& expected, float degrees = 1e-2f) {
  // Comparing the angle instead of the components lets q and -q match. The test is written as
  // "angle <= degrees", so a NaN angle falls through to the failure.
  const float angle = Quaternion::Angle(actual, expected);
  if (angle <= degrees) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << Str(actual) << " is " << angle << " degrees from " << Str(expected);
}

bool Finite(const Quaternion& q) {
  return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}
bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Flipping all four signs gives a different quaternion for the same rotation, which the
// interpolation and angle tests use to provoke the long way round.
Quaternion Negated(const Quaternion& q) { return {-q.x, -q.y, -q.z, -q.w}; }

// ---- Space and rotation conventions ----

static_assert(Vector3::Cross(Vector3::Right(), Vector3::Up()) == Vector3::Forward());
// The three cross products follow the cycle right, up, forward. Swapping the operands of a cross
// product flips its sign, so a change of axis direction or operand order breaks at least one of
// them at compile time.
static_assert(Vector3::Cross(Vector3::Up(), Vector3::Forward()) == Vector3::Right());
static_assert(Vector3::Cross(Vector3::Forward(), Vector3::Right()) == Vector3::Up());
// A default-built quaternion has to be a valid rotation, not four zeros; the `{}` passed to
// RotateTowards further down relies on this.
static_assert(Quaternion() == Quaternion::Identity());
static_assert(Color() == Color::Clear(), "a default colour is fully transparent black");
// Leaving out alpha means opaque, whereas leaving out every component means fully transparent.
static_assert(Color(0.2f, 0.4f, 0.6f).a == 1.0f);

// Every build type keeps its asserts (the build strips NDEBUG): an index past z stops the program
// instead of reading z.
TEST(Vector3DeathTest, AnIndexPastZStopsTheProgram) {
  Vector3 v{1, 2, 3};
  // The volatile read hides the value 3 from the compiler, so the bad index is met at run time and
  // not diagnosed or folded away during the build.
  volatile int past = 3;
  // The statement runs in a child process, and the pattern is matched against what that process
  // writes to stderr. Rewording the assert condition inside operator[] therefore breaks this test
  // too.
  EXPECT_DEATH((void)v[past], "i >= 0 && i < 3");
}

TEST(QuaternionTest, RotatesAxesTheLeftHandedWay) {
  struct Case {
    const char* name;
    Quaternion rotation;
    Vector3 input;
    Vector3 expected;
  };
  // Each row turns one axis by a quarter or half turn, so a wrong sign shows up as the opposite
  // axis. The axis of length 5 must act like a unit axis, and turning 90 about down must equal
  // turning -90 about up.
  const std::vector<Case> cases = {
      {"yaw 90 turns forward to the right", Quaternion::Euler(0, 90, 0), Vector3::Forward(), Vector3::Right()},
      {"yaw 90 turns right to the back", Quaternion::Euler(0, 90, 0), Vector3::Right(), Vector3::Back()},
      {"yaw -90 turns forward to the left", Quaternion::Euler(0, -90, 0), Vector3::Forward(), Vector3::Left()},
      {"yaw 180 turns forward to the back", Quaternion::Euler(0, 180, 0), Vector3::Forward(), Vector3::Back()},
      {"pitch 90 puts the nose down", Quaternion::Euler(90, 0, 0), Vector3::Forward(), Vector3::Down()},
      {"pitch 90 tips up to forward", Quaternion::Euler(90, 0, 0), Vector3::Up(), Vector3::Forward()},
      {"roll 90 lifts right to up", Quaternion::Euler(0, 0, 90), Vector3::Right(), Vector3::Up()},
      {"angle-axis about up", Quaternion::AngleAxis(90, Vector3::Up()), Vector3::Forward(), Vector3::Right()},
      {"angle-axis about an unnormalised axis", Quaternion::AngleAxis(90, Vector3(0, 5, 0)), Vector3::Forward(),
       Vector3::Right()},
      {"angle-axis about down", Quaternion::AngleAxis(90, Vector3::Down()), Vector3::Forward(), Vector3::Left()},
      {"identity", Quaternion::Identity(), Vector3(1, 2, 3), Vector3(1, 2, 3)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(Near(c.rotation * c.input, c.expected));
  }
  // A rotation keeps length: a vector of length 4 must still have length 4 after turning about all
  // three axes at once.
  EXPECT_NEAR((Quaternion::Euler(33, -71, 12) * Vector3(0, 0, 4)).Magnitude(), 4.0f, 1e-5f);
}

TEST(QuaternionTest, EulerAppliesZThenXThenY) {
  // The rows with two 90 degree angles separate the possible orders most clearly; the others cover
  // negative angles, angles past 180 and pitch beyond 90.
  const std::vector<Vector3> angles = {
      {0, 0, 0}, {90, 90, 0}, {0, 90, 90}, {90, 0, 90}, {10, 20, 30}, {-45, 170, 300}, {123, -17, 88},
  };
  const std::vector<Vector3> probes = {Vector3::Right(), Vector3::Up(), Vector3::Forward(), Vector3(1, -2, 0.5f)};
  for (const Vector3& a : angles) {
    SCOPED_TRACE(Str(a));
    const Quaternion qx = Quaternion::AngleAxis(a.x, Vector3::Right());
    const Quaternion qy = Quaternion::AngleAxis(a.y, Vector3::Up());
    const Quaternion qz = Quaternion::AngleAxis(a.z, Vector3::Forward());
    const Quaternion q = Quaternion::Euler(a);
    // Reads right to left: roll about forward first, then pitch about right, then yaw about up.
    // The four comparisons below are per component, so the sign of the quaternion has to match as
    // well, not just the rotation.
    const Quaternion product = qy * qx * qz;
    EXPECT_NEAR(q.x, product.x, 1e-6f);
    EXPECT_NEAR(q.y, product.y, 1e-6f);
    EXPECT_NEAR(q.z, product.z, 1e-6f);
    EXPECT_NEAR(q.w, product.w, 1e-6f);
    // Rotating by the combined quaternion must equal rotating three times in a row, which ties the
    // quaternion product to the quaternion-vector product.
    for (const Vector3& p : probes) EXPECT_TRUE(Near(q * p, qy * (qx * (qz * p))));
  }
  // Spelled out for two cases where any other order gives a different answer.
  EXPECT_TRUE(Near(Quaternion::Euler(90, 90, 0) * Vector3::Forward(), Vector3::Down()));
  // Roll 90 takes up to left, then yaw 90 takes left to forward. With yaw first, up would stay put
  // and the roll would leave it pointing left.
  EXPECT_TRUE(Near(Quaternion::Euler(0, 90, 90) * Vector3::Up(), Vector3::Forward()));
}

TEST(QuaternionTest, ProductAppliesRightOperandFirst) {
  const Quaternion yaw = Quaternion::Euler(0, 90, 0);
  const Quaternion pitch = Quaternion::Euler(90, 0, 0);
  // Pitch acts first and turns forward to down; yaw about up then leaves down where it is.
  EXPECT_TRUE(Near((yaw * pitch) * Vector3::Forward(), Vector3::Down()));
  // Here yaw acts first and turns forward to right; pitch about the right axis then changes
  // nothing.
  EXPECT_TRUE(Near((pitch * yaw) * Vector3::Forward(), Vector3::Right()));
}

TEST(QuaternionTest, EulerAnglesRoundTripInsideTheCanonicalRange) {
  struct Case {
    Vector3 in;
    Vector3 expected;  // in [0, 360)
  };
  // The same angles come back only while pitch stays strictly between -90 and 90, apart from whole
  // turns: -30 returns as 330, 400 as 40 and -720 as 0. Rows with a pitch outside that range
  // belong in the next test.
  const std::vector<Case> cases = {
      {{0, 0, 0}, {0, 0, 0}},
      {{30, 0, 0}, {30, 0, 0}},
      {{0, 45, 0}, {0, 45, 0}},
      {{0, 0, 60}, {0, 0, 60}},
      {{10, 20, 30}, {10, 20, 30}},
      {{-30, 200, -100}, {330, 200, 260}},
      {{0, -90, 0}, {0, 270, 0}},
      {{0, 180, 0}, {0, 180, 0}},
      {{0, 0, 180}, {0, 0, 180}},
      {{89, 10, 20}, {89, 10, 20}},
      {{-89.9f, 300, 5}, {270.1f, 300, 5}},
      {{45, 400, -720}, {45, 40, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Str(c.in));
    const Vector3 out = Quaternion::Euler(c.in).EulerAngles();
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(out[i], 0.0f);
      EXPECT_LT(out[i], 360.0f);
      // The difference is taken around the circle, so 359.9999 counts as close to an expected 0.
      // The two range checks above still insist on a value from 0 up to but not including 360.
      EXPECT_NEAR(Mathf::DeltaAngle(out[i], c.expected[i]), 0.0f, 1e-3f) << "component " << i << " " << Str(out);
    }
  }
}

TEST(QuaternionTest, EulerAnglesOutsideTheRangeAndAtTheLockGiveTheSameRotation) {
  // Pitch 120 can't come back as 120, since 60 with yaw and roll both turned by 180 is the same
  // rotation. The tiny negative angles test the wrap: 360 - 0.00001 rounds to exactly 360 in a
  // float, which is outside the allowed range.
  const std::vector<Vector3> angles = {
      {120, 0, 0}, {180, 0, 0}, {200, 30, 40}, {90, 0, 0}, {90, 30, 10}, {-90, 0, 45}, {270, 15, 15},
      {89.999f, 12, 34}, {0, -0.00001f, 0}, {0, 359.99999f, 0}, {-0.00001f, 0, -0.00001f},
  };
  for (const Vector3& a : angles) {
    SCOPED_TRACE(Str(a));
    const Quaternion q = Quaternion::Euler(a);
    const Vector3 out = q.EulerAngles();
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(out[i], 0.0f);
      EXPECT_LT(out[i], 360.0f);
    }
    // Pitch is reported in [0, 90] or [270, 360), the wrapped form of -90 to 90.
    EXPECT_TRUE(out.x <= 90.0f || out.x >= 270.0f) << Str(out);
    EXPECT_TRUE(SameRotation(Quaternion::Euler(out), q));
  }
  // At pitch 90 the roll axis has turned onto down, so rolling by 10 only undoes 10 degrees of
  // yaw. The two can't be told apart, so roll is reported as exactly 0 and yaw takes the whole 30
  // - 10 = 20.
  EXPECT_EQ(Quaternion::Euler(90, 30, 10).EulerAngles().z, 0.0f);
  EXPECT_NEAR(Quaternion::Euler(90, 30, 10).EulerAngles().y, 20.0f, 1e-3f);  // locked: only y - z is left
}

// A zeroed record or a default-built struct from another system must not poison the scene with NaN.
TEST(QuaternionTest, ZeroAndBrokenQuaternionsReadAsIdentity) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* name;
    Quaternion q;
  };
  // The rows cover lengths that are zero, too small to divide by reliably, and not finite. A row
  // belongs here only if its quaternion is meant to act as identity; one that is merely not of
  // unit length is normalised instead.
  const std::vector<Case> cases = {
      {"all zero", {0, 0, 0, 0}},
      {"negative zero", {-0.0f, 0, -0.0f, 0}},
      {"tiny", {1e-20f, 0, 0, 1e-21f}},
      {"below the threshold", {0, 0, 0, 1e-7f}},
      {"NaN", {nan, 0, 0, 1}},
      {"infinite", {Mathf::Infinity, 0, 0, 1}},
  };
  const Quaternion other = Quaternion::Euler(10, 20, 30);
  const Vector3 v(1, 2, 3);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Quaternion q = c.q;
    EXPECT_EQ(q.Normalized(), Quaternion::Identity());
    EXPECT_EQ(Quaternion::Normalize(q), Quaternion::Identity());
    // Exact comparison: identity must hand the vector back untouched, not just close to it. The
    // products with `other` below ask the same on both sides.
    EXPECT_EQ(q * v, v);
    EXPECT_EQ(q * other, other);
    EXPECT_EQ(other * q, other);
    EXPECT_EQ(q * q, Quaternion::Identity());
    EXPECT_EQ(Quaternion::Inverse(q), Quaternion::Identity());
    EXPECT_EQ(q.EulerAngles(), Vector3::Zero());
    EXPECT_EQ(Quaternion::Angle(q, Quaternion::Identity()), 0.0f);
    EXPECT_NEAR(Quaternion::Angle(q, other), Quaternion::Angle(Quaternion::Identity(), other), 1e-4f);
    // Starts at a value the call can't validly produce, so a ToAngleAxis that returns early
    // without writing the angle is caught.
    float angle = -1;
    Vector3 axis;
    q.ToAngleAxis(angle, axis);
    EXPECT_EQ(angle, 0.0f);
    // With an angle of 0 every axis describes the same rotation, so only finiteness is required.
    EXPECT_TRUE(Finite(axis));
    for (float t : {0.0f, 0.5f, 1.0f}) {
      EXPECT_TRUE(Finite(Quaternion::Slerp(q, other, t)));
      EXPECT_TRUE(Finite(Quaternion::Lerp(q, other, t)));
      // Being finite is not enough: the path from a broken start must be the same path as from
      // identity.
      EXPECT_TRUE(SameRotation(Quaternion::Slerp(q, other, t), Quaternion::Slerp(Quaternion::Identity(), other, t)));
    }
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(other, q, 1), Quaternion::Identity()));
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(q, other, 5), Quaternion::RotateTowards({}, other, 5)));
    // Two rotations are never more than 180 degrees apart, so a step of 1000 has to land on the
    // target, which reads as identity here.
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(other, q, 1000), Quaternion::Identity()));
  }
  // The other constructors of a rotation from degenerate input.
  EXPECT_EQ(Quaternion::AngleAxis(90, Vector3::Zero()), Quaternion::Identity());
  // A direction of zero length has no heading to face, so the result is identity rather than a
  // division by zero.
  EXPECT_EQ(Quaternion::LookRotation(Vector3::Zero()), Quaternion::Identity());
  EXPECT_EQ(Quaternion::FromToRotation(Vector3::Zero(), Vector3::Up()), Quaternion::Identity());
  EXPECT_EQ(Quaternion::FromToRotation(Vector3::Up(), Vector3::Zero()), Quaternion::Identity());
}

TEST(QuaternionTest, NearUnitQuaternionsAreKeptBitForBitAndOthersNormalised) {
  const Quaternion stored = Quaternion::Euler(12, 34, 56);
  // Normalising a value that is already close to unit length must return it as it is. If each pass
  // adjusted the last bits, a stored rotation would change just by being used.
  EXPECT_EQ(stored.Normalized(), stored);
  EXPECT_EQ(stored * Quaternion::Identity(), stored);

  // Doubling every component gives a quaternion of length 2 that stands for the same rotation.
  const Quaternion doubled(stored.x * 2, stored.y * 2, stored.z * 2, stored.w * 2);
  const Quaternion n = doubled.Normalized();
  EXPECT_NEAR(Quaternion::Dot(n, n), 1.0f, 1e-6f);
  EXPECT_TRUE(Near(doubled * Vector3(0, 0, 3), stored * Vector3(0, 0, 3)));  // rotates, does not scale
}

TEST(QuaternionTest, InverseUndoesTheRotation) {
  // The last quaternion has a squared length of 0.01 + 0.04 + 0.09 + 0.16 = 0.3. Flipping the
  // signs of x, y and z alone inverts only a unit quaternion, so this row fails if the length is
  // ignored.
  const std::vector<Quaternion> rotations = {
      Quaternion::Identity(), Quaternion::Euler(0, 90, 0), Quaternion::Euler(10, 20, 30),
      Quaternion::Euler(-170, 45, 260), Quaternion(0.1f, 0.2f, 0.3f, 0.4f),  // not unit length
  };
  const Vector3 v(3, -1, 2);
  for (const Quaternion& q : rotations) {
    SCOPED_TRACE(Str(q));
    EXPECT_TRUE(Near(Quaternion::Inverse(q) * (q * v), v));
    // The inverse has to work from both sides, so it is applied before the rotation as well as
    // after it.
    EXPECT_TRUE(Near(q * (Quaternion::Inverse(q) * v), v));
    EXPECT_TRUE(SameRotation(q * Quaternion::Inverse(q), Quaternion::Identity()));
  }
}

TEST(QuaternionTest, LookRotationPointsForwardWithUpKeptUp) {
  struct Case {
    Vector3 forward;
    Vector3 up;
  };
  // Directions and ups of other lengths than 1 are allowed. The last row is only about 0.006
  // degrees away from up, close enough to strain the cross product but still with a definite right
  // axis.
  const std::vector<Case> cases = {
      {Vector3::Forward(), Vector3::Up()}, {Vector3::Right(), Vector3::Up()},  {Vector3::Back(), Vector3::Up()},
      {Vector3(1, 2, 3), Vector3::Up()},   {Vector3(0, 0, 5), Vector3::Up()}, {Vector3(-2, -1, 0.5f), Vector3(0, 3, 0)},
      {Vector3::Forward(), Vector3::Right()}, {Vector3(0, 1, 1e-4f), Vector3::Up()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Str(c.forward) + " up " + Str(c.up));
    const Quaternion q = Quaternion::LookRotation(c.forward, c.up);
    EXPECT_TRUE(Near(q * Vector3::Forward(), c.forward.Normalized()));
    const Vector3 up = q * Vector3::Up();
    // The resulting up is the requested one tilted until it is at right angles to forward, so it
    // is checked for that and for pointing to the same side, not for equality.
    EXPECT_NEAR(Vector3::Dot(up, c.forward.Normalized()), 0.0f, 1e-5f);
    EXPECT_GT(Vector3::Dot(up, c.up), 0.0f) << "up flipped: " << Str(up);
    // The right axis stays at right angles to the requested up: no roll.
    EXPECT_NEAR(Vector3::Dot(q * Vector3::Right(), c.up.Normalized()), 0.0f, 1e-5f);
  }
  EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::Forward()), Quaternion::Identity()));
  EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::Right()), Quaternion::Euler(0, 90, 0)));
  EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::Back()), Quaternion::Euler(0, 180, 0)));
  // Asking for right as the up direction while facing forward is a pure roll: roll 90 lifts right
  // to up, so roll -90 brings up over to right.
  EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::Forward(), Vector3::Right()), Quaternion::Euler(0, 0, -90)));
}

// When forward is parallel to up their cross product is zero and there is no right axis to derive.
// Only the facing direction is checked; the roll about it is left open.
TEST(QuaternionTest, LookRotationAlongUpStillFacesForward) {
  for (const Vector3& f : {Vector3::Up(), Vector3::Down(), Vector3(0, 3, 0)}) {
    SCOPED_TRACE(Str(f));
    const Quaternion q = Quaternion::LookRotation(f, Vector3::Up());
    EXPECT_TRUE(Finite(q));
    EXPECT_TRUE(Near(q * Vector3::Forward(), f.Normalized()));
  }
}

TEST(QuaternionTest, FromToRotationTurnsFromOntoTo) {
  struct Case {
    Vector3 from;
    Vector3 to;
  };
  // Opposite vectors have a zero cross product, and any axis at right angles to them gives a valid
  // half turn. The checks accept whichever axis is chosen. Equal vectors must give no rotation at
  // all.
  const std::vector<Case> cases = {
      {Vector3::Forward(), Vector3::Right()}, {Vector3::Up(), Vector3(1, 1, 0)}, {Vector3(1, 2, 3), Vector3(-3, 0.5f, 2)},
      {Vector3::Forward(), Vector3::Forward()}, {Vector3::Forward(), Vector3::Back()}, {Vector3::Up(), Vector3::Down()},
      {Vector3(1, 2, 3), Vector3(-1, -2, -3)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Str(c.from) + " -> " + Str(c.to));
    const Quaternion q = Quaternion::FromToRotation(c.from, c.to);
    EXPECT_TRUE(Near(q * c.from.Normalized(), c.to.Normalized()));
    // The rotation may be no larger than the angle between the vectors. An extra twist about `to`
    // would still pass the check above but would make this angle bigger.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), q), Vector3::Angle(c.from, c.to), 1e-2f);
  }
  EXPECT_TRUE(SameRotation(Quaternion::FromToRotation(Vector3::Forward(), Vector3::Right()), Quaternion::Euler(0, 90, 0)));
}

TEST(QuaternionTest, SlerpAndLerpHitTheEndpointsAndTakeTheShortWay) {
  struct Case {
    const char* name;
    Quaternion a;
    Quaternion b;
  };
  // Yaw 60 and the negated yaw 100 are 40 degrees apart as rotations, but blending their raw
  // components would go round by 320. Identity to yaw 270 must likewise travel 90 degrees
  // backwards.
  const std::vector<Case> cases = {
      {"quarter yaw", Quaternion::Identity(), Quaternion::Euler(0, 90, 0)},
      {"general", Quaternion::Euler(10, 20, 30), Quaternion::Euler(-40, 170, 5)},
      {"opposite signs of one rotation", Quaternion::Euler(0, 60, 0), Negated(Quaternion::Euler(0, 100, 0))},
      {"nearly equal", Quaternion::Euler(0, 10, 0), Quaternion::Euler(0, 10.01f, 0)},
      {"the long way is 270", Quaternion::Identity(), Quaternion::Euler(0, 270, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const float total = Quaternion::Angle(c.a, c.b);
    EXPECT_LE(total, 180.0f);
    // Taking both addresses in one list works only while Slerp and Lerp share one signature and
    // neither is overloaded.
    for (auto* interpolate : {&Quaternion::Slerp, &Quaternion::Lerp}) {
      EXPECT_TRUE(SameRotation(interpolate(c.a, c.b, 0), c.a));
      EXPECT_TRUE(SameRotation(interpolate(c.a, c.b, 1), c.b));
      EXPECT_TRUE(SameRotation(interpolate(c.a, c.b, -1), c.a)) << "t is clamped";
      EXPECT_TRUE(SameRotation(interpolate(c.a, c.b, 2), c.b)) << "t is clamped";
      const Quaternion mid = interpolate(c.a, c.b, 0.5f);
      // Halfway is a fair check for both functions, since a normalised linear blend is symmetric
      // about its middle. A quarter of the way is not: over a 90 degree turn such a blend reaches
      // about 21.6 degrees instead of 22.5, so that check is for Slerp alone.
      EXPECT_NEAR(Quaternion::Angle(c.a, mid), total / 2, 1e-2f);
      EXPECT_NEAR(Quaternion::Angle(mid, c.b), total / 2, 1e-2f);
    }
    // Slerp moves at an even rate; a quarter of the way is a quarter of the angle.
    EXPECT_NEAR(Quaternion::Angle(c.a, Quaternion::Slerp(c.a, c.b, 0.25f)), total / 4, 1e-2f);
  }
}

TEST(QuaternionTest, RotateTowardsStepsWithoutPassingTheTarget) {
  const Quaternion from = Quaternion::Identity();
  const Quaternion to = Quaternion::Euler(0, 90, 0);
  EXPECT_NEAR(Quaternion::Angle(from, Quaternion::RotateTowards(from, to, 30)), 30.0f, 1e-3f);
  EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(from, to, 90), to));
  EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(from, to, 500), to));
  // Already at the target, the remaining angle is 0, so the step must not be divided by it.
  EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(to, to, 5), to));
  // A negative step moves away from the target: from yaw 0 back to yaw -10, which is 100 degrees
  // from yaw 90.
  EXPECT_NEAR(Quaternion::Angle(to, Quaternion::RotateTowards(from, to, -10)), 100.0f, 1e-3f);
}

TEST(QuaternionTest, AngleBetweenRotations) {
  EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::Euler(0, 90, 0)), 90.0f, 1e-4f);
  // Yaw 270 is also yaw -90, and the angle reported is the smaller of the two ways round.
  EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::Euler(0, 270, 0)), 90.0f, 1e-3f);
  EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(0, 0, 180), Quaternion::Identity()), 180.0f, 1e-3f);
  const Quaternion q = Quaternion::Euler(10, 20, 30);
  EXPECT_NEAR(Quaternion::Angle(q, Negated(q)), 0.0f, 1e-4f);  // q and -q are one rotation
  // The cosine of half of 0.01 degrees is about 4e-9 below 1, which a float rounds to 1. An angle
  // taken from the dot product alone would come out as 0.
  EXPECT_NEAR(Quaternion::Angle(q, q * Quaternion::Euler(0, 0.01f, 0)), 0.01f, 1e-3f);  // small angles are not lost
}

TEST(QuaternionTest, ToAngleAxisInvertsAngleAxis) {
  float angle = 0;
  Vector3 axis;
  Quaternion::AngleAxis(70, Vector3(0, -2, 0)).ToAngleAxis(angle, axis);
  EXPECT_NEAR(angle, 70.0f, 1e-3f);
  EXPECT_TRUE(Near(axis, Vector3::Down()));
  // 300 degrees about up is the same rotation as 60 about down, so both the angle and the axis
  // change.
  Quaternion::AngleAxis(300, Vector3::Up()).ToAngleAxis(angle, axis);
  EXPECT_NEAR(angle, 60.0f, 1e-3f);  // the short way round
  EXPECT_TRUE(Near(axis, Vector3::Down()));
}

// ---- Vector3 ----

TEST(Vector3Test, AngleAndSignedAngleFollowTheRotationSense) {
  struct Case {
    Vector3 from;
    Vector3 to;
    Vector3 axis;
    float signedAngle;
  };
  // The axis decides only the sign. From forward to (0.5, 3, 1) the full angle has cosine 1 /
  // sqrt(10.25), or 71.8 degrees, while flattening onto the ground plane first would give 26.6. A
  // zero vector has no direction and gives 0.
  const std::vector<Case> cases = {
      {Vector3::Forward(), Vector3::Right(), Vector3::Up(), 90},
      {Vector3::Forward(), Vector3::Left(), Vector3::Up(), -90},
      {Vector3::Forward(), Vector3::Right(), Vector3::Down(), -90},
      {Vector3::Right(), Vector3::Forward(), Vector3::Up(), -90},
      {Vector3::Forward(), Vector3::Up(), Vector3::Right(), -90},
      {Vector3::Up(), Vector3::Forward(), Vector3::Right(), 90},
      {Vector3(0, 0, 2), Vector3(3, 0, 3), Vector3::Up(), 45},
      {Vector3::Forward(), Vector3(0.5f, 3, 1), Vector3::Up(), 71.7992f},  // off the plane: the full angle, signed
      {Vector3::Forward(), Vector3(-0.5f, 3, 1), Vector3::Up(), -71.7992f},
      {Vector3::Forward(), Vector3::Forward(), Vector3::Up(), 0},
      {Vector3::Zero(), Vector3::Right(), Vector3::Up(), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Str(c.from) + " -> " + Str(c.to) + " about " + Str(c.axis));
    const float signedAngle = Vector3::SignedAngle(c.from, c.to, c.axis);
    EXPECT_NEAR(signedAngle, c.signedAngle, 1e-3f);
    EXPECT_NEAR(Vector3::Angle(c.from, c.to), std::fabs(signedAngle), 1e-4f);
  }
  EXPECT_NEAR(Vector3::Angle(Vector3::Forward(), Vector3::Back()), 180.0f, 1e-4f);
  // A thousandth of a radian is 0.0573 degrees. Its cosine is only about 5e-7 below 1, some eight
  // float steps, so an angle computed from the cosine alone would miss this tolerance.
  EXPECT_NEAR(Vector3::Angle(Vector3::Forward(), Vector3(1e-3f, 0, 1)), 0.0572958f, 1e-5f);  // not rounded to 0
  // The sign agrees with AngleAxis about the same axis.
  const Vector3 from(1, 0, 2), to(-1, 0, 0.5f);
  // Both vectors lie in the ground plane, so a turn about up can carry one exactly onto the other.
  // They are at right angles, and the turn runs from right to left, so the angle is -90.
  const float a = Vector3::SignedAngle(from, to, Vector3::Up());
  EXPECT_TRUE(Near(Quaternion::AngleAxis(a, Vector3::Up()) * from.Normalized(), to.Normalized()));
}

TEST(Vector3Test, NormalizedKeepsZeroZero) {
  EXPECT_EQ(Vector3::Zero().Normalized(), Vector3::Zero());
  // A vector this short counts as zero instead of being blown up to unit length, where its
  // direction would be mostly rounding error. Callers must be ready for a zero result.
  EXPECT_EQ(Vector3(1e-8f, 0, 0).Normalized(), Vector3::Zero());
  EXPECT_TRUE(Near(Vector3(0, 3, 4).Normalized(), Vector3(0, 0.6f, 0.8f)));
  EXPECT_EQ(Vector2().Normalized(), Vector2::Zero());
}

TEST(Vector3Test, LengthAndPlaneHelpers) {
  // Length 5 is cut to 2 by scaling with 0.4, which keeps the direction. A limit above the length,
  // as on the next line, returns the vector unchanged.
  EXPECT_TRUE(Near(Vector3::ClampMagnitude(Vector3(0, 3, 4), 2), Vector3(0, 1.2f, 1.6f)));
  EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0, 3, 4), 6), Vector3(0, 3, 4));
  // The normal need not have unit length: 10 / 25 of (0, 5, 0) is (0, 2, 0), which is what gets
  // removed. A zero normal defines no plane, so nothing is removed.
  EXPECT_TRUE(Near(Vector3::ProjectOnPlane(Vector3(1, 2, 3), Vector3(0, 5, 0)), Vector3(1, 0, 3)));
  EXPECT_EQ(Vector3::ProjectOnPlane(Vector3(1, 2, 3), Vector3::Zero()), Vector3(1, 2, 3));
  EXPECT_TRUE(Near(Vector3::MoveTowards(Vector3::Zero(), Vector3(0, 0, 10), 4), Vector3(0, 0, 4)));
  // A step of 11 over a distance of 10 stops exactly on the target.
  EXPECT_EQ(Vector3::MoveTowards(Vector3::Zero(), Vector3(0, 0, 10), 11), Vector3(0, 0, 10));
  EXPECT_EQ(Vector3::Lerp(Vector3::Zero(), Vector3(2, 4, 6), 1.5f), Vector3(2, 4, 6));
  EXPECT_EQ(Vector3::LerpUnclamped(Vector3::Zero(), Vector3(2, 4, 6), 1.5f), Vector3(3, 6, 9));
  EXPECT_EQ(Vector3::Scale(Vector3(1, 2, 3), Vector3(2, 0, -1)), Vector3(2, 0, -3));
  Vector3 v(1, 2, 3);
  // The index operator returns a reference that can be written through; index 1 is y.
  v[1] = 7;
  EXPECT_EQ(v, Vector3(1, 7, 3));
  EXPECT_EQ(2.0f * v, v * 2.0f);
}

// ---- SmoothDamp ----

struct DampCase {
  const char* name;
  float from;
  float to;
  float smoothTime;
  float maxSpeed;
  float deltaTime;
  float startSpeed = 0;  // towards the target
};

// An infinite maxSpeed means no cap. The long-frame row uses frames ten times the smoothing time,
// and at 50 units a second the fast row would cross its single unit in 0.02 seconds, about one
// frame. Start and target must differ in each row, since both tests derive a direction from them.
const std::vector<DampCase> kDampCases = {
    {"rising at 60 fps", 0, 10, 0.3f, Mathf::Infinity, 1.0f / 60},
    {"falling at 60 fps", 5, -3, 0.2f, Mathf::Infinity, 1.0f / 60},
    {"frames longer than the smoothing", 0, 1, 0.05f, Mathf::Infinity, 0.5f},
    {"speed capped", 0, 100, 0.5f, 20, 1.0f / 30},
    {"zero smooth time", 2, 8, 0, Mathf::Infinity, 1.0f / 60},
    {"arriving fast", 0, 1, 0.3f, Mathf::Infinity, 1.0f / 60, 50},
    {"arriving fast in long frames", 4, 0, 0.3f, Mathf::Infinity, 0.2f, 30},
};

TEST(SmoothDampTest, FloatReachesTheTargetWithoutOvershoot) {
  for (const DampCase& c : kDampCases) {
    SCOPED_TRACE(c.name);
    float value = c.from;
    // Multiplying by the direction lets one inequality serve rising and falling cases. Going from
    // 5 to -3 the direction is -1, so a value of -2.9 gives -0.1, still short of the target, and
    // -3.1 gives a positive overshoot.
    const float direction = Mathf::Sign(c.to - c.from);
    float velocity = c.startSpeed * direction;
    float elapsed = 0;
    float previous = value;
    // Generous: ten smoothing times, or the distance at the capped speed, plus a second.
    const float runFor = 10 * c.smoothTime + (c.maxSpeed < Mathf::Infinity ? Mathf::Abs(c.to - c.from) / c.maxSpeed : 0) + 1;
    // For the capped row the time is 10 * 0.5 + 100 / 20 + 1 = 11 seconds; with zero smoothing
    // time it is just the extra second.
    while (elapsed < runFor) {
      // The velocity is updated in place and carries the motion from one frame to the next, so it
      // is set once before the loop and never reset inside it.
      value = Mathf::SmoothDamp(value, c.to, velocity, c.smoothTime, c.maxSpeed, c.deltaTime);
      elapsed += c.deltaTime;
      // ASSERT leaves the whole test at the first bad frame, so one fault doesn't produce hundreds
      // of messages. It also means the cases after it don't run.
      ASSERT_LE((value - c.to) * direction, 0.0f) << "overshot at " << elapsed << "s: " << value;
      ASSERT_GE((value - previous) * direction, 0.0f) << "went back at " << elapsed << "s";
      if (c.maxSpeed < Mathf::Infinity) {
        // Speed is measured from the distance really covered in the frame, not from the velocity
        // variable; the extra 0.1 percent absorbs rounding.
        ASSERT_LE(Mathf::Abs(value - previous) / c.deltaTime, c.maxSpeed * 1.001f);
      }
      previous = value;
    }
    EXPECT_NEAR(value, c.to, 1e-3f);
  }
}

TEST(SmoothDampTest, VectorReachesTheTargetWithoutOvershoot) {
  for (const DampCase& c : kDampCases) {
    SCOPED_TRACE(c.name);
    // The components start and end at different values with different signs, so an implementation
    // that mixes up axes can't pass by symmetry.
    const Vector3 start(c.from, -c.from, 0.5f * c.from);
    const Vector3 target(c.to, 2 * c.to, -c.to);
    const Vector3 direction = (target - start).Normalized();
    Vector3 value = start;
    Vector3 velocity = direction * c.startSpeed;
    float elapsed = 0;
    const float distance = Vector3::Distance(start, target);
    const float runFor = 10 * c.smoothTime + (c.maxSpeed < Mathf::Infinity ? distance / c.maxSpeed : 0) + 1;
    while (elapsed < runFor) {
      const Vector3 previous = value;
      value = Vector3::SmoothDamp(value, target, velocity, c.smoothTime, c.maxSpeed, c.deltaTime);
      elapsed += c.deltaTime;
      // Overshoot is measured along the straight line from start to target. The small allowance is
      // for rounding in the normalised direction and the dot product.
      ASSERT_LE(Vector3::Dot(value - target, direction), 1e-4f) << "overshot at " << elapsed << "s: " << Str(value);
      if (c.maxSpeed < Mathf::Infinity) {
        // The cap applies to the length of the movement, not to each axis on its own.
        ASSERT_LE(Vector3::Distance(value, previous) / c.deltaTime, c.maxSpeed * 1.001f);
      }
    }
    EXPECT_TRUE(Near(value, target, 1e-3f));
  }
}

TEST(SmoothDampTest, NoTimeMeansNoChange) {
  float velocity = 3;
  // With a deltaTime of 0 the current value comes back and the velocity stays at 3. Working out a
  // speed as distance over time would be 0 / 0 here and leave NaN in the velocity.
  EXPECT_EQ(Mathf::SmoothDamp(1, 5, velocity, 0.3f, Mathf::Infinity, 0), 1.0f);
  EXPECT_EQ(velocity, 3.0f);
  Vector3 v(1, 0, 0);
  EXPECT_EQ(Vector3::SmoothDamp(Vector3::Zero(), Vector3::One(), v, 0.3f, 0), Vector3::Zero());
  EXPECT_EQ(v, Vector3(1, 0, 0));
}

// ---- Mathf ----

TEST(MathfTest, RoundHalfToEven) {
  struct Case {
    float in;
    float out;
  };
  // Ties go to the even neighbour: 2.5 to 2 but 3.5 to 4. Two rows defeat adding 0.5 and flooring:
  // 0.49999997 + 0.5 rounds to 1 in a float, and 8388609 + 0.5 rounds to 8388610, although floats
  // of that size are already whole.
  const std::vector<Case> cases = {
      {0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {3.5f, 4}, {-0.5f, 0}, {-1.5f, -2}, {-2.5f, -2},
      {0.49999997f, 0}, {0.50000006f, 1}, {2.4f, 2}, {2.6f, 3}, {-2.6f, -3}, {0, 0}, {8388609.0f, 8388609.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(Mathf::Round(c.in), c.out);
    EXPECT_EQ(Mathf::RoundToInt(c.in), static_cast<int>(c.out));
  }
}

TEST(MathfTest, IntConversionsFloorCeilAndSaturate) {
  EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
  EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
  EXPECT_EQ(Mathf::FloorToInt(2.999f), 2);
  EXPECT_EQ(Mathf::CeilToInt(2.001f), 3);
  // Converting a float outside the range of int is undefined in C++, so values too large or too
  // small stop at the limits of int and NaN becomes 0.
  EXPECT_EQ(Mathf::RoundToInt(1e20f), std::numeric_limits<int>::max());
  EXPECT_EQ(Mathf::FloorToInt(-Mathf::Infinity), std::numeric_limits<int>::min());
  EXPECT_EQ(Mathf::CeilToInt(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(MathfTest, PingPongAndRepeat) {
  struct Case {
    float t;
    float length;
    float pingPong;
    float repeat;
  };
  // PingPong rises to length and falls back, so 4 with length 3 gives 2. Repeat wraps upwards, so
  // -1 gives 2, where fmod would give -1. A length of zero or less gives 0 from both.
  const std::vector<Case> cases = {
      {0, 3, 0, 0},     {1, 3, 1, 1},   {3, 3, 3, 0},    {4, 3, 2, 1},     {6, 3, 0, 0},
      {7.5f, 3, 1.5f, 1.5f}, {-1, 3, 1, 2}, {-4, 3, 2, 2}, {2.5f, 0, 0, 0}, {5, -1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "t=" << c.t << " length=" << c.length);
    EXPECT_NEAR(Mathf::PingPong(c.t, c.length), c.pingPong, 1e-5f);
    EXPECT_NEAR(Mathf::Repeat(c.t, c.length), c.repeat, 1e-5f);
  }
  // A hair below zero wraps to the start, never to length itself.
  EXPECT_LT(Mathf::Repeat(-1e-9f, 360), 360.0f);
  // Adding 360 to -1e-9 gives exactly 360 in a float, so a plain wrap would break the upper bound
  // checked above; the correction must not drop below 0 either.
  EXPECT_GE(Mathf::Repeat(-1e-9f, 360), 0.0f);
}

TEST(MathfTest, AnglesTakeTheShortWay) {
  struct Case {
    float current;
    float target;
    float delta;
  };
  // The result lies in (-180, 180]: a half turn is reported as 180 whichever way it was written.
  const std::vector<Case> cases = {
      {0, 90, 90}, {350, 10, 20}, {10, 350, -20}, {0, 180, 180}, {0, -180, 180}, {720, 30, 30}, {-30, 330, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.current << " -> " << c.target);
    EXPECT_NEAR(Mathf::DeltaAngle(c.current, c.target), c.delta, 1e-4f);
  }
  // The result continues from the current angle and isn't folded: 350 plus half of 20 is 360, not
  // 0.
  EXPECT_NEAR(Mathf::LerpAngle(350, 10, 0.5f), 360.0f, 1e-4f);
  EXPECT_NEAR(Mathf::MoveTowardsAngle(350, 10, 5), 355.0f, 1e-4f);
  // Only 20 degrees remain, so a step of 30 returns the target as given, 10 rather than 370.
  EXPECT_EQ(Mathf::MoveTowardsAngle(350, 10, 30), 10.0f);
}

TEST(MathfTest, ScalarHelpers) {
  // Zero counts as positive, so Sign has two results and never returns 0.
  EXPECT_EQ(Mathf::Sign(0), 1.0f);
  EXPECT_EQ(Mathf::Sign(-0.1f), -1.0f);
  EXPECT_EQ(Mathf::Lerp(0, 10, 1.5f), 10.0f);
  EXPECT_EQ(Mathf::LerpUnclamped(0, 10, 1.5f), 15.0f);
  EXPECT_EQ(Mathf::InverseLerp(10, 20, 15), 0.5f);
  // Equal ends leave no span to divide by, so the result is 0.
  EXPECT_EQ(Mathf::InverseLerp(10, 10, 15), 0.0f);
  // Reversed ends are allowed: (25 - 20) / (10 - 20) is -0.5, which is then clamped to 0.
  EXPECT_EQ(Mathf::InverseLerp(20, 10, 25), 0.0f);
  EXPECT_EQ(Mathf::MoveTowards(0, 10, 3), 3.0f);
  EXPECT_EQ(Mathf::MoveTowards(9, 10, 3), 10.0f);
  EXPECT_EQ(Mathf::SmoothStep(0, 10, 0.5f), 5.0f);
  // With t = 0.25, t * t * (3 - 2t) is 0.0625 * 2.5 = 0.15625, times the range of 10.
  EXPECT_NEAR(Mathf::SmoothStep(0, 10, 0.25f), 1.5625f, 1e-5f);
  EXPECT_EQ(Mathf::SmoothStep(2, 4, -1), 2.0f);
  EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
  EXPECT_FALSE(Mathf::Approximately(1.0f, 1.0001f));
  EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
  EXPECT_GT(Mathf::Epsilon, 0.0f);
}

// ---- Colour and gradient ----

TEST(ColorTest, HsvRoundTrip) {
  struct Case {
    Color rgb;
    float h, s, v;
  };
  // Hue is a fraction of a full turn, so green is 1/3, not 120. Greys and black have no hue, and
  // black has no saturation either; these are reported as 0. For (0.5, 0.25, 0.25) the saturation
  // is (0.5 - 0.25) / 0.5 = 0.5.
  const std::vector<Case> cases = {
      {Color::Red(), 0, 1, 1},           {Color::Green(), 1.0f / 3, 1, 1}, {Color::Blue(), 2.0f / 3, 1, 1},
      {Color(1, 1, 0), 1.0f / 6, 1, 1},  {Color(1, 0, 1), 5.0f / 6, 1, 1}, {Color::Gray(), 0, 0, 0.5f},
      {Color::Black(), 0, 0, 0},         {Color(0.5f, 0.25f, 0.25f), 0, 0.5f, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Str(c.rgb));
    float h = -1, s = -1, v = -1;
    Color::RGBToHSV(c.rgb, h, s, v);
    EXPECT_NEAR(h, c.h, 1e-5f);
    EXPECT_NEAR(s, c.s, 1e-5f);
    EXPECT_NEAR(v, c.v, 1e-5f);
    // Converts back from the expected values rather than the measured ones, so an error in one
    // direction can't cancel an error in the other.
    const Color back = Color::HSVToRGB(c.h, c.s, c.v);
    EXPECT_NEAR(back.r, c.rgb.r, 1e-5f);
    EXPECT_NEAR(back.g, c.rgb.g, 1e-5f);
    EXPECT_NEAR(back.b, c.rgb.b, 1e-5f);
    EXPECT_EQ(back.a, 1.0f);
  }
  EXPECT_EQ(Color::HSVToRGB(1, 1, 1), Color::Red()) << "hue 1 wraps to red";
}

TEST(ColorTest, Color32ClampsAndRounds) {
  const Color32 c = Color32::FromColor(Color(1.5f, -0.2f, 0.5f, 1));
  // Out-of-range channels are clamped before scaling. The blue channel is 0.5 * 255 = 127.5, which
  // rounds to 128 where a plain cast would give 127.
  EXPECT_EQ(c, (Color32{255, 0, 128, 255}));
  EXPECT_EQ((Color32{255, 0, 0, 255}).ToColor(), Color::Red());
}

struct GradientCase {
  float t;
  Color expected;
};

// Compares all four channels, since colour and alpha come from separate lists of keys. The trace
// names the t that failed, because the reported line is the same for every caller.
void ExpectEvaluates(const Gradient& g, const std::vector<GradientCase>& cases) {
  for (const GradientCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "t=" << c.t);
    const Color got = g.Evaluate(c.t);
    EXPECT_NEAR(got.r, c.expected.r, 1e-5f) << Str(got);
    EXPECT_NEAR(got.g, c.expected.g, 1e-5f) << Str(got);
    EXPECT_NEAR(got.b, c.expected.b, 1e-5f) << Str(got);
    EXPECT_NEAR(got.a, c.expected.a, 1e-5f) << Str(got);
  }
}

TEST(GradientTest, EvaluatesLinearlyBetweenKeysAndHoldsOutside) {
  Gradient g;
  g.colorKeys = {{Color::Red(), 0.25f}, {Color::Blue(), 0.75f}};
  g.alphaKeys = {{1, 0}, {0, 1}};
  // At t = 0.625 the colour is (0.625 - 0.25) / 0.5 = 0.75 of the way to blue, while alpha runs
  // over its own keys from 0 to 1 and is 1 - 0.625 = 0.375. Outside the keys the nearest one
  // holds.
  const std::vector<GradientCase> cases = {
      {-1, Color(1, 0, 0, 1)},       {0, Color(1, 0, 0, 1)},      {0.25f, Color(1, 0, 0, 0.75f)},
      {0.5f, Color(0.5f, 0, 0.5f, 0.5f)}, {0.625f, Color(0.25f, 0, 0.75f, 0.375f)}, {0.75f, Color(0, 0, 1, 0.25f)},
      {1, Color(0, 0, 1, 0)},        {2, Color(0, 0, 1, 0)},
  };
  ExpectEvaluates(g, cases);

  Gradient reversed;
  // The same keys listed backwards must give the same results, so callers needn't sort them by
  // time.
  reversed.colorKeys = {g.colorKeys[1], g.colorKeys[0]};
  reversed.alphaKeys = {g.alphaKeys[1], g.alphaKeys[0]};
  ExpectEvaluates(reversed, cases);
}

TEST(GradientTest, SharedTimeMakesAStepAndEmptyIsOpaqueWhite) {
  Gradient step;
  // Two keys at 0.5 leave a span of zero width that must not be divided by. At exactly 0.5 the
  // later key wins, so green starts there. No alpha keys are given, and alpha then reads as 1.
  step.colorKeys = {{Color::Red(), 0}, {Color::Red(), 0.5f}, {Color::Green(), 0.5f}, {Color::Green(), 1}};
  ExpectEvaluates(step, {{0.4999f, Color(1, 0, 0, 1)}, {0.5f, Color(0, 1, 0, 1)}, {0.9f, Color(0, 1, 0, 1)}});
  ExpectEvaluates(Gradient{}, {{0, Color::White()}, {0.5f, Color::White()}});
}

TEST(GradientTest, FromKeysSplitsColourAndAlpha) {
  const Gradient g = Gradient::FromKeys({{Color::Red(), 0}, {Color(0, 0, 1, 0), 1}});
  // ASSERT is needed here because the lines below index element 1.
  ASSERT_EQ(g.colorKeys.size(), 2u);
  ASSERT_EQ(g.alphaKeys.size(), 2u);
  // The input key had alpha 0. That value moves to the alpha keys, and the colour key itself is
  // stored as opaque.
  EXPECT_EQ(g.colorKeys[1].color.a, 1.0f);
  ExpectEvaluates(g, {{0, Color(1, 0, 0, 1)}, {0.5f, Color(0.5f, 0, 0.5f, 0.5f)}, {1, Color(0, 0, 1, 0)}});
}

// ---- Rect ----

TEST(RectTest, ContainsIsHalfOpen) {
  // The arguments are a corner and a size, so the far edges are 10 + 30 = 40 and 20 + 40 = 60.
  const Rect r(10, 20, 30, 40);
  EXPECT_EQ(r.xMax(), 40.0f);
  EXPECT_EQ(r.yMax(), 60.0f);
  struct Case {
    Vector2 p;
    bool inside;
  };
  // The near edges belong to the rectangle and the far ones don't, so a point on the border of two
  // adjoining rectangles falls in just one of them.
  const std::vector<Case> cases = {
      {{10, 20}, true}, {{25, 40}, true}, {{39.99f, 59.99f}, true}, {{40, 30}, false},
      {{20, 60}, false}, {{9.99f, 30}, false}, {{20, 19.99f}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Str(c.p));
    EXPECT_EQ(r.Contains(c.p), c.inside);
  }
  // MinMaxRect takes two corners instead: from (1, 2) to (4, 6) is a width of 3 and a height of 4.
  EXPECT_EQ(Rect::MinMaxRect(1, 2, 4, 6), Rect(1, 2, 3, 4));
}

}  // namespace
}  // namespace engine
