// The hub's steps for getting into and out of the current car.

#include "engine/log/log.hpp"
#include "engine/physics/character_controller.hpp"
#include "game/car/carro.hpp"
#include "game/car/engatar_carreta_som.hpp"
#include "game/character/character.hpp"
#include "game/character/personagem_controller.hpp"
#include "game/play/camera_print.hpp"
#include "game/play/game_controller.hpp"
#include "game/save/save_controller.hpp"
#include "platform/shadow/blob_shadow.hpp"
#include "platform/vehicle/car_camera.hpp"
#include "platform/vehicle/car_controller.hpp"
#include "platform/vehicle/vehicle_scene_manager.hpp"

namespace game {
namespace {

constexpr double kAtrasoAjustarRotacao = 0.1;  // s after ForaCarro

// A reference that yields null is skipped, so a scene without one of these objects still gets
// through the rest of the sequence.
void Ativar(const engine::Ref<engine::GameObject>& objeto, bool ativo) {
  if (engine::GameObject* go = objeto.Get()) go->SetActive(ativo);
}

// The capsule and the walking component together: the hub never switches one without the other.
void MovimentoAPe(engine::GameObject* jogador, bool ligado) {
  if (!jogador) return;
  // Each component is looked up on its own, so a player with only one of the two still has that
  // one switched.
  if (auto* capsula = jogador->GetComponent<engine::CharacterController>()) capsula->SetEnabled(ligado);
  if (auto* andar = jogador->GetComponent<NaltoCharacter::Character>()) andar->SetEnabled(ligado);
}

// Copies the world pose of a marker, facing included. With either side null the player stays where
// it is.
void ColocarEm(engine::GameObject* jogador, const engine::Transform* ponto) {
  if (jogador && ponto) jogador->transform().SetPositionAndRotation(ponto->Position(), ponto->Rotation());
}

// Works on the object stored in `carro`, which LerCarroAtual refreshes, and not on
// Carro::Instance().
platform::CarController* ControleNoObjeto(const engine::Ref<engine::GameObject>& carro) {
  engine::GameObject* go = carro.Get();
  return go ? go->GetComponent<platform::CarController>() : nullptr;
}

}  // namespace

// Refreshes the three car fields together so they describe the same car. With no current car they
// keep their earlier values. EntrarCarro and the later steps read them without refreshing, so the
// start or a door zone must have filled them for the car in use.
void GameController::LerCarroAtual() {
  Carro* atual = Carro::Instance();
  if (!atual) {
    engine::Log::Warning("GameController: nenhum carro atual");
    return;
  }
  carro = &atual->gameObject();
  posPlayer = atual->player.posPlayerFora;
  posPlayerDentro = atual->player.posPlayerDentro;
}

// Fills all eight entries with one parent and hands over to the overload below. A null parent
// therefore moves nothing.
void GameController::MoverIKs(engine::GameObject* destino) {
  PontosIK todos;
  todos.HandIKL = todos.HandPoleL = todos.HandIKR = todos.HandPoleR = destino;
  todos.LegIKL = todos.LegPoleL = todos.LegIKR = todos.LegPoleR = destino;
  MoverIKs(todos);
}

void GameController::MoverIKs(const PontosIK& destino) {
  using Campo = engine::Ref<engine::GameObject> PontosIK::*;
  static constexpr Campo kOrdem[] = {&PontosIK::HandIKL, &PontosIK::HandPoleL, &PontosIK::HandIKR,
                                     &PontosIK::HandPoleR, &PontosIK::LegIKL,  &PontosIK::LegPoleL,
                                     &PontosIK::LegIKR,  &PontosIK::LegPoleR};
  // The same member pointer picks both the object to move and its anchor, so the left hand target
  // can only land on the left hand anchor. A pair with either side missing is skipped, and that
  // object stays under its former parent.
  for (Campo campo : kOrdem) {
    engine::GameObject* alvo = (ik.*campo).Get();
    engine::GameObject* pai = (destino.*campo).Get();
    if (!alvo || !pai) continue;
    engine::Transform& t = alvo->transform();
    // The new parent comes first because the position set next is local: zero then means exactly
    // on the anchor, and the object follows the anchor from there on.
    t.SetParent(&pai->transform(), false);
    t.localPosition = engine::Vector3::Zero();
    // All four components 0, not the identity: the engine reads it as no turn from the parent.
    t.localRotation = engine::Quaternion(0, 0, 0, 0);
  }
}

void GameController::SetIKCarro() {
  LerCarroAtual();
  if (Carro* atual = Carro::Instance()) MoverIKs(atual->ik);
}

// Leaving a door zone rereads the car fields as well. Without a character the eight objects stay
// on the car's anchors.
void GameController::RemoveIKCarro() {
  LerCarroAtual();
  if (PersonagemController* personagem = PersonagemController::Instance()) MoverIKs(personagem->playerIKs.Get());
}

bool GameController::Dancando() const {
  const engine::GameObject* jogador = playerComponentes.player.Get();
  const auto* andar = jogador ? jogador->GetComponent<NaltoCharacter::Character>() : nullptr;
  // DanceOff set to true counts as dancing here, whatever its name suggests. A missing player or
  // Character counts as not dancing.
  return andar && andar->DanceOff;
}

void GameController::EntrarCarro() {
  // A dancing character is held where it stands until the dance toggle lets it go.
  if (estado != EstadoCarro::APe || Dancando()) return;
  Carro* atual = Carro::Instance();
  if (!atual) return;
  // Set only once a car is known, so a press without one leaves the phase at APe and can be
  // repeated. From here a second press stops at the check above.
  estado = EstadoCarro::Entrando;
  PlayerComponentes& p = playerComponentes;
  Ativar(p.eventCF, false);
  Ativar(p.gamePadPlayer, false);
  Ativar(p.VisaoCam01, false);
  Ativar(p.VisaoCam02, false);

  Ativar(cameraCarro, true);
  Ativar(p.cameraPersonagem, false);
  if (engine::GameObject* camera = p.cameraPersonagem.Get()) {
    // The character camera is parked at the car camera's origin while it is off. ForaCarro has to
    // take it back out through MostrarVisao. Without a car camera it goes to the scene root.
    camera->transform().SetParent(cameraCarro ? &cameraCarro->transform() : nullptr, false);
    camera->transform().localPosition = engine::Vector3::Zero();
  }
  if (platform::BlobShadowProjector* sombra = p.ShadowPlayer.Get()) sombra->SetEnabled(false);

  if (platform::CarCamera* camera = vexoCam.Get()) camera->ChangeCamera(platform::CarCamera::CameraMode::ThirdPerson);

  atual->MostrarCabeca();
  atual->SetTargetCamera();
  platform::VehicleSceneManager::RegisterPlayer(atual->carro.vexoCarScript.Get());
  Ativar(canvasCarro, true);
  // The in-car HUD stays out of the way of the enter animation; the seat brings it back.
  if (CameraPrint* print = CameraPrint::Instance()) print->DesativarBotoesAoEntrarNoCarro();

  // One animator flag serves both ways: true here starts the enter clip, false in SairCarro starts
  // the exit clip. The clips' events then call the steps that follow.
  if (engine::Animator* animador = p.AnimPlayer.Get()) animador->SetBool("EntrarCarro", true);
  Ativar(p.canvasPlayer, false);

  engine::GameObject* jogador = p.player.Get();
  // Movement goes off before the player is placed, so neither the capsule nor the walking
  // component acts on it while the clip and the slide have it.
  MovimentoAPe(jogador, false);
  ColocarEm(jogador, posPlayer.Get());

  if (EngatarCarretaSom* engate = EngatarCarretaSom::Instance()) engate->VerificarCarretinha();
  // Set at the button press, not on reaching the seat, and cleared at the exit press.
  // UpdatePosCursor reads it, so the map cursor is on the car during the whole enter clip and on
  // the character during the exit clip.
  atual->carro.playerDentroCarro = true;
  const SaveController* save = SaveController::Instance();
  // Without a save controller the argument is false, the same as on leaving the car.
  atual->Retrovisor(save && save->GetRetrovisoresRealistas());
}

void GameController::SetEntrar() {
  if (estado != EstadoCarro::Entrando) return;
  // Both flags are written, here and in SetSair, so Update never finds two slides pending at once.
  entrandoCarro = true;
  saindoCarro = false;
}

void GameController::DentroCarro() {
  if (estado != EstadoCarro::Entrando) return;
  estado = EstadoCarro::NoCarro;
  entrandoCarro = false;
  if (CameraPrint* print = CameraPrint::Instance()) print->AtivarBotoesAoEntrar();
  if (platform::CarController* controle = ControleNoObjeto(carro)) {
    controle->canControl = true;
    // Nothing else turns the key: seated with the engine off, the throttle would do nothing.
    controle->StartEngine();
  }
  engine::GameObject* jogador = playerComponentes.player.Get();
  Carro* atual = Carro::Instance();
  engine::GameObject* chassi = atual ? atual->chassiCarro.Get() : nullptr;
  // The world pose is kept, so the player does not jump when attached and from then on rides with
  // the chassis.
  if (jogador && chassi) jogador->transform().SetParent(&chassi->transform(), true);
}

void GameController::SairCarro() {
  Carro* atual = Carro::Instance();
  if (estado != EstadoCarro::NoCarro || !atual) return;
  estado = EstadoCarro::Saindo;

  Ativar(canvasCarro, false);
  // Only the controls are taken away; this step does not ask the engine to stop.
  if (platform::CarController* controle = ControleNoObjeto(carro)) controle->canControl = false;
  if (engine::Animator* animador = playerComponentes.AnimPlayer.Get()) animador->SetBool("EntrarCarro", false);
  // Active for the length of the exit clip: ForaCarro switches it off again.
  Ativar(atual->portas.colPortaFL, true);

  engine::GameObject* jogador = playerComponentes.player.Get();
  // Detached from the chassis first, so the car no longer carries the player, then put on the seat
  // point, where the slide out begins.
  if (jogador) jogador->transform().SetParent(nullptr, true);
  ColocarEm(jogador, posPlayerDentro.Get());

  atual->MostrarCabeca();
  atual->carro.playerDentroCarro = false;
  atual->Retrovisor(false);
}

void GameController::SetSair() {
  if (estado != EstadoCarro::Saindo) return;
  entrandoCarro = false;
  saindoCarro = true;
}

void GameController::ForaCarro() {
  if (estado != EstadoCarro::Saindo) return;
  estado = EstadoCarro::APe;
  PlayerComponentes& p = playerComponentes;
  // Back where it hung before the car lent it out: on foot the camera follows the character again,
  // and the stick walks by its axes.
  MostrarVisao(1);
  Ativar(p.cameraPersonagem, true);
  // Comes after MostrarVisao(1), because until then the character camera still hangs under this
  // object.
  Ativar(cameraCarro, false);
  if (platform::BlobShadowProjector* sombra = p.ShadowPlayer.Get()) sombra->SetEnabled(true);
  if (Carro* atual = Carro::Instance()) Ativar(atual->portas.colPortaFL, false);
  saindoCarro = false;

  Ativar(p.canvasPlayer, true);
  Ativar(p.eventCF, true);
  Ativar(p.gamePadPlayer, true);
  // View 2 stays off: the player always leaves in view 1.
  Ativar(p.VisaoCam01, true);

  engine::GameObject* jogador = p.player.Get();
  // Placed on the exact door point, wherever the slide had got to, and only then given its
  // movement back, so walking resumes from there.
  ColocarEm(jogador, posPlayer.Get());
  MovimentoAPe(jogador, true);
  Invoke("AjustarRotacaoPlayer", kAtrasoAjustarRotacao, [this] { AjustarRotacaoPlayer(); });
}

void GameController::AjustarRotacaoPlayer() {
  // Back in the car meanwhile: the sequence places the character itself.
  if (estado != EstadoCarro::APe) return;
  engine::GameObject* jogador = playerComponentes.player.Get();
  // Only the rotation is set again. A player who has already taken a step in that tenth of a
  // second is turned but not pulled back.
  if (const engine::Transform* fora = posPlayer.Get(); jogador && fora) jogador->transform().SetRotation(fora->Rotation());
}

}  // namespace game
