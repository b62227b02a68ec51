#include "game/audio/motavox.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_reverb_zone.hpp"
#include "engine/core/random.hpp"
#include "tests/game/audio/banco_motor.hpp"

namespace game {
namespace {

using teste::Banco;

engine::AudioReverbZone* Zona(const Banco& b) { return b.motor->GetComponent<engine::AudioReverbZone>(); }

TEST(MotavoxTest, FreshComponentHoldsTheEditorDefaults) {
  engine::World world;
  const auto* m = world.CreateGameObject("Motor")->AddComponent<Motavox>();
  EXPECT_EQ(m->gasPedalValue, 1.0f);
  EXPECT_EQ(m->gasPedalValueSetting, Motavox::GasPedalMode::Simulated);
  EXPECT_EQ(m->gasPedalSimSpeed, 5.5f);
  EXPECT_EQ(m->maxRPMLimit, 7000.0f);
  EXPECT_EQ(m->optimisationLevel, 0.01f);
  EXPECT_EQ(m->maxDistance, 50.0f);
  EXPECT_TRUE(m->enableReverseGear);  // unlike the light variant
  EXPECT_EQ(m->carCurrentSpeed, 1.0f);
  EXPECT_EQ(m->reverbZoneSetting, engine::AudioReverbPreset::Off);
  EXPECT_EQ(m->engineShakeSetting, Motavox::EngineShakeMode::Off);
  EXPECT_EQ(m->shakeLength, 50.0f);
  EXPECT_EQ(m->shakeVolumeChange, 0.35f);
  EXPECT_EQ(m->randomChance, 0.5f);
  EXPECT_EQ(static_cast<int>(Motavox::EngineShakeMode::AllwaysOn), 2);
}

// The reverb zone comes with the start when the listener is near and goes with the sources over a
// far period; coming near again does not bring it back, a new enable or a new preset does.
TEST(MotavoxTest, ReverbZoneIsNotAppliedAgainAfterAFarPeriod) {
  Banco b;
  Motavox& m = b.Completo();
  m.reverbZoneSetting = engine::AudioReverbPreset::Garage;
  m.engineCurrentRPM = 700.0f;
  b.Quadros(3);
  ASSERT_NE(Zona(b), nullptr);
  EXPECT_EQ(Zona(b)->reverbPreset, engine::AudioReverbPreset::Garage);

  b.ouvinte->transform().SetPosition({0, 0, 80});
  b.Quadros(3);
  EXPECT_EQ(Zona(b), nullptr);
  b.ouvinte->transform().SetPosition({0, 0, 0});
  b.Quadros(30);
  EXPECT_FALSE(b.Tocando().empty()) << "the layers are back";
  EXPECT_EQ(Zona(b), nullptr) << "the zone is not";

  m.reverbZoneSetting = engine::AudioReverbPreset::Cave;
  b.Quadros(2);
  ASSERT_NE(Zona(b), nullptr);
  EXPECT_EQ(Zona(b)->reverbPreset, engine::AudioReverbPreset::Cave);

  b.ouvinte->transform().SetPosition({0, 0, 80});
  b.Quadros(3);
  ASSERT_EQ(Zona(b), nullptr);
  m.SetEnabled(false);
  m.SetEnabled(true);
  EXPECT_NE(Zona(b), nullptr) << "an enable applies it at once, far or near";

  m.reverbZoneSetting = engine::AudioReverbPreset::Off;
  b.Quadros(2);
  EXPECT_EQ(Zona(b), nullptr);
}

// A far period with destroyAudioSources off keeps the sources, and the reversing take with them
// even with the reverse gear switched off; the limiter goes once it is switched off.
TEST(MotavoxTest, FarPhysicsStepKeepsTheReversingTakeWithoutDestroy) {
  Banco b;
  Motavox& m = b.Completo();
  m.gasPedalValueSetting = Motavox::GasPedalMode::NotSimulated;
  m.destroyAudioSources = false;
  m.engineCurrentRPM = 6650.0f;
  m.isReversing = true;
  b.Quadros(3);
  ASSERT_NE(b.Fonte("re"), nullptr);
  ASSERT_NE(b.Fonte("limiter"), nullptr);
  b.ouvinte->transform().SetPosition({0, 0, 80});
  b.Quadros(3);
  m.enableReverseGear = false;
  m.useRPMLimit = false;
  b.Quadros(3);
  EXPECT_NE(b.Fonte("re"), nullptr);
  EXPECT_EQ(b.Fonte("limiter"), nullptr);
}

// The simulated pedal eases toward pressed or released at frame time x 5.5, and cross-fades the
// on-load and off-load takes.
TEST(MotavoxTest, SimulatedPedalCrossFadesTheTakes) {
  Banco b;
  Motavox& m = b.Completo();
  m.engineCurrentRPM = 1400.0f;  // the low curve reads 0.5
  m.gasPedalValue = 0.0f;
  b.Quadros(2);
  ASSERT_EQ(m.gasPedalValue, 0.0f);
  EXPECT_NEAR(b.Fonte("lowOff")->volume, 0.5f, 1e-6f);
  EXPECT_EQ(b.Fonte("low"), nullptr) << "made, then removed again at zero throttle";

  m.gasPedalPressing = true;
  b.world.Step(teste::kQuadro);
  const float g = teste::kQuadro * 5.5f;
  EXPECT_NEAR(m.gasPedalValue, g, 1e-6f);
  EXPECT_NEAR(b.Fonte("low")->volume, 0.5f * g, 1e-6f);
  EXPECT_NEAR(b.Fonte("lowOff")->volume, 0.5f * (1.0f - g), 1e-6f);

  b.world.RunFor(3.0, 60.0f);
  EXPECT_GT(m.gasPedalValue, 0.99f);
  EXPECT_EQ(b.Fonte("lowOff"), nullptr) << "the off-load take went below the threshold";
  // A frame of more than 1 / 5.5 s moves the pedal the whole way at once.
  m.gasPedalPressing = false;
  b.world.Step(0.25f);
  EXPECT_EQ(m.gasPedalValue, 0.0f);
}

struct Tremida {
  const char* nome;
  Motavox::EngineShakeMode modo;
  float randomChance;
  bool treme;  // the pedal dips under 1 - shakeVolumeChange's share while held
};

// A press either shakes (the pedal swings between 0.65 and 1, the burst ends within about 100
// frames and the pedal then eases up to 1) or eases straight up.
TEST(MotavoxTest, ShakeBurstsFollowTheirMode) {
  const std::vector<Tremida> casos = {
      {"AlwaysOn", Motavox::EngineShakeMode::AllwaysOn, 0.5f, true},
      {"RandomNeverBelowTheRollsFloor", Motavox::EngineShakeMode::Random, 0.1f, false},
      {"RandomAlwaysAboveOne", Motavox::EngineShakeMode::Random, 1.5f, true},
      {"Off", Motavox::EngineShakeMode::Off, 1.5f, false},
  };
  for (const Tremida& c : casos) {
    SCOPED_TRACE(c.nome);
    for (int press = 0; press < 3; ++press) {
      Banco b;
      engine::Random::Current().SetSeed(static_cast<std::uint64_t>(press) + 1);
      Motavox& m = b.Completo();
      m.engineShakeSetting = c.modo;
      m.randomChance = c.randomChance;
      m.engineCurrentRPM = 3000.0f;
      m.gasPedalValue = 0.0f;
      b.Quadros(2);
      m.gasPedalPressing = true;
      float menor = 1.0f, maior = 0.0f, anterior = 0.0f;
      bool subiuSempre = true;
      for (int q = 0; q < 300; ++q) {
        b.world.Step(teste::kQuadro);
        if (q < 20) {
          menor = std::min(menor, m.gasPedalValue);
          maior = std::max(maior, m.gasPedalValue);
        }
        if (m.gasPedalValue < anterior) subiuSempre = false;
        anterior = m.gasPedalValue;
      }
      EXPECT_GT(m.gasPedalValue, 0.99f) << "eased up to 1 once the burst ended";
      if (c.treme) {
        EXPECT_GE(menor, 0.65f - 1e-4f);
        EXPECT_LE(maior, 1.0f + 1e-4f);
        EXPECT_FALSE(subiuSempre);
      } else {
        EXPECT_TRUE(subiuSempre);
      }
    }
  }
}

// Releasing and pressing again starts a new burst.
TEST(MotavoxTest, APressAfterAReleaseShakesAgain) {
  Banco b;
  Motavox& m = b.Completo();
  m.engineShakeSetting = Motavox::EngineShakeMode::AllwaysOn;
  m.engineCurrentRPM = 3000.0f;
  m.gasPedalPressing = true;
  b.world.RunFor(3.0, 60.0f);
  ASSERT_GT(m.gasPedalValue, 0.99f);
  m.gasPedalPressing = false;
  b.Quadros(1);
  m.gasPedalPressing = true;
  b.Quadros(1);
  EXPECT_GE(m.gasPedalValue, 0.65f - 1e-4f);
  EXPECT_LE(m.gasPedalValue, 1.0f + 1e-4f);
  EXPECT_LT(m.gasPedalValue, 0.99f) << "back in a burst, not easing on from the release";
}

}  // namespace
}  // namespace game
