#include "game/audio/motavox_mobile.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/world.hpp"

namespace game {
namespace {

// The car, the driving bridge and the options screen rely on these values before any of them
// writes the fields.
TEST(MotavoxMobileTest, FreshComponentHoldsTheEditorDefaults) {
  engine::World world;
  const auto* m = world.CreateGameObject("Ronco0")->AddComponent<Motavox_mobile>();

  struct FloatField {
    const char* name;
    float value, expected;
  };
  const std::vector<FloatField> floats = {
      {"masterVolume", m->masterVolume, 1.0f},       {"engineCurrentRPM", m->engineCurrentRPM, 0.0f},
      {"maxRPMLimit", m->maxRPMLimit, 7000.0f},      {"dopplerLevel", m->dopplerLevel, 1.0f},
      {"spatialBlend", m->spatialBlend, 1.0f},       {"pitchMultiplier", m->pitchMultiplier, 1.0f},
      {"optimisationLevel", m->optimisationLevel, 0.01f}, {"minDistance", m->minDistance, 1.0f},
      {"maxDistance", m->maxDistance, 50.0f},        {"carCurrentSpeed", m->carCurrentSpeed, 0.0f},
  };
  for (const FloatField& f : floats) EXPECT_EQ(f.value, f.expected) << f.name;

  struct BoolField {
    const char* name;
    bool value, expected;
  };
  const std::vector<BoolField> bools = {
      {"destroyAudioSources", m->destroyAudioSources, true}, {"isReversing", m->isReversing, false},
      {"useRPMLimit", m->useRPMLimit, true},                 {"enableReverseGear", m->enableReverseGear, false},
      {"isCameraNear", m->isCameraNear, false},
  };
  for (const BoolField& f : bools) EXPECT_EQ(f.value, f.expected) << f.name;

  EXPECT_EQ(m->audioRolloffMode, engine::AudioRolloffMode::Custom);
  EXPECT_EQ(static_cast<int>(m->audioRolloffMode), 2);
  EXPECT_FALSE(m->audioMixer);
  EXPECT_FALSE(m->idleClip);
  EXPECT_FALSE(m->objAudioListner);
  EXPECT_TRUE(m->highVolCurve.keys.empty());
}

}  // namespace
}  // namespace game
