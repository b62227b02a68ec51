/*
 * Checks which speaker cone the static Instance() returns and what a cone reads from the store
 * when enabled, then how the simulated engine starts. The cone checks run no frames, so they cover
 * what happens directly on adding, enabling and destroying; the engine needs one step.
 */
#include "game/audio/audio_source_get_spectrum_data_example.hpp"

#include <gtest/gtest.h>

#include "engine/core/world.hpp"
#include "game/audio/car_simulator.hpp"
#include "game/save/prefs_keys.hpp"
#include "game/save/save_controller.hpp"

namespace game {
namespace {

TEST(AltoFalanteTest, TheSpeakerEnabledLastIsTheOneAndTakesTheStoredPlayerAndOption) {
  engine::World world;
  EXPECT_EQ(AudioSourceGetSpectrumDataExample::Instance(), nullptr);
  auto* save = world.CreateGameObject("SaveController")->AddComponent<SaveController>();
  // Both stored values are set before the cone is added, because adding it enables it and reads
  // them at once.
  save->SetAltoFalanteRealista(true);
  SetNumPlayerMusica(2);
  auto* primeiro = world.CreateGameObject("Cone1")->AddComponent<AudioSourceGetSpectrumDataExample>();
  EXPECT_EQ(AudioSourceGetSpectrumDataExample::Instance(), primeiro);
  EXPECT_EQ(primeiro->som, 2);
  EXPECT_TRUE(primeiro->altoFalanteRealista);

  auto* segundo = world.CreateGameObject("Cone2")->AddComponent<AudioSourceGetSpectrumDataExample>();
  EXPECT_EQ(AudioSourceGetSpectrumDataExample::Instance(), segundo);
  // Enabled again, it reads the store again: what others set meanwhile gives way.
  save->SetAltoFalanteRealista(false);
  primeiro->som = 0;
  primeiro->SetEnabled(false);
  primeiro->SetEnabled(true);
  EXPECT_EQ(AudioSourceGetSpectrumDataExample::Instance(), primeiro);
  EXPECT_EQ(primeiro->som, 2);
  EXPECT_FALSE(primeiro->altoFalanteRealista);

  // The second cone is still alive and enabled, yet Instance() becomes null: destroying the
  // current cone does not hand the role back.
  world.DestroyImmediate(&primeiro->gameObject());
  EXPECT_EQ(AudioSourceGetSpectrumDataExample::Instance(), nullptr);
}

TEST(CarSimulatorTest, TheSimulatedEngineIdlesOnceItStarts) {
  engine::World world;
  auto* simulador = world.CreateGameObject("bntTestarRonco")->AddComponent<CarSimulator>();
  EXPECT_EQ(simulador->rpm, 0);
  // The rpm is 0 until this first step, which brings it straight to 900 with the pedal untouched.
  world.Step(0.02f);
  EXPECT_EQ(simulador->rpm, 900);
  EXPECT_FALSE(simulador->gasPedalPressing);
}

}  // namespace
}  // namespace game
