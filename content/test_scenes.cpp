/*
 * Builds the test scenes in layers. The garage scene runs the car scene's builder, then adds the
 * chosen car and a canvas on top, all within the call. The day and night lamp scenes share one
 * builder and differ only in name prefix, lamp count and lit state; they merely register build
 * parts, and the posts appear when the scene runs those parts.
 */
#include "content/test_scenes.hpp"

#include <algorithm>
#include <string>

#include "content/cars.hpp"
#include "content/carrossel.hpp"
#include "content/servicos_cena.hpp"
#include "content/ui_builder.hpp"
#include "engine/animation/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/lens_flare.hpp"
#include "engine/render/light.hpp"
#include "engine/render/renderer.hpp"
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
  // After the store at -100 and the mixer's controller at -90, yet ahead of higher numbers such as
  // the carousels' 10.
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
  // Has to come first: it creates the save store that the choice of car below reads.
  BuildCarScene(scene);
  engine::World& world = engine::World::Current();
  // A carousel opens on what the car has loaded from the store.
  scene.SetExecutionOrder<game::ScrollSnapRect>(10);

  const game::SaveController* save = game::SaveController::Instance();
  const int qtd = static_cast<int>(CarNames().size());
  // Without a store the id is 0. The range check must precede the indexing of CarNames(): with 5
  // names, 4 is kept, while -1 and 5 both become 0.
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

  // One bound call serves both buttons; each binding supplies its own true or false.
  const auto mostrar = Em(engine::Ref<engine::GameObject>(&painel), &engine::GameObject::SetActive);
  NovoBotao(world, painel, "BntFecharOficina", {.ancora = {1, 0}, .posicao = {-100, 60}}, "Fechar")
      .onClick.AddBinding("GameObject.SetActive", false, mostrar);
  // A child of the canvas, not of the panel, so that it stays available while the panel is hidden.
  NovoBotao(world, canvas, "BntAbrirOficina", {.ancora = {0, 0}, .posicao = {100, 60}}, "Oficina")
      .onClick.AddBinding("GameObject.SetActive", true, mostrar);
}

namespace {

// Rows 20 m apart, a lamp every 20 m, from the map's south-west quarter outwards.
engine::Vector3 LugarDoPoste(int i) {
  constexpr int kPorFila = 20;
  // The integer division picks the row and the remainder the place in it: lamp 45 is place 5 of
  // row 2, so x = -200 + 100 = -100 and z = -200 + 40 = -160.
  return {-200.0f + 20.0f * static_cast<float>(i % kPorFila), 0.0f, -200.0f + 20.0f * static_cast<float>(i / kPorFila)};
}

// The index runs over the whole variant, not the part, and gives both name and position, so parts
// must cover separate ranges: primeiro 20 with quantos 20 makes posts 20 to 39, the second row.
void Postes(const char* prefixo, int primeiro, int quantos, bool acesos) {
  engine::World& world = engine::World::Current();
  for (int i = primeiro; i < primeiro + quantos; ++i) {
    engine::GameObject* poste = world.CreateGameObject(std::string(prefixo) + std::to_string(i));
    poste->transform().SetPosition(LugarDoPoste(i));
    poste->AddComponent<engine::BoxCollider>()->size = {0.3f, 6.0f, 0.3f};
    poste->AddComponent<engine::MeshRenderer>();
    engine::GameObject* lampada = world.CreateGameObject("Lampada", &poste->transform());
    lampada->transform().localPosition = {0.0f, 6.0f, 0.0f};
    auto* luz = lampada->AddComponent<engine::Light>();
    luz->color = engine::Color(1.0f, 0.85f, 0.6f, 1.0f);
    // An unlit lamp still gets its light and flare, only disabled, so day and night posts have the
    // same structure.
    luz->SetEnabled(acesos);
    lampada->AddComponent<engine::LensFlare>()->SetEnabled(acesos);
  }
}

void Variante(engine::Scene& scene, const char* prefixo, int postes, bool acesos) {
  for (int primeiro = 0; primeiro < postes; primeiro += kPostesPorParte) {
    // The last part takes what remains: 50 posts would split into 20, 20 and 10.
    const int quantos = std::min(kPostesPorParte, postes - primeiro);
    // Captured by value because a part can run after this function has returned. For prefixo that
    // copies only the pointer, so callers must pass text that outlives the load, as the string
    // literals below do.
    scene.AddBuildPart([prefixo, primeiro, quantos, acesos](engine::Scene&) { Postes(prefixo, primeiro, quantos, acesos); });
  }
}

}  // namespace

void BuildCenaTesteDia(engine::Scene& scene) { Variante(scene, "PosteDia", kPostesTesteDia, false); }

void BuildCenaTesteNoite(engine::Scene& scene) { Variante(scene, "PosteNoite", kPostesTesteNoite, true); }

}  // namespace content
