#include "content/mapa_novo.hpp"

#include <array>
#include <string>
#include <utility>

#include "content/cars.hpp"
#include "content/hud_jogo.hpp"
#include "content/player.hpp"
#include "content/servicos_cena.hpp"
#include "engine/animation/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "game/frontend/admob_ads.hpp"
#include "game/play/game_controller.hpp"
#include "game/play/ordem_cena_jogo.hpp"
#include "game/play/spawn_controller.hpp"
#include "platform/camera/orbit_follow_camera.hpp"
#include "platform/vehicle/car_camera.hpp"

namespace content {
namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

// The spawner builds its template paths from its own folder names.
static_assert(kPlayerPath == game::SpawnController::kPastaPlayer);
static_assert(kCarrosPath == game::SpawnController::kPastaCarros);

// Metres; the map's road runs along +z from the origin.
constexpr Vector3 kSpawnPersonagem{0, 0, -3};
constexpr Vector3 kSpawnCarro{3.5f, 0, 0};
constexpr float kGuinadaCarro = 90.0f;  // degrees about the vertical axis: across the road

GameObject& Novo(engine::World& world, std::string nome, GameObject* pai = nullptr, Vector3 posicao = {},
                 float guinada = 0.0f) {
  GameObject* go = world.CreateGameObject(std::move(nome), pai ? &pai->transform() : nullptr);
  go->transform().localPosition = posicao;
  if (guinada != 0.0f) go->transform().localRotation = Quaternion::Euler(0, guinada, 0);
  return *go;
}

engine::Camera& NovaCamera(engine::World& world, std::string nome, Vector3 posicao) {
  GameObject& go = Novo(world, std::move(nome), nullptr, posicao);
  go.tag = "MainCamera";
  return *go.AddComponent<engine::Camera>();
}

// The objects the map is made of, by name. Their colliders come with the physics.
struct Obstaculo {
  const char* nome;
  Vector3 posicao;
  float guinada;
};
constexpr std::array<Obstaculo, 7> kObstaculos = {{
    {"PostoGasolina", {40, 0, 60}, 0},
    {"Muro", {-40, 0, 0}, 90},
    {"Poste01", {8, 0, 10}, 0},
    {"Poste02", {8, 0, 40}, 0},
    {"Poste03", {-8, 0, 70}, 0},
    {"Arvore01", {15, 0, -12}, 0},
    {"Arvore02", {-14, 0, 35}, 0},
}};

void MontarMapa(engine::World& world) {
  Novo(world, "Chao").transform().localScale = {500, 1, 500};
  for (const Obstaculo& o : kObstaculos) Novo(world, o.nome, nullptr, o.posicao, o.guinada);

  // The gate zone hands the gate's animator to the hub and runs it only while the car or the player
  // is inside; the zone sits under the gate.
  GameObject& casa = Novo(world, "Casa", nullptr, {-25, 0, 20});
  GameObject& portao = Novo(world, "PortaoCasa", &casa, {0, 0, 8});
  auto* animator = portao.AddComponent<engine::Animator>();
  animator->AddParameter("AbrirFechar", engine::AnimatorParameterType::Trigger);
  animator->SetEnabled(false);
  Novo(world, "ZonaPortao", &portao, {0, 0, 3});
}

// The spawner's points; the car's is turned about the vertical axis only.
void MontarSpawner(engine::World& world) {
  auto* spawner = Novo(world, "SpawnController").AddComponent<game::SpawnController>();
  spawner->nomePlayer = std::string(kNomePersonagem);
  spawner->SpawnPointPlayer = &Novo(world, "SpawnPointPlayer", nullptr, kSpawnPersonagem);
  spawner->SpawnPoint = &Novo(world, "SpawnPoint", nullptr, kSpawnCarro, kGuinadaCarro);
  spawner->nomeCarros = CarNames();
}

// The hub with the cameras and the walking player's scene objects; the screens are hud_jogo's.
void MontarHub(engine::World& world) {
  auto* hub = Novo(world, "GameController").AddComponent<game::GameController>();
  game::GameController::PlayerComponentes& p = hub->playerComponentes;

  // On foot the character camera is the one the game looks through; the car camera takes over in
  // the car.
  engine::Camera& camera = NovaCamera(world, "Main Camera", {0, 2, -9});
  hub->cam = &camera;
  p.cameraPersonagem = &camera.gameObject();
  engine::Camera& cameraCarro = NovaCamera(world, "CameraCarro", kSpawnCarro + Vector3(0, 2.5f, -6));
  hub->vexoCam = cameraCarro.gameObject().AddComponent<platform::CarCamera>();
  hub->cameraCarro = &cameraCarro.gameObject();
  cameraCarro.gameObject().SetActive(false);

  GameObject& visao01 = Novo(world, "VisaoCam01");
  visao01.AddComponent<platform::OrbitFollowCamera>();
  p.VisaoCam01 = &visao01;
  GameObject& visao02 = Novo(world, "VisaoCam02");
  visao02.AddComponent<platform::OrbitFollowCamera>()->distance = 6.0f;
  visao02.SetActive(false);  // the player starts in view 1
  p.VisaoCam02 = &visao02;

  // The hub puts it on the character.
  p.audioListner = &Novo(world, "AudioListener");
  p.eventCF = &Novo(world, "EventCF");

  MontarHudJogo(world, *hub);
}

}  // namespace

void BuildMapaNovo(engine::Scene& scene) {
  engine::World& world = engine::World::Current();
  MontarServicosCena(world, scene);
  game::OrdemDeInicioCenaJogo(scene);

  // The wrapper comes from the menu; a map opened on its own brings one, which shows the banner.
  if (!world.FindObjectOfType<game::AdmobAds>()) Novo(world, "AdmobAds").AddComponent<game::AdmobAds>();

  // The hub is built first; the start order, not the build order, lets the spawner start before it.
  MontarHub(world);
  MontarSpawner(world);
  MontarMapa(world);
}

}  // namespace content
