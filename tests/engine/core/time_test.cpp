// Scaled and unscaled time: a swipe timed in unscaled seconds must not stretch when the game is
// slowed, paused or given one very long frame.
#include "engine/core/time.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/world.hpp"

namespace engine {
namespace {

TEST(TimeTest, UnscaledTimeIgnoresTheTimeScaleAndTheFrameCut) {
  struct Case {
    const char* what;
    float timeScale;
    float frame;  // real seconds
    float scaledDelta;
  };
  const std::vector<Case> cases = {
      {"normal speed", 1.0f, 0.02f, 0.02f},
      {"half speed", 0.5f, 0.02f, 0.01f},
      {"paused", 0.0f, 0.02f, 0.0f},
      {"fast forward", 3.0f, 0.02f, 0.06f},
      {"a frame longer than the cut", 1.0f, 1.0f, 1.0f / 3.0f},
      {"a long frame while paused", 0.0f, 2.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    World world;
    Time::SetTimeScale(c.timeScale);
    for (int i = 0; i < 5; ++i) world.Step(c.frame);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), c.frame);
    EXPECT_NEAR(Time::UnscaledTime(), 5.0 * c.frame, 1e-6);
    EXPECT_DOUBLE_EQ(Time::RealtimeSinceStartup(), Time::UnscaledTime());
    EXPECT_FLOAT_EQ(Time::DeltaTime(), c.scaledDelta);
    EXPECT_NEAR(Time::CurrentTime(), 5.0 * c.scaledDelta, 1e-5);
  }
}

// The scale can change between frames: the unscaled clock keeps counting real seconds.
TEST(TimeTest, ChangingTheScaleMidwayLeavesTheUnscaledClockAlone) {
  World world;
  world.Step(0.1f);
  Time::SetTimeScale(0.0f);
  world.Step(0.1f);
  EXPECT_DOUBLE_EQ(Time::CurrentTime(), static_cast<double>(0.1f));
  EXPECT_NEAR(Time::UnscaledTime(), 0.2, 1e-6);
  Time::SetTimeScale(-4.0f);
  EXPECT_EQ(Time::TimeScale(), 0.0f) << "a negative scale is read as a pause";
  Time::SetTimeScale(2.0f);
  world.Step(0.1f);
  EXPECT_NEAR(Time::CurrentTime(), 0.3, 1e-6);
  EXPECT_NEAR(Time::UnscaledTime(), 0.3, 1e-6);
}

}  // namespace
}  // namespace engine
