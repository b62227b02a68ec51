#include "content/mapa_novo.hpp"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "content/cameras.hpp"
#include "content/carretinha.hpp"
#include "content/cars.hpp"
#include "content/gps.hpp"
#include "content/hud_jogo.hpp"
#include "content/lugares_mapa.hpp"
#include "content/music_tracks.hpp"
#include "content/objetos_cena.hpp"
#include "content/oficina.hpp"
#include "content/oficina_carretinha.hpp"
#include "content/player.hpp"
#include "content/servicos_cena.hpp"
#include "engine/animation/animator.hpp"
#include "engine/audio/audio_listener.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/slider.hpp"
#include "game/audio/audio_listner_controller.hpp"
#include "game/audio/audio_source_get_spectrum_data_example.hpp"
#include "game/car/start_som.hpp"
#include "game/character/player_camera.hpp"
#include "game/character/spring_arm.hpp"
#include "game/ads/iniciar_admob.hpp"
#include "game/play/game_controller.hpp"
#include "game/play/ordem_cena_jogo.hpp"
#include "game/play/spawn_controller.hpp"
#include "platform/camera/orbit_follow_camera.hpp"
#include "platform/services/music_player.hpp"
#include "platform/vehicle/car_camera.hpp"

namespace content {
namespace {

using engine::GameObject;
using engine::Vector3;

// The spawner builds its template paths from its own folder names.
static_assert(kPlayerPath == game::SpawnController::kPastaPlayer);
static_assert(kCarrosPath == game::SpawnController::kPastaCarros);

// Metres; the map's road runs along +z from the origin.
constexpr Vector3 kSpawnPersonagem{0, 0, -3};
constexpr Vector3 kSpawnCarro{3.5f, 0, 0};
constexpr float kGuinadaCarro = 90.0f;  // degrees about the vertical axis: across the road

// The ground and what stands on it are Default; zones are on kLayerZonas.
constexpr int kLayerCenario = 0;
constexpr float kBracoCamera = 4.0f;  // metres from the character's head back to the camera
constexpr float kLadoChao = 500.0f;  // metres; the ground's top is at y = 0
// The walls along the ground's edges: neither the car nor the walker gets past them, so neither
// ever falls off the map. Thick enough that a car at top speed (about 1.2 m a physics step) never
// passes through between two steps, and taller than the character jumps or the car rears.
constexpr float kEspessuraBorda = 4.0f;
// Metres from the car: the music at full level within, fading to nothing heard past the far one.
constexpr float kDistanciaSomCheio = 4.0f;
constexpr float kDistanciaSomMaxima = 60.0f;
constexpr float kAlturaBorda = 4.0f;

engine::BoxCollider& Colisor(GameObject& go, Vector3 tamanho, bool gatilho = false) {
  go.layer = gatilho ? kLayerZonas : kLayerCenario;
  auto* colisor = go.AddComponent<engine::BoxCollider>();
  colisor->size = tamanho;
  colisor->isTrigger = gatilho;
  // The objects stand on the ground at their origin.
  colisor->center = Vector3(0, tamanho.y / 2, 0);
  return *colisor;
}

// The objects the map is made of, by name, with the box they fill (metres, before the turn).
struct Obstaculo {
  const char* nome;
  Vector3 posicao;
  float guinada;
  Vector3 tamanho;
};
constexpr std::array<Obstaculo, 7> kObstaculos = {{
    {"PostoGasolina", {40, 0, 60}, 0, {12, 5, 8}},
    {"Muro", {-40, 0, 0}, 90, {60, 2.5f, 0.4f}},
    {"Poste01", {8, 0, 10}, 0, {0.3f, 7, 0.3f}},
    {"Poste02", {8, 0, 40}, 0, {0.3f, 7, 0.3f}},
    {"Poste03", {-8, 0, 70}, 0, {0.3f, 7, 0.3f}},
    {"Arvore01", {15, 0, -12}, 0, {0.6f, 6, 0.6f}},
    {"Arvore02", {-14, 0, 35}, 0, {0.6f, 6, 0.6f}},
}};

// Each wall runs the ground's whole side, its outer face on the ground's edge.
constexpr float kCentroBorda = (kLadoChao - kEspessuraBorda) / 2;
constexpr std::array<Obstaculo, 4> kBordas = {{
    {"MuroBordaNorte", {0, 0, kCentroBorda}, 0, {kLadoChao, kAlturaBorda, kEspessuraBorda}},
    {"MuroBordaSul", {0, 0, -kCentroBorda}, 0, {kLadoChao, kAlturaBorda, kEspessuraBorda}},
    {"MuroBordaLeste", {kCentroBorda, 0, 0}, 90, {kLadoChao, kAlturaBorda, kEspessuraBorda}},
    {"MuroBordaOeste", {-kCentroBorda, 0, 0}, 90, {kLadoChao, kAlturaBorda, kEspessuraBorda}},
}};

GameObject& MontarMapa(engine::World& world) {
  // One metre thick, its top at y = 0.
  GameObject& chao = Novo(world, "Chao", nullptr, {0, -1, 0});
  Colisor(chao, {kLadoChao, 1, kLadoChao});
  // Each placed before its collider joins, so it joins where it stands.
  for (const Obstaculo& o : kObstaculos) Colisor(Novo(world, o.nome, nullptr, o.posicao, o.guinada), o.tamanho);
  for (const Obstaculo& o : kBordas) Colisor(Novo(world, o.nome, nullptr, o.posicao, o.guinada), o.tamanho);

  // The gate zone hands the gate's animator to the hub and runs it only while the car or the player
  // is inside; the zone sits under the gate.
  GameObject& casa = Novo(world, "Casa", nullptr, {-25, 0, 20});
  GameObject& portao = Novo(world, "PortaoCasa", &casa, {0, 0, 8});
  auto* animator = portao.AddComponent<engine::Animator>();
  animator->AddParameter("AbrirFechar", engine::AnimatorParameterType::Trigger);
  animator->SetEnabled(false);
  GameObject& zona = Novo(world, "ZonaPortao", &portao, {0, 0, 3});
  Colisor(zona, {8, 3, 6}, true);
  return zona;
}

// The spawner's points; the car's is turned about the vertical axis only.
game::SpawnController& MontarSpawner(engine::World& world) {
  auto* spawner = Novo(world, "SpawnController").AddComponent<game::SpawnController>();
  spawner->nomePlayer = std::string(kNomePersonagem);
  spawner->SpawnPointPlayer = &Novo(world, "SpawnPointPlayer", nullptr, kSpawnPersonagem);
  spawner->SpawnPoint = &Novo(world, "SpawnPoint", nullptr, kSpawnCarro, kGuinadaCarro);
  spawner->nomeCarros = CarNames();
  spawner->carros = CarTemplates();
  return *spawner;
}

// The hub with the cameras and the walking player's scene objects; the screens are hud_jogo's.
game::GameController& MontarHub(engine::World& world) {
  auto* hub = Novo(world, "GameController").AddComponent<game::GameController>();
  game::GameController::PlayerComponentes& p = hub->playerComponentes;

  // On foot the character camera is the one the game looks through; the car camera takes over in
  // the car.
  // It hangs from the walking character's rig: rig (yaw) -> pivot at head height (pitch, boom)
  // -> socket the boom slides back to where obstacles leave room. The character finds the rig.
  GameObject& rig = Novo(world, "RigPersonagem", nullptr, kSpawnPersonagem);
  GameObject& pivot = Novo(world, "PivotPersonagem", &rig, {0, 1.6f, 0});
  GameObject& socket = Novo(world, "SocketCamera", &pivot, {0, 0, -kBracoCamera});
  engine::Camera& camera = NovaCamera(world, "Main Camera", {}, &socket);
  auto* playerCamera = rig.AddComponent<game::NaltoCharacter::PlayerCamera>();
  playerCamera->Rig = &rig.transform();
  playerCamera->Pivot = &pivot.transform();
  playerCamera->Camera = &camera;
  auto* braco = pivot.AddComponent<game::NaltoCharacter::SpringArm>();
  braco->TargetLength = kBracoCamera;
  braco->CollisionSocket = &socket.transform();
  // The boom stops on the scenery and on the cars, so the camera never sits inside a car body.
  braco->CollisionMask = (1 << kLayerCenario) | (1 << kLayerCarro);
  braco->Camera = &camera;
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

  // The hub puts it on the character; the engine sounds take it as their listener.
  GameObject& ouvinte = Novo(world, "AudioListener");
  ouvinte.AddComponent<engine::AudioListener>();
  ouvinte.AddComponent<game::AudioListnerController>();
  p.audioListner = &ouvinte;
  p.eventCF = &Novo(world, "EventCF");

  MontarHudJogo(world, *hub);
  // The car camera starts at the zoom its slider shows, the one the garage gives back on leaving.
  if (const engine::Slider* zoom = hub->fovCameraPause.Get()) hub->vexoCam->thirdPersonMinimumFov = zoom->Value();
  return *hub;
}

// The two music players of the car's sound system: "numPlayerMusica" 1 is the device's music
// picker, 2 the file manager; the one the speaker follows plays, from the car (each goes onto the
// current car when it starts), so the trunk muffles it. No sound system fitted, no speaker: no
// music.
void MontarTocadores(engine::World& world) {
  struct Tocador {
    const char* nome;
    platform::services::MusicPlayer::Kind tipo;
    int numero;
    std::vector<int> faixas;
  };
  using Kind = platform::services::MusicPlayer::Kind;
  const std::array<Tocador, 2> tocadores = {{
      {"SeletorMusicaDispositivo", Kind::DevicePicker, 1, {0, 1, 2}},
      {"MusicFileManager", Kind::FileManager, 2, {1, 2, 0}},
  }};
  for (const Tocador& t : tocadores) {
    GameObject& go = Novo(world, t.nome);
    auto* fonte = go.AddComponent<engine::AudioSource>();
    fonte->playOnAwake = false;
    fonte->loop = true;
    fonte->spatialBlend = 1.0f;
    fonte->minDistance = kDistanciaSomCheio;
    fonte->maxDistance = kDistanciaSomMaxima;
    fonte->outputAudioMixerGroup = world.FindAsset<engine::AudioMixerGroup>(kGrupoMusica);
    auto* tocador = go.AddComponent<platform::services::MusicPlayer>();
    tocador->kind = t.tipo;
    for (int faixa : t.faixas) tocador->tracks.push_back(MusicTrackClip(world, faixa));
    tocador->wanted = [numero = t.numero] {
      const game::AudioSourceGetSpectrumDataExample* cone = game::AudioSourceGetSpectrumDataExample::Instance();
      return cone && cone->gameObject().ActiveInHierarchy() && cone->som == numero;
    };
    go.AddComponent<game::StartSom>();
  }
}

}  // namespace

void BuildMapaNovo(engine::Scene& scene) {
  engine::World& world = engine::World::Current();
  MontarServicosCena(world, scene);
  game::OrdemDeInicioCenaJogo(scene);

  // The ad wrapper comes from the menu, or the starter makes it when the map is opened on its own;
  // either way the starter shows the banner the loading screen hid.
  Novo(world, "IniciarAdmob").AddComponent<game::IniciarAdmob>();

  // The hub is built first; the start order, not the build order, lets the spawner start before it.
  game::GameController& hub = MontarHub(world);
  MontarOficina(world, hub);
  MontarCarretinha(world, hub);
  MontarOficinaCarretinha(world);
  game::SpawnController& spawner = MontarSpawner(world);
  GameObject& zonaPortao = MontarMapa(world);
  MontarTocadores(world);

  // The time of day, the fuel station, the gate and the easter eggs, with their screens.
  GameObject& canvasMapa = MontarCanvasMapa(world);
  MontarClima(world, canvasMapa, hub);
  MontarPosto(world, canvasMapa);
  MontarZonasMapa(world, canvasMapa, zonaPortao, spawner);
  const TelaGps gps = MontarGps(world);
  MontarCameras(world, hub, gps.canvasGeral, gps.canvasLocaisMapa);
}

}  // namespace content
