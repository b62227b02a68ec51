/*
 * Runs the trailer's garage: entering stops the car's engine and sets a fixed camera view, leaving
 * restarts the engine and restores the field of view. Camera and engine belong to the current car,
 * while wheels, sound box and LED kit belong to the current trailer, so each operation looks up
 * the one it needs. Changes made here are applied to the trailer at once, and the LED kit, rim
 * finish and rim size are also written to the save store when there is one. The two zone events
 * share dentro and fovCameraSalvo.
 */
#include "game/frontend/oficina_carretinha.hpp"

#include "engine/core/world.hpp"
#include "engine/ui/slider.hpp"
#include "game/ads/admob_ads.hpp"
#include "game/audio/componente_som.hpp"
#include "game/car/carro.hpp"
#include "game/car/vexo_carrocinha.hpp"
#include "game/frontend/botoes_textura_som.hpp"
#include "game/play/game_controller.hpp"
#include "game/save/save_controller.hpp"
#include "platform/vehicle/car_camera.hpp"
#include "platform/vehicle/car_controller.hpp"

namespace game {
namespace {

// The trailer garage's view: wider than the car garage's, so the whole trailer shows behind the
// car; degrees.
constexpr float kFovOficinaCarretinha = 45.0f;
constexpr float kInclinacaoOficina = 14.0f;

// Null when there is no car or the car has no controller, so one test at the caller covers both.
platform::CarController* ControleAtual() {
  Carro* carro = Carro::Instance();
  return carro ? carro->carro.vexoCarScript.Get() : nullptr;
}

void Mostrar(const engine::Ref<engine::GameObject>& go, bool mostrar) {
  if (engine::GameObject* g = go.Get()) g->SetActive(mostrar);
}

}  // namespace

OficinaCarretinha* OficinaCarretinha::Instance() { return engine::CachedObjectOfType<OficinaCarretinha>(); }

void OficinaCarretinha::EntrarOficina() {
  if (platform::CarController* controle = ControleAtual()) controle->KillEngine();
  if (AdmobAds* ads = AdmobAds::Instance()) ads->HideBanner();
  GameController* hub = GameController::Instance();
  if (hub) {
    // Saves the hub slider's value, not the camera's current one. With the slider at 60 the camera
    // goes to 45 here and returns to 60 on leaving.
    if (const engine::Slider* fov = hub->fovCameraPause.Get()) fovCameraSalvo = fov->Value();
    if (platform::CarCamera* camera = hub->vexoCam.Get()) {
      camera->thirdPersonMinimumFov = kFovOficinaCarretinha;
      camera->thirdPersonPitch = kInclinacaoOficina;
    }
  }
  // Needed for the values above to show, as they apply to the third-person view; the search by
  // type also works with no hub.
  if (auto* camera = engine::FindObjectOfType<platform::CarCamera>())
    camera->ChangeCamera(platform::CarCamera::CameraMode::ThirdPerson);
  if (Carro* carro = Carro::Instance()) carro->MostrarCabeca();
  if (Vexo_Carrocinha* carretinha = Vexo_Carrocinha::Instance()) carretinha->AtivarAnimatorRodas();
  // Reached whether or not a car, trailer or hub was found, so leaving always has its turn to
  // bring back the banner and the engine.
  dentro = true;
}

void OficinaCarretinha::SairOficina() {
  if (!dentro) return;
  // Cleared before the work, so a second exit event in a row changes nothing.
  dentro = false;
  if (platform::CarController* controle = ControleAtual()) controle->StartEngine();
  if (AdmobAds* ads = AdmobAds::Instance()) ads->ShowBanner();
  GameController* hub = GameController::Instance();
  if (platform::CarCamera* camera = hub ? hub->vexoCam.Get() : nullptr) {
    camera->thirdPersonMinimumFov = fovCameraSalvo;
    // Not the pitch of before: the garage's stays.
    camera->thirdPersonPitch = kInclinacaoOficina;
  }
  if (Vexo_Carrocinha* carretinha = Vexo_Carrocinha::Instance()) carretinha->DesativarAnimatorRodas();
}

void OficinaCarretinha::MudarRoda(int roda) {
  Vexo_Carrocinha* carretinha = Vexo_Carrocinha::Instance();
  if (!carretinha) return;
  carretinha->MudarRodaCarretinha(roda);
  carretinha->MudarCorRoda();  // the new model takes the current paint
}

void OficinaCarretinha::MudarSom(int som) {
  Vexo_Carrocinha* carretinha = Vexo_Carrocinha::Instance();
  if (!carretinha) return;
  // Comes first because the kit and the texture buttons below are set for the box that is fitted
  // at that moment.
  carretinha->MudarSomCarretinha(som);
  // The kit is stored again, and an installed one lights up on the new box.
  InstalarLedSom(carretinha->ledSomCarretinhaInstalado);
  // The texture buttons follow the box now shown, as in the car's garage.
  AtivarModificadoresSom();
}

void OficinaCarretinha::InstalarLedSom(bool instalado) {
  Vexo_Carrocinha* carretinha = Vexo_Carrocinha::Instance();
  if (!carretinha) return;
  // The store is optional here, unlike in the car's garage: without one the kit still goes on the
  // trailer, just unsaved.
  if (SaveController* save = SaveController::Instance())
    save->SetPecaCarretinhaBoll(carretinha->idCarretinha, save->pecaCarretinha.ledSom, instalado);
  carretinha->ledSomCarretinhaInstalado = instalado;
  // The kit's meshes are shown or hidden before its light is set, and the light follows the same
  // flag, so installing also lights it and removing turns it off.
  if (instalado) carretinha->AtivarMeshRenderLedSom();
  else carretinha->DesativarMeshRenderLedSom();
  carretinha->LedSomCarretinha(instalado);
}

void OficinaCarretinha::MudarMetalicRoda(const engine::Slider& slider) {
  Vexo_Carrocinha* carretinha = Vexo_Carrocinha::Instance();
  if (!carretinha) return;
  // MudarCorRoda takes no value, so the field has to be set before it. A slider at 0.5 gives
  // corRoda_Metallic = 0.5, a repaint, then 0.5 stored under the roda colour slot.
  carretinha->corRoda_Metallic = slider.Value();
  carretinha->MudarCorRoda();
  if (SaveController* save = SaveController::Instance())
    save->SetMetalicCarretinha(carretinha->idCarretinha, save->coresPecaCarretinha.roda, slider.Value());
}

void OficinaCarretinha::MudarSmoothnes(const engine::Slider& slider) {
  Vexo_Carrocinha* carretinha = Vexo_Carrocinha::Instance();
  if (!carretinha) return;
  // Shares the roda slot with the metal value; SetSmoothnesCarretinha is what keeps the gloss
  // separate.
  carretinha->corRoda_Glossiness = slider.Value();
  carretinha->MudarCorRoda();
  if (SaveController* save = SaveController::Instance())
    save->SetSmoothnesCarretinha(carretinha->idCarretinha, save->coresPecaCarretinha.roda, slider.Value());
}

void OficinaCarretinha::TamanhoAroCarretinha() {
  Vexo_Carrocinha* carretinha = Vexo_Carrocinha::Instance();
  const engine::Slider* aro = aroTamanhoCarro.Get();
  // The value comes from the panel's own slider reference, not a parameter, so a missing slider
  // ends the call before the trailer or the store is touched.
  if (!carretinha || !aro) return;
  carretinha->TamanhoAro(aro->Value());
  if (SaveController* save = SaveController::Instance())
    save->SetPecaCarretinhaFloat(carretinha->idCarretinha, save->pecaCarretinha.tamanhoAro, aro->Value());
}

void OficinaCarretinha::AtivarModificadoresSom() {
  const Vexo_Carrocinha* carretinha = Vexo_Carrocinha::Instance();
  const BotoesTexturaSom botoes{.caixa = bntCorCaixa.Get(), .corneta = bntCorCorneta.Get(), .twister = bntCorTwister.Get(),
                                .altoFalante = bntCorAltoFalante.Get()};
  // With no trailer a null container and -1 are passed, the same convention as in the car's
  // garage.
  componenteSomAtual =
      botoes.MostrarDoModelo(carretinha ? carretinha->sons.Get() : nullptr, carretinha ? carretinha->qtdSons : -1);
}

// The store decides, not the trailer's field.
void OficinaCarretinha::VerificarLed() {
  const Vexo_Carrocinha* carretinha = Vexo_Carrocinha::Instance();
  const SaveController* save = SaveController::Instance();
  if (!carretinha || !save) return;
  const int id = carretinha->idCarretinha;
  // The two tests are opposites on the same stored value, so the button is set on every call,
  // shown for an installed kit and hidden otherwise.
  if (save->GetPecaCarretinhaBoll(id, save->pecaCarretinha.ledSom)) Mostrar(bntLedSom, true);
  if (!save->GetPecaCarretinhaBoll(id, save->pecaCarretinha.ledSom)) Mostrar(bntLedSom, false);
}

}  // namespace game
