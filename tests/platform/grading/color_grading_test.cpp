// Whether a camera's colour grading changes the picture, and what `state` shows of it.
#include "platform/grading/color_grading.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/world.hpp"

namespace platform {
namespace {

// A picture is graded only when there is a table and the clamped intensity is above 0.
TEST(ColorGradingTest, GradesOnlyWithATableAndSomeIntensity) {
  struct Case {
    const char* name;
    bool table;
    float intensity;
    bool grades;
    // Depends on the intensity alone: the row without a table still expects 1. Values are held to
    // 0..1, so 3 reads 1 and -1 reads 0, and NaN counts as 0.
    float applied;
  };
  const std::vector<Case> cases = {
      {"table at full", true, 1.0f, true, 1.0f},
      {"table at half", true, 0.5f, true, 0.5f},
      {"no table", false, 1.0f, false, 1.0f},
      {"intensity 0", true, 0.0f, false, 0.0f},
      {"above 1 reads 1", true, 3.0f, true, 1.0f},
      {"below 0 reads 0", true, -1.0f, false, 0.0f},
      {"not a number reads 0", true, std::numeric_limits<float>::quiet_NaN(), false, 0.0f},
  };
  engine::World world;
  engine::Texture* lut = world.CreateAsset<engine::Texture>("Filtro3", 1024, 32);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* effect = world.CreateGameObject("Camera")->AddComponent<ColorGradingEffect>();
    if (c.table) effect->lookupTexture = lut;
    effect->intensity = c.intensity;
    EXPECT_EQ(effect->Grades(), c.grades);
    EXPECT_EQ(effect->AppliedIntensity(), c.applied);
    // Names the table only while it takes effect; a table at intensity 0 is described as 'none'
    // too.
    EXPECT_EQ(effect->Describe(), c.grades ? "Filtro3" : "none");
  }
}

TEST(ColorGradingTest, ATableThatIsFreedLeavesThePictureAlone) {
  engine::World world;
  engine::Texture* lut = world.CreateAsset<engine::Texture>("Filtro1", 1024, 32);
  auto* effect = world.CreateGameObject("Camera")->AddComponent<ColorGradingEffect>();
  effect->lookupTexture = lut;
  // The effect still refers to the table when the world frees it, and must then behave as if none
  // had been set.
  ASSERT_TRUE(world.DestroyAsset(lut));
  EXPECT_FALSE(effect->Grades());
  EXPECT_EQ(effect->Describe(), "none");
}

}  // namespace
}  // namespace platform
