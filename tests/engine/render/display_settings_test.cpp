#include "engine/render/display_settings.hpp"

#include <gtest/gtest.h>

#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/log/log.hpp"

namespace engine {
namespace {

// Levels and sizes outside what a screen can be are refused with a warning and change nothing.
TEST(DisplaySettingsTest, RefusesLevelsAndSizesThatCannotBe) {
  World world;
  LogCapture log;
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
  QualitySettings::SetQualityLevel(3);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 3);
  for (int level : {-1, 4}) QualitySettings::SetQualityLevel(level);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 3);
  Screen::SetResolution(640, 360, false);
  Screen::SetResolution(0, 720, true);
  Screen::SetResolution(1280, -1, true);
  EXPECT_EQ(Screen::Width(), 640);
  EXPECT_EQ(Screen::Height(), 360);
  EXPECT_FALSE(Screen::FullScreen());
  EXPECT_EQ(log.Count(LogLevel::Warning), 4);
}

// Each world has its own screen and its own phone.
TEST(DisplaySettingsTest, EachWorldStartsFromItsOwnDefaults) {
  {
    World world;
    QualitySettings::SetQualityLevel(0);
    Input::SetAcceleration({0.5f, 0, -0.8f});
  }
  World world;
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
  EXPECT_EQ(Screen::Width(), 1280);
  EXPECT_EQ(Input::Acceleration().x, 0.0f);
  EXPECT_EQ(Input::Acceleration().z, -1.0f);
}

}  // namespace
}  // namespace engine
