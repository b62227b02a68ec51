#include "game/frontend/fps_counter.hpp"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/text.hpp"

namespace game {
namespace {

struct Contagem {
  const char* nome;
  float passo;       // s of each frame
  float frequencia;  // s between readings
  float escala;      // the game's time scale
  std::string texto;
};

class FPSCounterTest : public ::testing::TestWithParam<Contagem> {};

std::string Nome(const ::testing::TestParamInfo<Contagem>& info) { return info.param.nome; }

// Frames counted over real time, rounded, printed as "N fps"; the game's time scale plays no part.
TEST_P(FPSCounterTest, PrintsTheFramesPerRealSecond) {
  const Contagem& c = GetParam();
  engine::World world;
  engine::GameObject* go = world.CreateGameObject("FPS");
  auto* texto = go->AddComponent<engine::Text>();
  auto* contador = go->AddComponent<FPSCounter>();
  EXPECT_EQ(engine::Time::TargetFrameRate(), FPSCounter::kTaxaAlvo) << "set when it wakes";
  contador->fps = texto;
  contador->frequency = c.frequencia;
  engine::Time::SetTimeScale(c.escala);
  for (int i = 0; i < 200; ++i) world.Step(c.passo);
  EXPECT_EQ(texto->text, c.texto);
  EXPECT_EQ(std::to_string(contador->FramesPerSec()) + " fps", c.texto);
}

INSTANTIATE_TEST_SUITE_P(Game, FPSCounterTest,
                         ::testing::Values(Contagem{"ThirtyFramesInHalfASecond", 1.0f / 60, 0.5f, 1, "60 fps"},
                                           Contagem{"ThirtyFramesASecond", 1.0f / 30, 0.5f, 1, "30 fps"},
                                           Contagem{"TenFramesASecond", 0.1f, 0.5f, 1, "10 fps"},
                                           Contagem{"WhilePaused", 1.0f / 60, 0.5f, 0, "60 fps"},
                                           Contagem{"EveryFrame", 1.0f / 50, 0, 1, "50 fps"}),
                         Nome);

// Frames of no length give no reading: nothing is divided by zero and the text stays as it was.
TEST(FPSCounterZeroTest, FramesOfNoLengthGiveNoReading) {
  for (float frequencia : {0.0f, 0.5f}) {
    SCOPED_TRACE(frequencia);
    engine::World world;
    engine::GameObject* go = world.CreateGameObject("FPS");
    auto* texto = go->AddComponent<engine::Text>();
    texto->text = "antes";
    auto* contador = go->AddComponent<FPSCounter>();
    contador->fps = texto;
    contador->frequency = frequencia;
    for (int i = 0; i < 100; ++i) world.Step(0.0f);
    EXPECT_EQ(texto->text, "antes");
    EXPECT_EQ(contador->FramesPerSec(), 0);
    world.Step(1.0f / 60);
    world.Step(1.0f / 60);
    if (frequencia == 0.0f) {
      EXPECT_EQ(texto->text, "60 fps") << "the first frame with a length reads";
    }
  }
}

}  // namespace
}  // namespace game
