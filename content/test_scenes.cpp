#include "content/test_scenes.hpp"

#include "content/servicos_cena.hpp"
#include "engine/animation/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "game/character/personagem_controller.hpp"

namespace content {

void BuildCarScene(engine::Scene& scene) {
  engine::World& world = engine::World::Current();
  // The scene's services start before any car placed in it, as in the play scene.
  MontarServicosCena(world, scene);
  scene.SetExecutionOrder<game::PersonagemController>(-80);

  engine::GameObject* personagem = world.CreateGameObject("PersonagemController");
  auto* controller = personagem->AddComponent<game::PersonagemController>();
  engine::GameObject* player = world.CreateGameObject("Player");
  player->tag = "Player";
  // Hidden while the car camera looks from the driver's seat.
  player->AddComponent<engine::Animator>()->AddParameter("SemCabeca", engine::AnimatorParameterType::Bool);
  controller->personagem.player = player;

  engine::GameObject* camera = world.CreateGameObject("Main Camera");
  camera->tag = "MainCamera";
  camera->transform().localPosition = engine::Vector3(0, 2, -6);
  camera->AddComponent<engine::Camera>();
}

}  // namespace content
