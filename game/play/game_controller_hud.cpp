// The hub's in-car HUD: every control of it lands here and is handed on to the current car, its
// controller and camera, or the music mixer.

#include <string>

#include "engine/core/world.hpp"
#include "game/audio/audio_source_get_spectrum_data_example.hpp"
#include "game/audio/mixer_controller_som.hpp"
#include "game/car/carro.hpp"
#include "game/car/vexo_carrocinha.hpp"
#include "game/play/game_controller.hpp"
#include "game/save/prefs_keys.hpp"
#include "game/save/save_controller.hpp"
#include "platform/vehicle/car_camera.hpp"
#include "platform/vehicle/customization.hpp"

namespace game {
namespace {

// A missing slider reads as 0, so the caller passes on position 0 instead of skipping the call.
float ValorDe(const engine::Ref<engine::Slider>& slider) {
  const engine::Slider* s = slider.Get();
  return s ? s->Value() : 0.0f;
}

}  // namespace

void GameController::AbrirPortasCarro(int porta) {
  if (Carro* atual = Carro::Instance()) atual->AbrirFecharPortas(porta);
}

void GameController::RegularVidrosCarro(int vidro) {
  // The order here gives the window numbers their meaning: vidro 3 reads index 2, the rear-left
  // slider.
  const engine::Ref<engine::Slider>* sliders[] = {&slideVidroCarro.VidroSliderFL, &slideVidroCarro.VidroSliderFR,
                                                  &slideVidroCarro.VidroSliderRL, &slideVidroCarro.VidroSliderRR};
  // Checked before the array is indexed, since vidro 0 would read index -1.
  if (vidro < 1 || vidro > 4) return;
  if (Carro* atual = Carro::Instance()) atual->RegularVidros(vidro, ValorDe(*sliders[vidro - 1]));
}

void GameController::AbrirPortaMala() {
  if (Carro* atual = Carro::Instance()) atual->AbrirPortaMala(ValorDe(slideAbrirPortaMala));
}

void GameController::MostrarEscondeSlidePortaMala() {
  // The flag flips even when the slider is missing. It starts false, so the first press shows the
  // slider.
  abrirSlidePortaMala = !abrirSlidePortaMala;
  if (engine::Slider* s = slideAbrirPortaMala.Get()) s->gameObject().SetActive(abrirSlidePortaMala);
}

void GameController::AbrirCapoCarro() {
  if (Carro* atual = Carro::Instance()) atual->AbrirCapoCarro();
}

void GameController::LigarLimpadorVidro() {
  if (Carro* atual = Carro::Instance()) atual->LigarLimpadorVidro();
}

void GameController::GiroFlex() {
  if (Carro* atual = Carro::Instance()) atual->LigarGiroFlex();
}

void GameController::TravarBotao(const engine::Ref<engine::Button>& botao, const char* nome, bool lona) {
  if (engine::Button* b = botao.Get()) b->interactable = false;
  // A delayed call, not a routine: it still comes when the HUD (or the hub) was switched off and
  // on meanwhile, so the button is never left greyed out for good.
  const engine::Ref<engine::Button> alvo = botao;
  // The button reference is captured by value and looked up again when the call comes, so a button
  // gone by then is skipped. A press at second 10 gives the button back at second 13.
  Invoke(nome, kTravaTeto, [alvo, lona] {
    engine::Button* b = alvo.Get();
    if (!b) return;
    // The tarp comes back as the car's last tarp check left it: a sound system in the bed may
    // have taken it away meanwhile.
    const Carro* atual = lona ? Carro::Instance() : nullptr;
    // For the sunroof and soft-top `atual` is null and the answer is plainly true. The tarp also
    // gets true when there is no car or its check has no result yet; only a stored false keeps it
    // grey.
    b->interactable = atual ? atual->LonaInteragivel().value_or(true) : true;
  });
}

void GameController::AbrirLona() {
  // The lock below does not depend on the car: with none, the press moves nothing but still greys
  // the button out. The other two roof buttons work the same way.
  if (Carro* atual = Carro::Instance()) atual->AbrirFecharLona();
  TravarBotao(bntsCarro.bntLona, "ReativarBotaoLona", true);
}

void GameController::AbrirTetoSolar() {
  if (Carro* atual = Carro::Instance()) atual->AbrirTetoSolar();
  TravarBotao(bntsCarro.bntTetoSolar, "ReativarBotaoTetoSolar");
}

void GameController::AbrirCapota() {
  if (Carro* atual = Carro::Instance()) atual->AbrirCapota();
  TravarBotao(bntsCarro.bntCapota, "ReativarBotaoCapota");
}

void GameController::LigarDesligarNeonCarro() {
  Carro* atual = Carro::Instance();
  if (!atual) return;
  // Passes the opposite of the current state, so false leads to NeonCarro(true). The pulse flag is
  // cleared after the call, whichever way the neon went.
  atual->NeonCarro(!atual->neonCarro.neonCarroLigado);
  atual->neonCarro.oscNeonCarro = false;
}

void GameController::LigarDesligarNeonOSC() {
  if (Carro* atual = Carro::Instance()) atual->OscilarNeonCarro();
}

void GameController::LigarDesligarLedSomCarro() {
  Carro* atual = Carro::Instance();
  if (!atual) return;
  atual->LedSomCarro(!atual->sonsCarro.ledSomCarroLigado);
  // Ends the colour cycling on switching on as well as off, so it has to be asked for again
  // through LigarDesligarRGBLedSom.
  atual->sonsCarro.rgbLedSom = false;
}

void GameController::LigarDesligarRGBLedSom() {
  if (Carro* atual = Carro::Instance()) atual->LedRGBOnOff();
}

void GameController::LigarDesligarLedSomCarretinha() {
  // The trailer keeps flags of its own, so its LEDs and the car's can be in different states.
  Vexo_Carrocinha* carretinha = Vexo_Carrocinha::Instance();
  if (!carretinha) return;
  carretinha->LedSomCarretinha(!carretinha->ledSomCarroLigado);
  carretinha->rgbLedSom = false;
}

void GameController::LigarDesligarRGBLedSomCarretinha() {
  if (Vexo_Carrocinha* carretinha = Vexo_Carrocinha::Instance()) carretinha->LedRGBOnOff();
}

void GameController::SetFrontSuspension(float distancia) {
  Carro* atual = Carro::Instance();
  if (!atual) return;
  // The wheels get the value first and the save second. Without a save controller the change still
  // shows on the car but is not stored. SetRearSuspension does the same with the rear axle's key.
  platform::Customization::SetFrontSuspensionsDistances(atual->carro.vexoCarScript.Get(), distancia);
  if (SaveController* save = SaveController::Instance())
    save->SetPecaFloat(atual->carro.idCarro, save->pecaCarro.suspensaoFrente, distancia);
}

void GameController::SetRearSuspension(float distancia) {
  Carro* atual = Carro::Instance();
  if (!atual) return;
  platform::Customization::SetRearSuspensionsDistances(atual->carro.vexoCarScript.Get(), distancia);
  if (SaveController* save = SaveController::Instance())
    save->SetPecaFloat(atual->carro.idCarro, save->pecaCarro.suspensaoTras, distancia);
}

void GameController::RegularDistanciaCamera() {
  const engine::Slider* zoom = fovCameraPause.Get();
  // Needs both the camera and the slider. ValorDe is not used here because it would turn a missing
  // slider into a zoom of 0.
  if (platform::CarCamera* camera = vexoCam.Get(); camera && zoom) camera->thirdPersonMinimumFov = zoom->Value();
}

void GameController::SetSomCarro(int numero) {
  if (AudioSourceGetSpectrumDataExample* alto = AudioSourceGetSpectrumDataExample::Instance()) alto->som = numero;
  // The number as pressed, also without a speaker: the next one enabled reads it back.
  SetNumPlayerMusica(numero);
}

void GameController::DesabafarSomDentroCarro() {
  // The camera is searched for on each call and not taken from vexoCam, so this works without that
  // reference being set.
  const platform::CarCamera* camera = engine::FindObjectOfType<platform::CarCamera>();
  if (!camera || camera->Mode() != platform::CarCamera::CameraMode::FirstPerson) return;
  if (MixerControllerSOM* mixer = MixerControllerSOM::Instance()) mixer->Abafado(Carro::kAbafadoLimpo);
}

}  // namespace game
