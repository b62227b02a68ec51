#include "game/car/aplicar_visual.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/world.hpp"
#include "engine/render/light.hpp"
#include "engine/render/renderer.hpp"

namespace game {
namespace {

const engine::Gradient kGradiente =
    engine::Gradient::FromKeys({{engine::Color::Red(), 0.0f}, {engine::Color::Blue(), 1.0f}});

struct CasoCiclo {
  const char* nome;
  double tempo, duracao;
  engine::Color esperada;
};

// With 2 s it sweeps the gradient one way in 2 s and back in the next 2; a duration that is not
// positive holds the start instead of dividing by it.
TEST(CorDoCicloTest, PingPongsOverTheDurationAndHoldsTheStartWithoutOne) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const CasoCiclo casos[] = {
      {"start", 0, 2, engine::Color::Red()},
      {"end after one sweep", 2, 2, engine::Color::Blue()},
      {"back after two", 4, 2, engine::Color::Red()},
      {"half way back", 3, 2, kGradiente.Evaluate(0.5f)},
      {"hours in", 3600 * 5 + 1, 2, kGradiente.Evaluate(0.5f)},
      {"zero duration", 1.3, 0, engine::Color::Red()},
      {"negative duration", 1.3, -2, engine::Color::Red()},
      {"not a number", 1.3, nan, engine::Color::Red()},
  };
  for (const CasoCiclo& c : casos) {
    SCOPED_TRACE(c.nome);
    const engine::Color cor = CorDoCiclo(kGradiente, c.tempo, c.duracao);
    EXPECT_NEAR(cor.r, c.esperada.r, 1e-4f);
    EXPECT_NEAR(cor.b, c.esperada.b, 1e-4f);
  }
}

// Model 0 binds model 1's parts; with model 0 alone there is nothing to bind and nothing is read
// past the holder's children.
TEST(PecasDoModeloSomTest, ModelZeroBindsModelOnesPartsAndAHolderWithoutOneBindsNothing) {
  engine::World world;
  engine::GameObject* sons = world.CreateGameObject("Sons");
  for (int m = 0; m < 2; ++m) {
    engine::GameObject* modelo = world.CreateGameObject("Modelo" + std::to_string(m), &sons->transform());
    if (m == 0) continue;
    world.CreateGameObject("Caixa", &modelo->transform())->AddComponent<engine::SkinnedMeshRenderer>();
    engine::GameObject* fita = world.CreateGameObject("Led", &modelo->transform());
    fita->AddComponent<engine::MeshRenderer>();
    world.CreateGameObject("Luz", &fita->transform())->AddComponent<engine::Light>();
  }
  const PecasCaixaSom zero = PecasDoModeloSom(sons, 0);
  const PecasCaixaSom um = PecasDoModeloSom(sons, 1);
  EXPECT_NE(zero.caixa, nullptr);
  EXPECT_EQ(zero.caixa, um.caixa);
  EXPECT_EQ(zero.fita, um.fita);
  EXPECT_EQ(zero.luz, um.luz);

  engine::GameObject* so = world.CreateGameObject("SoSemSom");
  world.CreateGameObject("SemSom", &so->transform());
  const PecasCaixaSom nada = PecasDoModeloSom(so, 0);
  EXPECT_EQ(nada.caixa, nullptr);
  EXPECT_EQ(nada.fita, nullptr);
  EXPECT_EQ(nada.luz, nullptr);
  EXPECT_EQ(PecasDoModeloSom(nullptr, 3).caixa, nullptr);
}

}  // namespace
}  // namespace game
