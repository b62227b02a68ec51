#include "game/character/personagem_controller.hpp"

#include <gtest/gtest.h>

#include "engine/core/world.hpp"

namespace game {
namespace {

TEST(PersonagemControllerTest, WakingMakesItTheInstanceUntilItsObjectIsDestroyed) {
  engine::World world;
  EXPECT_EQ(PersonagemController::Instance(), nullptr);
  engine::GameObject* go = world.CreateGameObject("PersonagemController");
  auto* controller = go->AddComponent<PersonagemController>();
  EXPECT_EQ(PersonagemController::Instance(), controller);
  EXPECT_EQ(controller->personagem.numMeshSkinEscolhido, 0);
  EXPECT_EQ(controller->personagem.numRoupaEscolhida, 0);

  world.Destroy(go);
  world.FlushDestroyed();
  EXPECT_EQ(PersonagemController::Instance(), nullptr);
}

}  // namespace
}  // namespace game
