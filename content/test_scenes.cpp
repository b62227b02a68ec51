#include "content/test_scenes.hpp"

#include <string>

#include "content/cars.hpp"
#include "content/carrossel.hpp"
#include "content/servicos_cena.hpp"
#include "content/ui_builder.hpp"
#include "engine/animation/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/slider.hpp"
#include "game/character/personagem_controller.hpp"
#include "game/frontend/oficina.hpp"
#include "game/frontend/scroll_snap_rect.hpp"
#include "game/save/save_controller.hpp"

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

void BuildOficinaScene(engine::Scene& scene) {
  BuildCarScene(scene);
  engine::World& world = engine::World::Current();
  // A carousel opens on what the car has loaded from the store.
  scene.SetExecutionOrder<game::ScrollSnapRect>(10);

  const game::SaveController* save = game::SaveController::Instance();
  const int qtd = static_cast<int>(CarNames().size());
  int id = save ? save->GetCarroEscolhido() : 0;
  if (id < 0 || id >= qtd) id = 0;
  world.Instantiate(std::string(kCarrosPath) + CarNames()[static_cast<std::size_t>(id)]);

  engine::GameObject& canvas = NovoCanvas(world, "CanvasOficina", 0);
  engine::GameObject& painel = NovoPainel(world, canvas, "PainelOficina");
  auto* oficina = painel.AddComponent<game::Oficina>();
  oficina->slideAbrirPortaMala =
      &NovoSlider(world, painel, "SlideAbrirPortaMala", {.ancora = {0.5f, 0}, .posicao = {0, 60}, .tamanho = {400, 40}},
                  0, 1, 0);
  engine::GameObject& carrosseis = NovoPainel(world, painel, "Carrosseis");
  MontarCarrosseisOficina(world, carrosseis);

  const auto mostrar = Em(engine::Ref<engine::GameObject>(&painel), &engine::GameObject::SetActive);
  NovoBotao(world, painel, "BntFecharOficina", {.ancora = {1, 0}, .posicao = {-100, 60}}, "Fechar")
      .onClick.AddBinding("GameObject.SetActive", false, mostrar);
  NovoBotao(world, canvas, "BntAbrirOficina", {.ancora = {0, 0}, .posicao = {100, 60}}, "Oficina")
      .onClick.AddBinding("GameObject.SetActive", true, mostrar);
}

}  // namespace content
