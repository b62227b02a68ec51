#include "content/player.hpp"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "content/assets.hpp"
#include "engine/animation/animator.hpp"
#include "engine/animation/animator_controller.hpp"
#include "engine/animation/two_bone_ik_constraint.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/texture.hpp"
#include "game/character/character.hpp"
#include "game/character/character_animator.hpp"
#include "game/character/eventos_animacao_player.hpp"
#include "game/character/personagem_controller.hpp"
#include "game/character/player_camera.hpp"
#include "game/character/player_controller.hpp"
#include "game/character/player_input.hpp"
#include "platform/shadow/blob_shadow.hpp"

namespace content {
namespace {

using engine::AnimatorParameterType;
using engine::GameObject;
using engine::Ref;
using engine::Texture;
using engine::Vector3;
using Personagem = game::PersonagemController;

constexpr int kQtdSkins = 4;   // body meshes 0..3
constexpr int kQtdRoupas = 7;  // clothes 0..6 per skin
constexpr int kTamanhoRoupa = 1024;
constexpr int kLayerPlayer = 9;  // the character's capsule; the camera boom does not stop on it
constexpr float kAlturaCapsula = 1.8f;  // metres, feet to head
constexpr float kRaioCapsula = 0.3f;

// The animator's parameters: the movement's speeds and ground contact, the dance, the enter and
// exit clips, and the head the car camera hides in its first-person view.
constexpr std::array<std::pair<const char*, AnimatorParameterType>, 7> kParametros = {{
    {"HorizontalSpeed", AnimatorParameterType::Float},
    {"VerticalSpeed", AnimatorParameterType::Float},
    {"IsGrounded", AnimatorParameterType::Bool},
    {"dance", AnimatorParameterType::Trigger},
    {"danceOnOff", AnimatorParameterType::Trigger},
    {"EntrarCarro", AnimatorParameterType::Bool},
    {"SemCabeca", AnimatorParameterType::Bool},
}};

// Where each IK target and hint rests on the walking body (metres, character space). Nothing pulls
// towards them on foot; the hub moves them onto a car's points at its door.
struct PontoIK {
  const char* nome;
  Vector3 posicao;
  Ref<GameObject> Personagem::IK::*ref;
};
constexpr std::array<PontoIK, 8> kPontosIK = {{
    {"HandIKL", {-0.35f, 1.0f, 0.2f}, &Personagem::IK::HandIKL},
    {"HandPoleL", {-0.4f, 1.1f, -0.3f}, &Personagem::IK::HandPoleL},
    {"HandIKR", {0.35f, 1.0f, 0.2f}, &Personagem::IK::HandIKR},
    {"HandPoleR", {0.4f, 1.1f, -0.3f}, &Personagem::IK::HandPoleR},
    {"LegIKL", {-0.12f, 0.05f, 0.1f}, &Personagem::IK::LegIKL},
    {"LegPoleL", {-0.12f, 0.5f, 0.5f}, &Personagem::IK::LegPoleL},
    {"LegIKR", {0.12f, 0.05f, 0.1f}, &Personagem::IK::LegIKR},
    {"LegPoleR", {0.12f, 0.5f, 0.5f}, &Personagem::IK::LegPoleR},
}};

struct Restricao {
  const char* nome;
  Ref<engine::TwoBoneIKConstraint> Personagem::IKRig::*ref;
};
constexpr std::array<Restricao, 4> kRestricoes = {{
    {"RigMaoL", &Personagem::IKRig::HandIKL},
    {"RigMaoR", &Personagem::IKRig::HandIKR},
    {"RigPernaL", &Personagem::IKRig::LegIKL},
    {"RigPernaR", &Personagem::IKRig::LegIKR},
}};

// The enter and exit sequences, seconds from the state's start. The door opens once the character
// has begun to turn to the seat and closes after the hub has seated it; leaving mirrors that, so
// the door is open while the slide out runs. On the way in the feet find the pedals as the body
// swings onto the seat and the hands take the wheel, all before the car takes the controls; on
// the way out the left hand lets go first to reach the door, then the right, and the feet leave
// the pedals as the body swings out.
constexpr float kDuracaoEntrar = 3.0f;
constexpr float kDuracaoSair = 3.0f;

struct Evento {
  const char* nome;
  float tempo;
};
constexpr std::array<Evento, 8> kEventosEntrar = {{
    {"SETENTER", 0.2f},
    {"AbrirPortaL", 0.5f},
    {"SetLegIKL", 1.5f},
    {"SetLegIKR", 1.7f},
    {"SetHandIKR", 1.9f},
    {"SetHandIKL", 2.1f},
    {"Entrar", 2.3f},
    {"FecharPortaL", 2.7f},
}};
constexpr std::array<Evento, 8> kEventosSair = {{
    {"RemoveHandIKL", 0.1f},
    {"SETEXIT", 0.2f},
    {"RemoveHandIKR", 0.3f},
    {"AbrirPortaL", 0.4f},
    {"RemoveLegIKL", 0.6f},
    {"RemoveLegIKR", 0.8f},
    {"Sair", 2.3f},
    {"FecharPortaL", 2.7f},
}};

template <std::size_t N>
void ComEventos(engine::AnimatorState& estado, const std::array<Evento, N>& eventos) {
  for (const Evento& e : eventos) estado.AddEvent(e.nome, e.tempo);
}

// On foot the character loops one locomotion state (the speeds only shape its pose). The bool
// "EntrarCarro" set by the hub's enter button starts the enter sequence, which ends seated; the
// exit button clears it and the exit sequence walks the character back out.
Ref<engine::AnimatorController> ControladorAnimacao(engine::World& world) {
  using engine::AnimatorConditionMode;
  if (auto* pronto = world.FindAsset<engine::AnimatorController>("PersonagemAnimator")) return pronto;
  auto* c = world.CreateAsset<engine::AnimatorController>("PersonagemAnimator");
  for (const auto& [nome, tipo] : kParametros) c->AddParameter(nome, tipo);
  engine::AnimatorControllerLayer& base = c->AddLayer("Base");
  base.defaultState = "Locomocao";
  base.AddState("Locomocao", 1.0f, true);
  ComEventos(base.AddState("EntrarCarro", kDuracaoEntrar), kEventosEntrar);
  base.AddState("Sentado", 1.0f, true);
  ComEventos(base.AddState("SairCarro", kDuracaoSair), kEventosSair);
  base.AddTransition("Locomocao", "EntrarCarro").AddCondition(AnimatorConditionMode::If, "EntrarCarro");
  base.AddTransition("EntrarCarro", "Sentado").SetExitTime(1.0f);
  base.AddTransition("Sentado", "SairCarro").AddCondition(AnimatorConditionMode::IfNot, "EntrarCarro");
  base.AddTransition("SairCarro", "Locomocao").SetExitTime(1.0f);
  return c;
}

// Meshes and clothes every instance shares.
struct AssetsPersonagem {
  Ref<engine::AnimatorController> animacao;
  Ref<engine::Material> roupa;
  std::vector<std::string> malhas;
  std::array<std::vector<Ref<Texture>>, kQtdSkins> roupas;

  static AssetsPersonagem Obter(engine::World& world) {
    AssetsPersonagem out;
    out.animacao = ControladorAnimacao(world);
    out.roupa = FindOrCreateAsset<engine::Material>(world, "RoupaPersonagem");
    for (int s = 0; s < kQtdSkins; ++s) {
      const std::string skin = std::string(kNomePersonagem) + "_" + Numerado("Skin", s);
      out.malhas.push_back(skin);
      for (int r = 0; r < kQtdRoupas; ++r)
        out.roupas[static_cast<std::size_t>(s)].emplace_back(
            FindOrCreateAsset<Texture>(world, Numerado(skin + "_Roupa", r), kTamanhoRoupa, kTamanhoRoupa));
    }
    return out;
  }
};

GameObject& Filho(engine::World& world, GameObject& pai, std::string nome, Vector3 posicao = {}) {
  GameObject* go = world.CreateGameObject(std::move(nome), &pai.transform());
  go->transform().localPosition = posicao;
  return *go;
}

// The walking: the capsule, standing on the root's origin, the character and its input, and the
// controller on the camera rig the play map holds (the first one in the world).
void Andar(engine::World& world, GameObject& raiz) {
  raiz.layer = kLayerPlayer;
  auto* capsula = raiz.AddComponent<engine::CharacterController>();
  capsula->height = kAlturaCapsula;
  capsula->radius = kRaioCapsula;
  capsula->center = Vector3(0, kAlturaCapsula / 2, 0);
  raiz.AddComponent<game::NaltoCharacter::PlayerInput>();
  auto* controle = raiz.AddComponent<game::NaltoCharacter::PlayerController>();
  controle->PlayerCamera = world.FindObjectOfType<game::NaltoCharacter::PlayerCamera>();
  raiz.AddComponent<game::NaltoCharacter::CharacterAnimator>();
  raiz.AddComponent<game::NaltoCharacter::Character>();
}

void Montar(engine::World& world, const AssetsPersonagem& a, GameObject& raiz) {
  // The door zones and the scene's zones know the character by this tag.
  raiz.tag = "Player";
  auto* controller = raiz.AddComponent<Personagem>();
  auto* animator = raiz.AddComponent<engine::Animator>();
  for (const auto& [nome, tipo] : kParametros) animator->AddParameter(nome, tipo);
  animator->runtimeAnimatorController = a.animacao;
  controller->personagem.player = &raiz;
  Andar(world, raiz);
  // Beside the animator: the clips' limb events reach it as messages to this object.
  auto* eventos = raiz.AddComponent<game::EventosAnimacaoPlayer>();

  GameObject& corpo = Filho(world, raiz, "Corpo");
  // The body's bones hang from its hips; the ragdoll would put its bodies and colliders there.
  eventos->playerHips = &Filho(world, corpo, "Quadril", {0, 1.0f, 0}).transform();
  auto* malha = corpo.AddComponent<engine::SkinnedMeshRenderer>();
  malha->sharedMesh = a.malhas.front();
  // The clothes go on the body's own copy of this material, its first.
  malha->sharedMaterials.emplace_back(a.roupa);
  controller->personagem.personagemSkined = malha;
  controller->meshSkins.skinPadrao = a.malhas;
  Personagem::TexturaSkin& t = controller->texturaSkin;
  const std::array<std::vector<Ref<Texture>>*, kQtdSkins> listas = {&t.SkinPadrao01, &t.SkinPadrao02,
                                                                    &t.SkinPadrao03, &t.SkinPadrao04};
  for (std::size_t s = 0; s < listas.size(); ++s) *listas[s] = a.roupas[s];

  // View 1 over the shoulder, view 2 higher and further ahead.
  Personagem::CameraAux& aux = controller->cameraAux;
  aux.seguir01 = &Filho(world, raiz, "Seguir01", {0, 1.6f, 0}).transform();
  aux.focus01 = &Filho(world, raiz, "Focus01", {0, 1.4f, 2}).transform();
  aux.seguir02 = &Filho(world, raiz, "Seguir02", {0, 3.0f, 0}).transform();
  aux.focus02 = &Filho(world, raiz, "Focus02", {0, 1.0f, 3}).transform();

  GameObject& iks = Filho(world, raiz, "playerIKs");
  controller->playerIKs = &iks;
  for (const PontoIK& p : kPontosIK) controller->ik.*p.ref = &Filho(world, iks, p.nome, p.posicao);

  // Off on foot: the enter and exit clips switch each limb on and off.
  GameObject& rig = Filho(world, raiz, "Rig");
  for (const Restricao& r : kRestricoes) {
    auto* restricao = Filho(world, rig, r.nome).AddComponent<engine::TwoBoneIKConstraint>();
    restricao->weight = 0.0f;
    controller->ikRig.*r.ref = restricao;
  }

  // Above the head, casting down; it leaves the character when the controller starts.
  GameObject& sombra = Filho(world, raiz, "Sombra", {0, 2.0f, 0});
  controller->sombra.sombraPlayer = &sombra.transform();
  controller->sombra.projetorSombra = sombra.AddComponent<platform::BlobShadowProjector>();
  sombra.AddComponent<platform::ShadowTextureRenderer>();
}

}  // namespace

void RegisterPlayer(engine::World& world) {
  const AssetsPersonagem assets = AssetsPersonagem::Obter(world);
  world.RegisterTemplate(std::string(kPlayerPath) + std::string(kNomePersonagem),
                         [&world, assets](GameObject& raiz) { Montar(world, assets, raiz); });
}

}  // namespace content
