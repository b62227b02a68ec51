/*
 * Turns the garage panel's events into changes on the current car, which is looked up again at
 * each call. Most slider operations go through Forma, Ajuste or Acabamento into MudarEGravar,
 * which changes the car and then writes the value to the save store; the trunk slider only moves
 * the trunk. Carousel choices are handed to the car's own operations, and the two kits are stored
 * here before they are fitted. Entering and leaving share dentro and fovAnterior, while the roar
 * test keeps its state in roncoEmTeste, which leaving reads so that a running test ends before the
 * engine is started again.
 */
#include "game/frontend/oficina.hpp"

#include "engine/core/world.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/toggle.hpp"
#include "game/ads/admob_ads.hpp"
#include "game/audio/audio_source_get_spectrum_data_example.hpp"
#include "game/audio/componente_som.hpp"
#include "game/audio/mobile_rpm_from_vexo_v3.hpp"
#include "game/audio/mobile_set_rpm_to_slider.hpp"
#include "game/car/carro.hpp"
#include "game/frontend/botoes_textura_som.hpp"
#include "game/play/game_controller.hpp"
#include "game/save/save_controller.hpp"
#include "platform/vehicle/car_camera.hpp"
#include "platform/vehicle/car_controller.hpp"
#include "platform/vehicle/customization.hpp"

namespace game {

namespace {

// The garage's fixed view of the car: the camera's field of view and its look down, in degrees.
constexpr float kFovOficina = 25.0f;
constexpr float kInclinacaoOficina = 14.0f;

// Takes a null car as well, so callers can pass Carro::Instance() straight in and test only the
// controller that comes back.
platform::CarController* ControleDe(Carro* carro) { return carro ? carro->carro.vexoCarScript.Get() : nullptr; }

void Mostrar(const engine::Ref<engine::GameObject>& go, bool mostrar) {
  if (engine::GameObject* g = go.Get()) g->SetActive(mostrar);
}

// Every slider of the garage: the change on the car first, then the store under the current car
// and skin.
template <class Mudar, class Id>
void MudarEGravar(float valor, Mudar mudar, void (SaveController::*gravar)(int, int, float), Id id) {
  // Both are checked before anything moves: without a save store the car stays as it was, so the
  // value on show never differs from a value that could not be stored.
  Carro* carro = Carro::Instance();
  SaveController* save = SaveController::Instance();
  if (!carro || !save) return;
  // The slot number comes from a function of the store rather than a plain int, because the store
  // is only known to exist here, after the check above.
  mudar(*carro, valor);
  (save->*gravar)(carro->carro.idCarro, id(*save), valor);
}

// A wheel shape of the car, stored as a part.
void Forma(float valor, void (Carro::*aplicar)(float), int SaveController::Peca::*peca) {
  // Example: TalaRodaCarro with the slider at 0.3 calls TalaRoda(0.3) on the car, then
  // SetPecaFloat(idCarro, pecaCarro.talaRoda, 0.3). The two member pointers, the car's operation
  // and the slot, must name the same part, or the value is stored under another one.
  MudarEGravar(
      valor, [aplicar](Carro& c, float v) { (c.*aplicar)(v); }, &SaveController::SetPecaFloat,
      [peca](const SaveController& s) { return s.pecaCarro.*peca; });
}

// A tuning of the vehicle physics, stored as a part.
void Ajuste(float valor, void (*ajustar)(platform::CarController*, float), int SaveController::Peca::*peca) {
  // Differs from Forma in its target: the change goes to the vehicle controller of the car, not to
  // an operation of Carro. Storage is the same, one float per part slot.
  MudarEGravar(
      valor, [ajustar](Carro& c, float v) { ajustar(ControleDe(&c), v); }, &SaveController::SetPecaFloat,
      [peca](const SaveController& s) { return s.pecaCarro.*peca; });
}

// The metal or gloss of the paint or the rims, stored with its colour slot.
template <class Mudar>
void Acabamento(float valor, Mudar mudar, void (SaveController::*gravar)(int, int, float), int SaveController::CoresPeca::*cor) {
  // Metal and gloss of one surface share the same colour slot; what keeps them apart in the store
  // is the setter passed as gravar, so the setter has to match the field that mudar writes.
  MudarEGravar(valor, mudar, gravar, [cor](const SaveController& s) { return s.coresPeca.*cor; });
}

}  // namespace

Oficina* Oficina::Instance() { return engine::CachedObjectOfType<Oficina>(); }

void Oficina::Start() {
  // The operations below fetch the store again through Instance() and do not depend on this
  // pointer.
  saveController = SaveController::Instance();
  Carro* carro = Carro::Instance();
  // Brings the slider to the opening the car already has, so the panel starts from the car's state
  // and not from the slider's scene value.
  if (engine::Slider* mala = slideAbrirPortaMala.Get(); mala && carro) mala->SetValue(carro->carro.portaMalaFloat);
}

// ---- entering and leaving -------------------------------------------------------------------

void Oficina::EntrarOficina() {
  Carro* carro = Carro::Instance();
  GameController* hub = GameController::Instance();
  platform::CarController* controle = ControleDe(carro);
  if (controle) {
    controle->KillEngine();
    controle->lowBeamHeadLightsOn = true;
  }
  if (AdmobAds* ads = AdmobAds::Instance()) ads->HideBanner();
  if (hub) {
    // The view to return to is read from the hub's slider and not from the camera, so a second
    // entry without leaving does not pick up the garage's own 25 degrees. With the slider at 60,
    // fovAnterior becomes 60, the camera goes to 25 here and back to 60 in SairOficina.
    if (const engine::Slider* fov = hub->fovCameraPause.Get()) fovAnterior = fov->Value();
    if (platform::CarCamera* camera = hub->vexoCam.Get()) {
      camera->thirdPersonMinimumFov = kFovOficina;
      camera->thirdPersonPitch = kInclinacaoOficina;
    }
  }
  // The two values set above belong to the third-person view, so the camera is switched to that
  // mode for them to show. It is found by type, which makes the switch independent of the hub.
  if (auto* camera = engine::FindObjectOfType<platform::CarCamera>())
    camera->ChangeCamera(platform::CarCamera::CameraMode::ThirdPerson);
  // Set before the early return for a missing car: the banner and camera have already changed, and
  // SairOficina must be able to undo them.
  dentro = true;
  if (!carro) return;
  carro->MostrarCabeca();
  carro->AtivarAnimatorRodas();
  // A car with a cover has its animator flag, its own _abrirLona field and the cover's collider
  // object changed together, so that the three agree.
  if (carro->extraCarro.temLona) {
    if (engine::Animator* lona = carro->extraCarro.lonaAnimator.Get()) lona->SetBool("abrirLona", false);
    carro->carro._abrirLona = false;
    Mostrar(carro->extraCarro.boxColiderLona, false);
  }
}

void Oficina::SairOficina() {
  if (!dentro) return;
  // Cleared at once, so a repeated exit event stops at the guard above and does not start the
  // engine or show the banner a second time.
  dentro = false;
  Carro* carro = Carro::Instance();
  GameController* hub = GameController::Instance();
  // The driving feeds come back before the engine does, so it is never heard through the test.
  EncerrarTesteRonco();
  // Must follow the end of the roar test, because TestarRoncoMoto(false) kills the engine; in the
  // opposite order the player would drive off with it stopped.
  if (platform::CarController* controle = ControleDe(carro)) controle->StartEngine();
  if (AdmobAds* ads = AdmobAds::Instance()) ads->ShowBanner();
  if (platform::CarCamera* camera = hub ? hub->vexoCam.Get() : nullptr) {
    camera->thirdPersonMinimumFov = fovAnterior;
    // Not the pitch of before: the garage's stays.
    camera->thirdPersonPitch = kInclinacaoOficina;
  }
  if (!carro) return;
  // The hub has a trunk slider of its own, separate from the garage's. It takes the car's present
  // opening, since the trunk may have been moved in here.
  if (engine::Slider* mala = hub ? hub->slideAbrirPortaMala.Get() : nullptr) mala->SetValue(carro->carro.portaMalaFloat);
  const SaveController* save = SaveController::Instance();
  AudioSourceGetSpectrumDataExample* altoFalante = AudioSourceGetSpectrumDataExample::Instance();
  // Switched on only when the stored option is on and the car has a sound model other than 0. This
  // step never switches it off.
  if (save && save->GetAltoFalanteRealista() && carro->sonsCarro.somSelecionado != 0 && altoFalante)
    altoFalante->altoFalanteRealista = true;
  carro->DesativarAnimatorRodas();
}

// ---- doors, trunk and the sliders -----------------------------------------------------------

void Oficina::AbrirFecharTodasPortas(bool abrir) {
  if (Carro* carro = Carro::Instance()) carro->AbrirFecharPortasOficina(abrir);
}

// Reads the garage's own slider instead of a parameter, and does nothing if either the slider or
// the car is gone. Nothing is written to the store from here.
void Oficina::AbrirPortaMala() {
  Carro* carro = Carro::Instance();
  const engine::Slider* mala = slideAbrirPortaMala.Get();
  if (carro && mala) carro->AbrirPortaMala(mala->Value());
}

void Oficina::TalaRodaCarro(const engine::Slider& slider) {
  Forma(slider.Value(), &Carro::TalaRoda, &SaveController::Peca::talaRoda);
}

void Oficina::PosicaoRodaCarroFrente(const engine::Slider& slider) {
  Forma(slider.Value(), &Carro::PosicaoRodaCarroFrente, &SaveController::Peca::offSetRoda_Dianteira);
}

void Oficina::PosicaoRodaCarroTras(const engine::Slider& slider) {
  Forma(slider.Value(), &Carro::PosicaoRodaCarroTras, &SaveController::Peca::offSetRoda_Traseira);
}

void Oficina::TamanhoAroCarro(const engine::Slider& slider) {
  Forma(slider.Value(), &Carro::TamanhoAro, &SaveController::Peca::tamanhoAro);
}

void Oficina::SetFrontSuspension(const engine::Slider& slider) {
  Ajuste(slider.Value(), platform::Customization::SetFrontSuspensionsDistances, &SaveController::Peca::suspensaoFrente);
}

void Oficina::SetRearSuspension(const engine::Slider& slider) {
  Ajuste(slider.Value(), platform::Customization::SetRearSuspensionsDistances, &SaveController::Peca::suspensaoTras);
}

void Oficina::SetFrontCambers(const engine::Slider& slider) {
  Ajuste(slider.Value(), platform::Customization::SetFrontCambers, &SaveController::Peca::cambagemFrente);
}

void Oficina::SetRearCambers(const engine::Slider& slider) {
  Ajuste(slider.Value(), platform::Customization::SetRearCambers, &SaveController::Peca::cambagemTras);
}

void Oficina::MudarMetalicCorCarro(const engine::Slider& slider) {
  Acabamento(
      slider.Value(),
      [](Carro& c, float v) {
        // The field is set before MudarCorCarro, which takes no value and so has to find it on the
        // car. At 0.8 the sequence is corCarro_Metallic = 0.8, repaint, then SetMetalic(idCarro,
        // coresPeca.carro, 0.8).
        c.carro.corCarro_Metallic = v;
        c.MudarCorCarro();
      },
      &SaveController::SetMetalic, &SaveController::CoresPeca::carro);
}

void Oficina::MudarSmoothnesCorCarro(const engine::Slider& slider) {
  Acabamento(
      slider.Value(),
      [](Carro& c, float v) {
        c.carro.corCarro_Glossiness = v;
        c.MudarCorCarro();
      },
      &SaveController::SetSmoothnes, &SaveController::CoresPeca::carro);
}

void Oficina::MudarMetalicRoda(const engine::Slider& slider) {
  Acabamento(
      slider.Value(),
      [](Carro& c, float v) {
        // Same order as for the body paint, on the rims: the value goes into the field first, then
        // MudarCorRoda applies it, and the roda slot stores it.
        c.rodas.corRoda_Metallic = v;
        c.MudarCorRoda();
      },
      &SaveController::SetMetalic, &SaveController::CoresPeca::roda);
}

void Oficina::MudarSmoothnes(const engine::Slider& slider) {
  Acabamento(
      slider.Value(),
      [](Carro& c, float v) {
        c.rodas.corRoda_Glossiness = v;
        c.MudarCorRoda();
      },
      &SaveController::SetSmoothnes, &SaveController::CoresPeca::roda);
}

// ---- the carousel's operations --------------------------------------------------------------
// Each acts on the car that is current at the call; the car's own operation stores the choice
// (the roar is the one the car leaves to the garage).

void Oficina::MudarSom(int modelo) {
  Carro* carro = Carro::Instance();
  if (!carro) return;
  carro->EfeitoMudar("som");
  // The model is fitted before the two steps that follow, which work on what is fitted: the LED
  // kit is put on again with its current installed state, and the texture buttons are chosen from
  // the car's sounds.
  carro->MudarSomPortaMala(modelo);
  InstalarLedSom(carro->sonsCarro.ledSomCarroInstalado);
  // The texture buttons follow the model now fitted.
  AtivarModificadoresSom();
}

void Oficina::MudarRoda(int roda) {
  Carro* carro = Carro::Instance();
  if (!carro) return;
  carro->EfeitoMudar("rodas");
  carro->MudarRodaCarro(roda);
  carro->MudarCorRoda();  // the new rim takes the current rim paint
}

void Oficina::TamanhoRodaCarro(int tamanho) {
  if (Carro* carro = Carro::Instance()) carro->MudarTamanhoRoda(tamanho);
}

void Oficina::MudarForroPorta(int forro) {
  if (Carro* carro = Carro::Instance()) carro->MudarForroPorta(forro);
}

// Acceptance is judged by reading roncoSelecionado back after the change. Asking for 3 on a car
// that stays at 1 stores nothing; asking again for the one already fitted passes the test and
// stores the same number.
void Oficina::MudarRoncoCarro(int ronco) {
  Carro* carro = Carro::Instance();
  SaveController* save = SaveController::Instance();
  if (!carro || !save) return;
  carro->MudarRonco(ronco);
  // A variant the car lacks was refused by the car; it is not stored either.
  if (carro->ronco.roncoSelecionado != ronco) return;
  save->SetPeca(carro->carro.idCarro, save->pecaCarro.ronco, ronco);
}

// ---- the two kits: stored first, then put on the car ----------------------------------------

void Oficina::InstalarLedSom(bool instalado) {
  Carro* carro = Carro::Instance();
  SaveController* save = SaveController::Instance();
  if (!carro || !save) return;
  // The store is written before the car changes because VerificarLedeEoNeon decides from the
  // store; the field on the car is what MudarSom later hands back to this method.
  save->SetPecaBoll(carro->carro.idCarro, save->pecaCarro.ledSom, instalado);
  carro->sonsCarro.ledSomCarroInstalado = instalado;
  if (instalado) {
    carro->AtivarMeshRenderLedSom();
    carro->LedSomCarro(true);  // installing the kit lights it
  } else {
    carro->DesativarMeshRenderLedSom();
    carro->LedSomCarro(false);
  }
}

// Simpler than the LED kit: one call with the flag covers both fitting and removing, with no
// separate mesh step here.
void Oficina::InstalarNeon(bool instalado) {
  Carro* carro = Carro::Instance();
  SaveController* save = SaveController::Instance();
  if (!carro || !save) return;
  save->SetPecaBoll(carro->carro.idCarro, save->pecaCarro.neon, instalado);
  carro->neonCarro.neonCarroInstalado = instalado;
  carro->NeonCarro(instalado);
}


// ---- what the panel shows --------------------------------------------------------------------

void Oficina::VerificarLedeEoNeon() {
  Carro* carro = Carro::Instance();
  const SaveController* save = SaveController::Instance();
  if (!carro || !save) return;
  // The stored kits decide, not the car's fields.
  const int id = carro->carro.idCarro;
  Mostrar(bntLedSom, save->GetPecaBool(id, save->pecaCarro.ledSom));
  Mostrar(bntNeonCarro, save->GetPecaBool(id, save->pecaCarro.neon));
}

// Built anew from the references at every call, so the raw pointers are as fresh as the call and a
// button that is gone comes out null. The result is meant for immediate use, not for keeping.
BotoesTexturaSom Oficina::BotoesTextura() const {
  return {.caixa = bntCorCaixa.Get(), .corneta = bntCorCorneta.Get(), .twister = bntCorTwister.Get(),
          .altoFalante = bntCorAltoFalante.Get()};
}

void Oficina::EsconderBotoesTextura() { BotoesTextura().Esconder(); }

void Oficina::AtivarModificadoresSom() {
  Carro* carro = Carro::Instance();
  // With no car the lookup gets a null container and -1 in place of the car's own qtdSons.
  componenteSomAtual =
      BotoesTextura().MostrarDoModelo(carro ? carro->sonsCarro.sons.Get() : nullptr, carro ? carro->sonsCarro.qtdSons : -1);
}

// ---- the roar test ---------------------------------------------------------------------------

void Oficina::TrocarAlimentacaoRonco(bool teste) {
  Carro* carro = Carro::Instance();
  const engine::GameObject* roncos = carro ? carro->ronco.roncos.Get() : nullptr;
  if (!roncos) return;
  // qtdRoncos is used as the last index, not as a count, and the child count caps it: with
  // qtdRoncos 2, children 0, 1 and 2 are visited, but only 0 and 1 if the container holds two.
  const int filhos = roncos->transform().ChildCount();
  for (int i = 0; i <= carro->ronco.qtdRoncos && i < filhos; ++i) {
    engine::GameObject& variante = roncos->transform().GetChild(i)->gameObject();
    // One feed at a time: the driving one goes before the test one comes, and back the same way.
    if (auto* dirigindo = variante.GetComponent<Mobile_RPMFromVexo_V3>()) dirigindo->SetEnabled(!teste);
    // Every variant in range is switched, not just the selected one, so a roar picked during the
    // test already has the test feed. A variant without one of the components keeps what it has.
    if (auto* simulado = variante.GetComponent<MobileSetRPMToSlider>()) simulado->SetEnabled(teste);
  }
}

void Oficina::EncerrarTesteRonco() {
  // Without this guard, leaving the garage with no test running would still go through the engine
  // stop in TestarRoncoMoto.
  if (!roncoEmTeste) return;
  TestarRoncoMoto(false);
  // The test has already been ended by the call above, so the switch is only brought into line,
  // silently.
  if (engine::Toggle* toggle = toggleTestarRonco.Get()) toggle->SetIsOnWithoutNotify(false);
}

void Oficina::TestarRoncoMoto(bool ligado) {
  // The flag and the feeds change even when the car has no controller; only the engine step below
  // needs one. The feeds are switched first, so an engine started for the test finds the test
  // feeds already in place.
  roncoEmTeste = ligado;
  TrocarAlimentacaoRonco(ligado);
  platform::CarController* controle = ControleDe(Carro::Instance());
  if (!controle) return;
  if (ligado) controle->StartEngine();
  else controle->KillEngine();
}

}  // namespace game
