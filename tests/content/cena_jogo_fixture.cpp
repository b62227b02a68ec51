/*
 * Builds a playable game scene in code for tests, with a player template, cameras, UI, save and
 * sound objects, a hub and a spawner. The fixture's constructor registers the car and player
 * templates. Loading the scene then runs a builder that creates the objects, wires them into the
 * hub and spawner, and records pointers in `cena` for tests to inspect. Templates must be
 * registered before loading, because a car may be instantiated by name while the scene is being
 * built.
 */
#include "tests/content/cena_jogo_fixture.hpp"

#include <array>
#include <utility>

#include "content/cars.hpp"
#include "content/sound_textures.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "game/audio/mixer_controller_som.hpp"
#include "game/play/ordem_cena_jogo.hpp"
#include "platform/shadow/blob_shadow.hpp"
#include "platform/vehicle/car_camera.hpp"

namespace game::test {
namespace {

using engine::AnimatorParameterType;
using engine::GameObject;
using engine::Vector3;

// A null `pai` makes a root object. The position is local, so with a parent it is an offset from
// that parent.
GameObject* Novo(engine::World& world, std::string nome, GameObject* pai = nullptr, Vector3 posicao = {}) {
  GameObject* go = world.CreateGameObject(std::move(nome), pai ? &pai->transform() : nullptr);
  go->transform().localPosition = posicao;
  return go;
}

// Fills an instantiated template root. The controller sits on `raiz`, while the "Player" tag and
// the Animator go on the child, which the controller reaches through `personagem.player`.
void MontarJogador(engine::World& world, GameObject& raiz) {
  auto* controller = raiz.AddComponent<PersonagemController>();
  GameObject* jogador = Novo(world, "Personagem", &raiz);
  jogador->tag = "Player";
  auto* animador = jogador->AddComponent<engine::Animator>();
  animador->AddParameter("dance", AnimatorParameterType::Trigger);
  animador->AddParameter("danceOnOff", AnimatorParameterType::Trigger);
  animador->AddParameter("SemCabeca", AnimatorParameterType::Bool);
  animador->AddParameter("EntrarCarro", AnimatorParameterType::Bool);
  controller->personagem.player = jogador;

  PersonagemController::CameraAux& aux = controller->cameraAux;
  // These points are children of the player and move with it: with an unrotated, unscaled player
  // at (10, 0, 5), Focus01 lands at (10, 1.5, 6).
  aux.seguir01 = &Novo(world, "Seguir01", jogador, {0, 1.6f, 0})->transform();
  aux.focus01 = &Novo(world, "Focus01", jogador, {0, 1.5f, 1})->transform();
  aux.seguir02 = &Novo(world, "Seguir02", jogador, {0, 2.5f, 0})->transform();
  aux.focus02 = &Novo(world, "Focus02", jogador, {0, 1, 2})->transform();

  // Parented to the root, beside the player, so the IK targets don't inherit the player's own
  // movement.
  GameObject* iks = Novo(world, "IKs", &raiz);
  controller->playerIKs = iks;
  using IK = PersonagemController::IK;
  const std::array<std::pair<const char*, engine::Ref<GameObject> IK::*>, 8> alvos = {{
      {"HandIKL", &IK::HandIKL}, {"HandPoleL", &IK::HandPoleL}, {"HandIKR", &IK::HandIKR},
      {"HandPoleR", &IK::HandPoleR}, {"LegIKL", &IK::LegIKL}, {"LegPoleL", &IK::LegPoleL},
      {"LegIKR", &IK::LegIKR}, {"LegPoleR", &IK::LegPoleR},
  }};
  // `campo` is a pointer to member, so each pass creates one target and stores it in the matching
  // field of `controller->ik`.
  for (const auto& [nome, campo] : alvos) controller->ik.*campo = Novo(world, nome, iks);

  GameObject* sombra = Novo(world, "Sombra", jogador, {0, 0.05f, 0});
  controller->sombra.sombraPlayer = &sombra->transform();
  controller->sombra.projetorSombra = sombra->AddComponent<platform::BlobShadowProjector>();
}

// Runs inside LoadScene. Every load overwrites the pointers in `c`, so they refer to the latest
// scene built.
void ConstruirCena(engine::World& world, engine::Scene& scene, const OpcoesCenaJogo& o, CenaJogo& c) {
  if (o.ordemDeInicio) OrdemDeInicioCenaJogo(scene);
  c.save = Novo(world, "SaveController")->AddComponent<SaveController>();

  // The mixer is a world asset looked up by name. If it already exists it is reused, and its
  // parameters are not exposed again, so their current values are kept.
  engine::AudioMixer* mixer = world.FindAsset<engine::AudioMixer>("MixerSom");
  if (!mixer) {
    mixer = world.CreateAsset<engine::AudioMixer>("MixerSom");
    mixer->Expose("abafado", 5000.0f);
    mixer->Expose("grave", 0.0f);
    mixer->Expose("volume", 0.0f);
  }
  Novo(world, "MixerControllerSOM")->AddComponent<MixerControllerSOM>()->mixer = mixer;
  content::BuildTexturasSom(world);

  // The hub before the spawner: only the scene's start order makes the spawner start first.
  GameObject* hubObjeto = Novo(world, "GameController");
  c.hub = hubObjeto->AddComponent<GameController>();
  GameController& hub = *c.hub;
  c.fade = Novo(world, "Fade");
  c.fade->SetActive(false);
  c.canvasCarro = Novo(world, "CanvasCarro");
  c.botaoSair = Novo(world, "BotaoSair", c.canvasCarro);
  c.gasolina = Novo(world, "Gasolina", c.canvasCarro)->AddComponent<engine::Image>();
  c.gasolina->type = engine::Image::Type::Filled;
  c.girFlex = Novo(world, "GiroFlex", c.canvasCarro);
  c.girFlex->SetActive(o.girFlexAtivo);
  c.portaMala = Novo(world, "SlidePortaMala", c.canvasCarro)->AddComponent<engine::Slider>();
  c.visao01 = Novo(world, "VisaoCam01");
  c.visao01->AddComponent<platform::OrbitFollowCamera>();
  c.visao02 = Novo(world, "VisaoCam02");
  c.visao02->AddComponent<platform::OrbitFollowCamera>();
  // Only the first view starts active.
  c.visao02->SetActive(false);
  c.ouvinte = Novo(world, "AudioListener", nullptr, {3, 3, 3});
  c.ouvinte->transform().localRotation = engine::Quaternion::Euler(0, 45, 0);
  GameObject* camera = Novo(world, "Main Camera");
  camera->tag = "MainCamera";
  c.cam = camera->AddComponent<engine::Camera>();
  GameObject* cameraCarro = Novo(world, "CameraCarro");
  hub.vexoCam = cameraCarro->AddComponent<platform::CarCamera>();
  hub.cameraCarro = cameraCarro;

  // The hub gets the same objects that `c` holds, so a test can see the hub's effects on them
  // through `cena`.
  hub.fade = c.fade;
  hub.canvasCarro = c.canvasCarro;
  hub.BotaoSair = c.botaoSair;
  hub.gasolinaUI = c.gasolina;
  hub.girFlexObj = c.girFlex;
  hub.slideAbrirPortaMala = c.portaMala;
  hub.cam = c.cam;
  hub.playerComponentes.VisaoCam01 = c.visao01;
  hub.playerComponentes.VisaoCam02 = c.visao02;
  hub.playerComponentes.audioListner = c.ouvinte;

  c.spawnPointPlayer = Novo(world, "SpawnPointPlayer", nullptr, kPontoJogador);
  // The two spawn points have different yaws, 30 here and 90 for the car, so swapping them shows
  // up in rotation too.
  c.spawnPointPlayer->transform().localRotation = engine::Quaternion::Euler(0, 30, 0);
  c.spawnPoint = Novo(world, "SpawnPoint", nullptr, kPontoCarro);
  c.spawnPoint->transform().localRotation = engine::Quaternion::Euler(0, 90, 0);
  c.spawner = Novo(world, "SpawnController")->AddComponent<SpawnController>();
  SpawnController& spawner = *c.spawner;
  spawner.testMode = o.testMode;
  // Must stay the name used in RegistrarJogador's template path, or the spawner would name a
  // player with no template.
  spawner.nomePlayer = kNomeJogador;
  spawner.SpawnPointPlayer = c.spawnPointPlayer;
  spawner.SpawnPoint = c.spawnPoint;
  spawner.nomeCarros = content::CarNames();
  spawner.carros = content::CarTemplates();

  // An empty name leaves the scene without a pre-placed car. A failed instantiation is skipped
  // silently, and `portaMalaFloat` then has no effect.
  if (!o.carroNaCena.empty())
    if (GameObject* carro = world.Instantiate(std::string(content::kCarrosPath) + o.carroNaCena, {-20, 0, 0}))
      carro->GetComponent<Carro>()->carro.portaMalaFloat = o.portaMalaFloat;
}

}  // namespace

void RegistrarJogador(engine::World& world) {
  // The callback holds `world` by reference and runs on instantiation, not here.
  world.RegisterTemplate(std::string(SpawnController::kPastaPlayer) + kNomeJogador,
                         [&world](GameObject& raiz) { MontarJogador(world, raiz); });
}

CenaJogoTeste::CenaJogoTeste() {
  content::RegisterCars(world);
  RegistrarJogador(world);
}

CenaJogoTeste::~CenaJogoTeste() {
  // The hook and the view flag outlive every world.
  platform::CarCamera::onViewChanged = nullptr;
  platform::CarCamera::isTopCamera = false;
}

// Lets a test write save data through a short-lived SaveController, destroyed at once so it
// doesn't linger beside the one the scene creates.
void CenaJogoTeste::Gravar(const std::function<void(SaveController&)>& gravar) {
  GameObject* go = world.CreateGameObject("SaveTemporario");
  gravar(*go->AddComponent<SaveController>());
  world.DestroyImmediate(go);
}

void CenaJogoTeste::Carregar(const OpcoesCenaJogo& opcoes) {
  // `opcoes` is captured by value because the world keeps the builder after this call returns.
  world.RegisterScene("MapaTeste", [this, opcoes](engine::Scene& scene) { ConstruirCena(world, scene, opcoes, cena); });
  // ASSERT_TRUE leaves only this function; the calling test carries on after a failed load unless
  // it checks for fatal failures.
  ASSERT_TRUE(world.LoadScene("MapaTeste"));
}

// Uses the class's static instance because the builder stores no car pointer in `cena`.
Carro& CenaJogoTeste::CarroAtual() {
  Carro* carro = Carro::Instance();
  EXPECT_NE(carro, nullptr);
  return *carro;
}

PersonagemController& CenaJogoTeste::Personagem() {
  PersonagemController* personagem = PersonagemController::Instance();
  EXPECT_NE(personagem, nullptr);
  return *personagem;
}

}  // namespace game::test
