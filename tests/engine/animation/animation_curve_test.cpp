/*
 * Checks the value a curve gives at times on, between and outside its keys. Curves come from the
 * Linear and Smooth builders, or from keys written by hand where the slopes matter. Interpolated
 * values are compared within a tolerance, while flat segments and steps must match exactly.
 */
#include "engine/animation/animation_curve.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace engine {
namespace {

struct CurveCase {
  const char* what;
  float time;
  float expected;
};

// The trace names the row, so a failure inside the loop can be told from its neighbours.
void ExpectEvaluates(const AnimationCurve& curve, const std::vector<CurveCase>& cases) {
  for (const CurveCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_NEAR(curve.Evaluate(c.time), c.expected, 1e-5f);
  }
}

TEST(AnimationCurveTest, LinearPointsReadAsStraightLinesAndHoldOutside) {
  const AnimationCurve up = AnimationCurve::Linear({{0.1f, 0.0f}, {0.3f, 1.0f}, {0.5f, 0.0f}});
  // Worked from the keys: 0.15 lies 0.05 into a rise 0.2 long, so it reads 0.25; 0.4 is halfway
  // through the fall and reads 0.5.
  ExpectEvaluates(up, {
                          {"before the first key", -2.0f, 0.0f},
                          {"on the first key", 0.1f, 0.0f},
                          {"a quarter up", 0.15f, 0.25f},
                          {"on the peak", 0.3f, 1.0f},
                          {"half down", 0.4f, 0.5f},
                          {"after the last key", 9.0f, 0.0f},
                          {"NaN reads the first key", std::numeric_limits<float>::quiet_NaN(), 0.0f},
                      });
}

// The engine's volume curves sit on flat tops: a flat segment must read its value exactly, or a
// threshold test against it flickers.
TEST(AnimationCurveTest, FlatSegmentReadsItsValueExactly) {
  const AnimationCurve flat = AnimationCurve::Linear({{0.9f, 0.0f}, {0.95f, 0.5f}, {1.2f, 0.5f}});
  for (float t : {0.95f, 0.97f, 1.0f, 1.1f, 1.2f}) EXPECT_EQ(flat.Evaluate(t), 0.5f) << t;
}

TEST(AnimationCurveTest, SmoothPointsEaseAndNeverOvershoot) {
  const AnimationCurve smooth = AnimationCurve::Smooth({{0.0f, 1.0f}, {1.0f, 3.0f}});
  EXPECT_FLOAT_EQ(smooth.Evaluate(0.5f), 2.0f);
  // A straight line from 1 to 3 would read 1.2 here.
  EXPECT_LT(smooth.Evaluate(0.1f), 1.0f + 2.0f * 0.1f);  // slow out of the first key
  float previous = smooth.Evaluate(0.0f);
  for (int i = 1; i <= 100; ++i) {
    const float v = smooth.Evaluate(static_cast<float>(i) / 100.0f);
    EXPECT_GE(v, previous);
    EXPECT_LE(v, 3.0f);
    previous = v;
  }
}

TEST(AnimationCurveTest, TangentsShapeTheSegment) {
  AnimationCurve curve;
  // Each key is time, value, arriving slope, leaving slope. On a cubic Hermite segment, slopes of
  // 2 at both ends give 0.1875 at a quarter, 0 in the middle and -0.1875 at three quarters.
  curve.keys = {{0.0f, 0.0f, 0.0f, 2.0f}, {1.0f, 0.0f, 2.0f, 0.0f}};  // leaves and arrives rising
  EXPECT_NEAR(curve.Evaluate(0.5f), 0.0f, 1e-6f);
  EXPECT_GT(curve.Evaluate(0.25f), 0.0f);
  EXPECT_LT(curve.Evaluate(0.75f), 0.0f);

  const float inf = std::numeric_limits<float>::infinity();
  // Put through the cubic, an infinite slope would yield infinity or NaN, so the segment has to be
  // read as a step.
  curve.keys = {{0.0f, 1.0f, 0.0f, inf}, {1.0f, 5.0f, 0.0f, 0.0f}};
  EXPECT_EQ(curve.Evaluate(0.99f), 1.0f);  // a step holds until the next key
  EXPECT_EQ(curve.Evaluate(1.0f), 5.0f);
}

TEST(AnimationCurveTest, NoKeyReadsZeroAndOneKeyItsValue) {
  EXPECT_EQ(AnimationCurve{}.Evaluate(0.5f), 0.0f);
  const AnimationCurve one = AnimationCurve::Linear({{0.3f, 0.7f}});
  ExpectEvaluates(one, {{"before", 0.0f, 0.7f}, {"on", 0.3f, 0.7f}, {"after", 5.0f, 0.7f}});
  // Two keys at one time: past it the later one holds.
  const AnimationCurve jump = AnimationCurve::Linear({{0.0f, 0.0f}, {0.5f, 1.0f}, {0.5f, 2.0f}, {1.0f, 2.0f}});
  // Starting from the earlier key at 0.5 would give 1.5 here, halfway from 1 to 2.
  EXPECT_FLOAT_EQ(jump.Evaluate(0.75f), 2.0f);
}

}  // namespace
}  // namespace engine
