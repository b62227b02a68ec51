#include "game/audio/motavox_mobile.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/world.hpp"
#include "tests/game/audio/banco_motor.hpp"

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

using teste::Banco;

// With the listener object gone the flag keeps its last value: a near engine plays on and follows
// the engine speed.
TEST(MotavoxMobileTest, ListenerRemovedKeepsTheEnginePlaying) {
  Banco b;
  Motavox_mobile& m = b.Movel();
  m.engineCurrentRPM = 700.0f;
  b.Quadros(3);
  ASSERT_TRUE(m.isCameraNear);
  b.world.Destroy(b.ouvinte);
  m.engineCurrentRPM = 1400.0f;
  b.Quadros(5);
  EXPECT_TRUE(m.isCameraNear);
  EXPECT_EQ(b.Tocando(), (std::vector<std::string>{"idle", "low"}));
}

// At start a listener beyond range leaves the flag as it was, and a caller's isReversing is not
// heard while the reverse gear is off, as it is by default.
TEST(MotavoxMobileTest, StartLeavesTheFlagWithAFarListener) {
  struct Caso {
    bool antes;
    bool depois;
  };
  for (const Caso c : {Caso{true, true}, Caso{false, false}}) {
    Banco b;
    b.ouvinte->transform().SetPosition({0, 0, 60});
    Motavox_mobile& m = b.Movel();
    m.isCameraNear = c.antes;
    b.world.Step(0.005f);  // the start, and no physics step yet
    EXPECT_EQ(m.isCameraNear, c.depois) << c.antes;
  }
}

TEST(MotavoxMobileTest, ReversingIsSilentWhileTheReverseGearIsOff) {
  Banco b;
  Motavox_mobile& m = b.Movel();
  m.engineCurrentRPM = 700.0f;
  m.isReversing = true;
  m.carCurrentSpeed = 20.0f;
  b.Quadros(10);
  EXPECT_EQ(b.Fonte("re"), nullptr);
  m.enableReverseGear = true;
  m.isReversing = true;
  b.Quadros(2);
  EXPECT_NE(b.Fonte("re"), nullptr);
  // Switched off again: the physics step removes the take, whatever destroyAudioSources says.
  m.destroyAudioSources = false;
  m.enableReverseGear = false;
  b.world.RunFor(0.05, 60.0f);
  EXPECT_EQ(b.Fonte("re"), nullptr);
  EXPECT_FALSE(m.isReversing);
}

// The low, medium and high takes follow only the engine speed, the master volume and the curves.
TEST(MotavoxMobileTest, TakesFollowEngineSpeedAndMasterVolumeOnly) {
  Banco b;
  Motavox_mobile& m = b.Movel();
  m.masterVolume = 0.405f;
  m.engineCurrentRPM = 2800.0f;  // ratio 0.4: low 0.5, medium 0.4
  b.Quadros(3);
  EXPECT_FLOAT_EQ(b.Fonte("low")->volume, 0.5f * 0.405f);
  EXPECT_FLOAT_EQ(b.Fonte("med")->volume, 0.4f * 0.405f);
  EXPECT_FLOAT_EQ(b.Fonte("med")->pitch, 0.5f + 1.5f * 0.4f);
}

// The car switches variants by deactivating the others: their sources go with them.
TEST(MotavoxMobileTest, DeactivatedVariantHasNoSources) {
  Banco b;
  Motavox_mobile& m = b.Movel();
  m.engineCurrentRPM = 4900.0f;
  b.Quadros(3);
  ASSERT_FALSE(b.Tocando().empty());
  b.motor->SetActive(false);
  b.world.Step(teste::kQuadro);
  EXPECT_TRUE(b.motor->GetComponents<engine::AudioSource>().empty());
  b.motor->SetActive(true);
  b.Quadros(3);
  EXPECT_EQ(b.Tocando(), (std::vector<std::string>{"high", "med"}));
}

}  // namespace
}  // namespace game
