/*
 * Sets up two kinds of trigger zone on the map and the canvas panels they bring up. The gate zone
 * shows a button on enter and hides it on exit, and the button asks the GameController to work the
 * gate, whose Animator runs a controller built here. Each egg zone writes its note into one shared
 * panel and shows it, and the panel's own button hides it again. Bindings hold handles to the
 * panels and the text, so they do nothing once their target is gone.
 */
#include <array>
#include <string>

#include "content/lugares_mapa.hpp"
#include "content/objetos_cena.hpp"
#include "content/ui_builder.hpp"
#include "engine/animation/animator.hpp"
#include "engine/animation/animator_controller.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "game/play/evento_turbo_temporario.hpp"
#include "game/play/eventos_cena_carro.hpp"
#include "game/play/game_controller.hpp"
#include "game/play/spawn_controller.hpp"

namespace content {
namespace {

using engine::GameObject;
using Egg = game::EventoTurboTemporario;

constexpr float kDuracaoPortao = 2.0f;  // seconds the gate takes to swing open or shut

// The gate swings open at the button and shut at the next press; each swing stays on its end.
engine::AnimatorController* ControladorPortao(engine::World& world) {
  constexpr const char* kNome = "PortaoCasa";
  // The controller is a shared asset found by name. Returning the existing one keeps a second
  // build of the map from adding the same parameter, states and transitions again.
  if (auto* pronto = world.FindAsset<engine::AnimatorController>(kNome)) return pronto;
  auto* c = world.CreateAsset<engine::AnimatorController>(kNome);
  c->AddParameter("AbrirFechar", engine::AnimatorParameterType::Trigger);
  engine::AnimatorControllerLayer& camada = c->AddLayer("Portao");
  camada.AddState("Fechado", kDuracaoPortao);
  camada.AddState("Abrir", kDuracaoPortao);
  camada.AddState("Fechar", kDuracaoPortao);
  using Modo = engine::AnimatorConditionMode;
  // The trigger is cleared by the transition that uses it, so one press makes one move: the first
  // goes from Fechado to Abrir, the second to Fechar, the third back to Abrir. Fechado is only the
  // starting state; nothing leads back to it.
  camada.AddTransition("Fechado", "Abrir").AddCondition(Modo::If, "AbrirFechar");
  camada.AddTransition("Abrir", "Fechar").AddCondition(Modo::If, "AbrirFechar");
  camada.AddTransition("Fechar", "Abrir").AddCondition(Modo::If, "AbrirFechar");
  return c;
}

// An easter egg: where it lies, its flag, and the note it shows.
struct Ovo {
  const char* nome;
  engine::Vector3 posicao;
  // A pointer to member, so that each row of the table can name a different bool of Egg and one
  // loop can set them all.
  bool Egg::*flag;
  // Tells apart eggs that share a flag: the two SaveiroCros rows carry 1 and 2, the others 0.
  int numEasterEgg;
  const char* aviso;
};
// The car 2 egg lies by the walker's spawn point (the player walks into it); the others are driven
// into around the map.
constexpr std::array<Ovo, 9> kOvos = {{
    {"EasterEggAdesivo", {60, 0, -40}, &Egg::SaveiroCros, 1, "Adesivo secreto!"},
    {"EasterEggPicape", {-60, 0, -40}, &Egg::SaveiroCros, 2, "Achou o segredo da picape!"},
    {"EasterEggDoisCarros", {0, 0, 120}, &Egg::eggDoisCarros, 0, "Um carro a mais!"},
    {"EasterEggHatch", {-20, 0, -15}, &Egg::SaveiroQuadrada, 0, "Skin secreta!"},
    {"EasterEggTurbo", {100, 0, 20}, &Egg::GolQuadrado, 0, "Turbo e tracao integral!"},
    {"EasterEggG4", {100, 0, 60}, &Egg::SaveiroG4, 0, "Segredo da G4!"},
    {"EasterEggAmarok", {100, 0, 100}, &Egg::Amarok, 0, "Segredo da Amarok!"},
    {"EasterEggGolf", {-100, 0, 20}, &Egg::Golf, 0, "Segredo do Golf!"},
    {"EasterEggL200", {-100, 0, 60}, &Egg::L200, 0, "Segredo da L200!"},
}};
constexpr engine::Vector3 kTamanhoOvo{6, 3, 6};

engine::BoxCollider& Zona(GameObject& go, engine::Vector3 tamanho) {
  go.layer = kLayerZonas;
  auto* colisor = go.AddComponent<engine::BoxCollider>();
  colisor->size = tamanho;
  // Raises the box by half its height so that it stands on the object's origin. An egg's box, 3
  // high, spans 0 to 3 above its position.
  colisor->center = engine::Vector3(0, tamanho.y / 2, 0);
  colisor->isTrigger = true;
  return *colisor;
}

}  // namespace

// Every call adds new panels and egg zones, so it belongs once in the building of a map. A gate
// zone without a parent, or whose parent has no Animator, still gets its button and events, but no
// controller is assigned.
void MontarZonasMapa(engine::World& world, GameObject& canvas, GameObject& zonaPortao, game::SpawnController& spawner) {
  // The gate: its button shows while the car or the player is in the zone.
  if (engine::Transform* portao = zonaPortao.transform().Parent())
    if (auto* animator = portao->gameObject().GetComponent<engine::Animator>())
      animator->runtimeAnimatorController = ControladorPortao(world);
  GameObject& painelPortao = NovoPainel(world, canvas, "PainelPortao");
  Regra(painelPortao, "the car or the player is at the house gate");
  NovoBotao(world, painelPortao, "BntPortao", {.ancora = {0.5f, 0}, .posicao = {0, 160}}, "Portao")
      .onClick.AddBinding("GameController.AbrirPortaoCasa", [] {
        if (game::GameController* hub = game::GameController::Instance()) hub->AbrirPortaoCasa();
      });
  // Hidden only after its children are built; from here on the zone's events decide when it shows.
  painelPortao.SetActive(false);
  auto* portao = zonaPortao.AddComponent<game::EventosCenaCarro>();
  portao->portaoConstrucao = true;
  // One callable serves both events, since the true or false is stored with each binding.
  const auto mostrarPortao = Em(engine::Ref<GameObject>(&painelPortao), &GameObject::SetActive);
  portao->CarEnterEvent.SetBindingTarget(portao->CarEnterEvent.AddBinding("GameObject.SetActive", true, mostrarPortao),
                                         painelPortao.name);
  portao->CarExitEvent.SetBindingTarget(portao->CarExitEvent.AddBinding("GameObject.SetActive", false, mostrarPortao),
                                        painelPortao.name);

  // The eggs' note: what was found, until the player closes it.
  GameObject& aviso = NovoPainel(world, canvas, "AvisoEasterEgg");
  Regra(aviso, "an easter egg was just found");
  // The text starts empty, so Traduzir attaches no LocalizedText to it and the notes written later
  // are not tied to a translation key.
  const engine::Ref<engine::Text> texto =
      &NovoTexto(world, aviso, "TextoAviso", {.ancora = {0.5f, 0.5f}, .posicao = {0, 380}, .tamanho = {800, 60}}, "", 40);
  const auto mostrarAviso = Em(engine::Ref<GameObject>(&aviso), &GameObject::SetActive);
  NovoBotao(world, aviso, "BntFecharAviso", {.ancora = {0.5f, 0.5f}, .posicao = {0, 300}}, "Ok")
      .onClick.AddBinding("GameObject.SetActive", false, mostrarAviso);
  aviso.SetActive(false);

  const engine::Ref<game::SpawnController> spawnerRef = &spawner;
  for (const Ovo& o : kOvos) {
    GameObject& zona = Novo(world, o.nome, nullptr, o.posicao);
    Zona(zona, kTamanhoOvo);
    auto* ovo = zona.AddComponent<Egg>();
    // Sets the one flag that this row names.
    ovo->*o.flag = true;
    ovo->numEasterEgg = o.numEasterEgg;
    ovo->spawnController = spawnerRef;
    ovo->CarEnterEvent.AddBinding("Text.text", o.aviso, [texto](std::string nota) {
      if (engine::Text* t = texto.Get()) t->text = std::move(nota);
    });
    ovo->CarEnterEvent.SetBindingTarget(ovo->CarEnterEvent.AddBinding("GameObject.SetActive", true, mostrarAviso),
                                        aviso.name);
  }
}

}  // namespace content
