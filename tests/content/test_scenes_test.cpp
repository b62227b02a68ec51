/*
 * Loads the test scenes into a fresh world and checks what they leave there. Scenes must be
 * registered before they are loaded, and the car scene's objects are then reached through their
 * Instance() calls. One test looks at the parts after a first frame, one loads the same scene
 * twice to compare the mixer, and one swaps the day and night variants additively while a base
 * scene stays open.
 */
#include "content/test_scenes.hpp"

#include <gtest/gtest.h>

#include <string>

#include "content/content.hpp"
#include "engine/animation/animator.hpp"
#include "engine/log/log.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "game/audio/mixer_controller_som.hpp"
#include "game/car/texturas_som.hpp"
#include "game/character/personagem_controller.hpp"
#include "game/save/save_controller.hpp"

namespace content {
namespace {

TEST(TestScenesTest, TheCarSceneHoldsWhatACarNeedsToStart) {
  engine::World world;
  RegisterAll(world);
  // Capturing starts before the load, so messages from building the scene count in the zero checks
  // at the end too.
  engine::LogCapture log;
  ASSERT_TRUE(world.LoadScene(kCenaTesteCarro));
  world.Step(1.0f / 60);

  game::SaveController* save = game::SaveController::Instance();
  ASSERT_NE(save, nullptr);
  EXPECT_TRUE(save->retrovisorFake);
  EXPECT_TRUE(save->retrovisorRealista);
  // Two set fields could still hold one and the same object, which the checks above would let
  // through.
  EXPECT_NE(save->retrovisorFake, save->retrovisorRealista);

  game::MixerControllerSOM* mixer = game::MixerControllerSOM::Instance();
  ASSERT_NE(mixer, nullptr);
  ASSERT_TRUE(mixer->mixer);
  for (const auto& [nome, valor] : {std::pair{"abafado", 5000.0f}, std::pair{"grave", 0.0f}, std::pair{"volume", 0.0f}}) {
    // Starts at a value that no row expects, so a read that leaves it untouched cannot pass for
    // the 0 of "grave" or "volume".
    float lido = -1;
    EXPECT_TRUE(mixer->mixer->GetFloat(nome, lido)) << nome;
    EXPECT_EQ(lido, valor) << nome;
  }

  EXPECT_NE(game::TexturasSom::Instance(), nullptr);

  game::PersonagemController* personagem = game::PersonagemController::Instance();
  ASSERT_NE(personagem, nullptr);
  ASSERT_TRUE(personagem->personagem.player);
  auto* animator = personagem->personagem.player->GetComponent<engine::Animator>();
  ASSERT_NE(animator, nullptr);
  EXPECT_TRUE(animator->HasParameter("SemCabeca"));

  EXPECT_NE(engine::Camera::Main(), nullptr);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

TEST(TestScenesTest, LoadingTheSceneAgainReusesItsMixer) {
  engine::World world;
  RegisterAll(world);
  ASSERT_TRUE(world.LoadScene(kCenaTesteCarro));
  // Only the address is kept, to be compared after the second load.
  const engine::AudioMixer* primeiro = game::MixerControllerSOM::Instance()->mixer.Get();
  ASSERT_TRUE(world.LoadScene(kCenaTesteCarro));
  game::MixerControllerSOM* controller = game::MixerControllerSOM::Instance();
  ASSERT_NE(controller, nullptr);
  EXPECT_EQ(controller->mixer.Get(), primeiro);
  // Still three after two loads: the second one added no further exposed parameters to the shared
  // mixer.
  EXPECT_EQ(controller->mixer->Exposed().size(), 3u);
}

// The light-variant pair swapped on top of a scene as the day/night button swaps them: the night
// takes a frame end for its builder and one per part, its lamps lit; the day's are off.
TEST(TestScenesTest, TheLightVariantsSwapOnTopOfTheOpenScene) {
  engine::World world;
  world.RegisterScene("Base", [](engine::Scene&) { engine::World::Current().CreateGameObject("Base"); });
  world.RegisterScene(std::string(kCenaTesteDia), BuildCenaTesteDia);
  world.RegisterScene(std::string(kCenaTesteNoite), BuildCenaTesteNoite);
  // The exact frame count checked below depends on this setting.
  world.asyncLoadFrames = 1;
  ASSERT_TRUE(world.LoadScene("Base"));
  ASSERT_TRUE(world.LoadScene(kCenaTesteDia, engine::LoadSceneMode::Additive));
  // Counts lights over the whole world, not per scene, so the total also shows whether the other
  // variant's lamps are still there.
  auto lit = [&] {
    int on = 0, all = 0;
    for (const engine::Light* light : world.FindObjectsOfType<engine::Light>()) {
      ++all;
      on += light->Enabled() ? 1 : 0;
    }
    return std::pair{on, all};
  };
  EXPECT_EQ(lit(), (std::pair{0, kPostesTesteDia}));

  world.UnloadSceneAsync(kCenaTesteDia);
  auto noite = world.LoadSceneAsync(kCenaTesteNoite, engine::LoadSceneMode::Additive);
  int frames = 0;
  // The cap turns a load that never finishes into a failed count instead of a hang.
  while (!noite->isDone() && frames < 100) {
    world.Step(1.0f / 60);
    ++frames;
  }
  // For example, 40 lamps in parts of 10 would take 1 + 4 + 1 = 6 frames. The division drops a
  // remainder, so the sum counts full parts only.
  EXPECT_EQ(frames, 1 + kPostesTesteNoite / kPostesPorParte + 1);  // builder, parts, activation
  EXPECT_EQ(lit(), (std::pair{kPostesTesteNoite, kPostesTesteNoite}));
  // Additive loading leaves the first scene active.
  EXPECT_EQ(world.GetActiveScene()->Name(), "Base");
  EXPECT_EQ(world.GetSceneByName(kCenaTesteDia), nullptr);
}

}  // namespace
}  // namespace content
