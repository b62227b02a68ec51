#include "game/play/game_controller.hpp"

#include <iterator>

#include "engine/log/log.hpp"
#include "engine/core/math.hpp"
#include "engine/core/time.hpp"
#include "engine/core/world.hpp"
#include "game/car/carro.hpp"
#include "game/character/character.hpp"
#include "game/character/personagem_controller.hpp"
#include "game/save/save_controller.hpp"
#include "platform/camera/orbit_follow_camera.hpp"
#include "platform/shadow/blob_shadow.hpp"
#include "platform/vehicle/car_camera.hpp"
#include "platform/vehicle/car_controller.hpp"

namespace game {
namespace {

constexpr int kMemoriaSemSombraMB = 1500;  // devices this small lose the character's shadow, as the car's
constexpr int kSkinPolicia = 2;

// Where an on-foot view's follow camera looks from and at.
void Seguir(const engine::Ref<engine::GameObject>& visao, const engine::Ref<engine::Transform>& seguir,
            const engine::Ref<engine::Transform>& focus) {
  const engine::GameObject* go = visao.Get();
  platform::OrbitFollowCamera* camera = go ? go->GetComponent<platform::OrbitFollowCamera>() : nullptr;
  if (!camera) return;
  camera->follow = seguir;
  camera->lookAt = focus;
}

void Ativar(const engine::Ref<engine::GameObject>& objeto, bool ativo) {
  if (engine::GameObject* go = objeto.Get()) go->SetActive(ativo);
}

const platform::CarController* ControleDoCarroAtual() {
  const Carro* atual = Carro::Instance();
  return atual ? atual->carro.vexoCarScript.Get() : nullptr;
}

// The car camera tells the current car about each of its view changes: the driver's head would
// fill the first-person view.
void MostrarCabecaPelaVista(bool primeiraPessoa) {
  Carro* atual = Carro::Instance();
  if (!atual) return;
  if (primeiraPessoa)
    atual->EsconderCabeca();
  else
    atual->MostrarCabeca();
}

}  // namespace

GameController* GameController::Instance() { return engine::CachedObjectOfType<GameController>(); }

void GameController::AbrirPortaoCasa() {
  if (engine::Animator* portao = animatorPortao.Get()) portao->SetTrigger("AbrirFechar");
}

void GameController::Start() {
  Ativar(fade, true);
  Invoke("EsconderFade", kTempoFade, [this] { EsconderFade(); });

  entrandoCarro = false;
  saindoCarro = false;
  estado = EstadoCarro::APe;
  Ativar(canvasCarro, false);
  if (const engine::GameObject* camera = playerComponentes.cameraPersonagem.Get()) {
    const engine::Transform& t = camera->transform();
    casaCameraPersonagem = {t.Parent(), t.localPosition, t.localRotation};
  }

  Carro* atual = Carro::Instance();
  if (atual) {
    carro = &atual->gameObject();
    posPlayer = atual->player.posPlayerFora;
    posPlayerDentro = atual->player.posPlayerDentro;
  } else {
    engine::Log::Error("GameController: nenhum carro atual ao iniciar; o SpawnController deve iniciar antes");
  }

  if (PersonagemController* personagem = PersonagemController::Instance()) {
    PlayerComponentes& p = playerComponentes;
    p.player = personagem->personagem.player;
    p.AnimPlayer = p.player ? p.player->GetComponent<engine::Animator>() : nullptr;

    const PersonagemController::CameraAux& aux = personagem->cameraAux;
    Seguir(p.VisaoCam01, aux.seguir01, aux.focus01);
    Seguir(p.VisaoCam02, aux.seguir02, aux.focus02);

    ik = personagem->ik;

    p.ShadowPlayer = personagem->sombra.projetorSombra;

    if (engine::GameObject* ouvinte = p.audioListner.Get()) {
      ouvinte->transform().SetParent(&personagem->transform(), false);
      ouvinte->transform().localPosition = engine::Vector3::Zero();
      // All four components 0, not the identity: the engine reads it as no turn from the parent.
      ouvinte->transform().localRotation = engine::Quaternion(0, 0, 0, 0);
    }

    if (engine::SystemInfo::SystemMemorySize() <= kMemoriaSemSombraMB)
      if (platform::BlobShadowProjector* sombra = p.ShadowPlayer.Get()) sombra->gameObject().SetActive(false);
  } else {
    engine::Log::Error("GameController: nenhum personagem ao iniciar; o SpawnController deve iniciar antes");
  }

  SaveController* save = SaveController::Instance();
  // Otherwise the police-light control keeps the state the scene gave it.
  if (atual && save && atual->carroSkin.policia && save->GetSkinCarro(atual->carro.idCarro) == kSkinPolicia)
    Ativar(girFlexObj, true);

  FarClipCameras();

  if (atual)
    if (engine::Slider* portaMala = slideAbrirPortaMala.Get()) portaMala->SetValue(atual->carro.portaMalaFloat);

  AtualizarGasolinaCarroUI();

  platform::CarCamera::onViewChanged = MostrarCabecaPelaVista;
}

void GameController::Update() {
  const float dt = engine::Time::DeltaTime();

  // Set every frame. Only a seated player can leave: on the way in the car stands still with its
  // door still shut for a moment, and an exit then would undo half an entry. Without a current
  // car there is nothing to leave; a car without a controller cannot move: it reads 0 km/h.
  if (engine::GameObject* botao = BotaoSair.Get()) {
    const Carro* atual = Carro::Instance();
    const platform::CarController* controle = ControleDoCarroAtual();
    const float velocidade = controle ? controle->speed : 0.0f;
    botao->SetActive(estado == EstadoCarro::NoCarro && atual && velocidade < kVelocidadeMaxSair &&
                     !atual->portas.portaFL);
  }

  if (engine::GameObject* jogador = playerComponentes.player.Get()) {
    engine::Transform& t = jogador->transform();
    // Vector3::Lerp clamps the factor: a frame of 1 / vel seconds or longer lands on the point.
    if (entrandoCarro)
      if (const engine::Transform* banco = posPlayerDentro.Get())
        t.SetPosition(engine::Vector3::Lerp(t.Position(), banco->Position(), vel * dt));
    if (saindoCarro)
      if (const engine::Transform* fora = posPlayer.Get())
        t.SetPosition(engine::Vector3::Lerp(t.Position(), fora->Position(), vel * dt));
  }

  tempoGasolinaUI += dt;
  if (tempoGasolinaUI > kIntervaloGasolinaUI) AtualizarGasolinaCarroUI();
}

void GameController::AtualizarGasolinaCarroUI() {
  if (engine::Image* gauge = gasolinaUI.Get()) {
    const platform::CarController* controle = ControleDoCarroAtual();
    const float capacidade = controle ? controle->fuelTankCapacity : 0.0f;
    gauge->SetFillAmount(capacidade > 0.0f ? controle->fuelTank / capacidade : 0.0f);
    // Read back from the image, which clamps: an overfull tank shows green.
    gauge->color = gauge->FillAmount() <= kGasolinaReserva ? engine::Color::Red() : engine::Color::Green();
  }
  tempoGasolinaUI = 0.0f;
}

void GameController::FarClipCameras() {
  const SaveController* save = SaveController::Instance();
  engine::Camera* camera = cam.Get();
  if (!save || !camera) return;
  const int qualidade = save->GetQualidade();
  if (qualidade >= 0 && qualidade < static_cast<int>(std::size(kFarClipPorQualidade)))
    camera->farClipPlane = kFarClipPorQualidade[qualidade];
}

void GameController::PlayerMudarCamera(int visao) {
  if (visao != 1 && visao != 2) return;
  // In the car the character camera is the car's; leaving always comes back in view 1.
  if (estado != EstadoCarro::APe) return;
  Ativar(playerComponentes.VisaoCam01, visao == 1);
  Ativar(playerComponentes.VisaoCam02, visao == 2);
  MostrarVisao(visao);
}

void GameController::MostrarVisao(int visao) {
  engine::GameObject* camera = playerComponentes.cameraPersonagem.Get();
  if (!camera) return;
  engine::Transform& t = camera->transform();
  engine::GameObject* visao02 = playerComponentes.VisaoCam02.Get();
  if (visao == 2 && visao02) {
    t.SetParent(&visao02->transform(), false);
    t.localPosition = engine::Vector3::Zero();
    t.localRotation = engine::Quaternion::Identity();
    return;
  }
  const CasaCamera& casa = casaCameraPersonagem;
  t.SetParent(casa.pai.Get(), false);
  t.localPosition = casa.posicao;
  t.localRotation = casa.rotacao;
}

void GameController::PlayerMudarDanca() {
  if (engine::Animator* animador = playerComponentes.AnimPlayer.Get()) animador->SetTrigger("dance");
}

void GameController::PlayerDanceOnOF() {
  if (engine::Animator* animador = playerComponentes.AnimPlayer.Get()) animador->SetTrigger("danceOnOff");
}

void GameController::PlayerSetDance(bool on) {
  if (estado != EstadoCarro::APe) return;
  engine::GameObject* player = playerComponentes.player.Get();
  auto* character = player ? player->GetComponent<NaltoCharacter::Character>() : nullptr;
  if (!character) return;
  character->DanceOff = on;
  character->SetEnabled(!on);
}

void GameController::EsconderFade() { Ativar(fade, false); }

}  // namespace game
