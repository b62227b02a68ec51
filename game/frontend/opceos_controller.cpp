/*
 * Carries the options both ways: Start takes the stored values to the widgets and the live
 * settings, and the Set methods take a widget's state to the live settings and the SaveController.
 * The Aplicar methods only apply, which lets Start share them with the handlers without storing
 * anything. Quality and resolution are handled by free functions over their two structs, where a
 * toggle's place in the array is also the number stored. Without a SaveController the handlers
 * still apply their choice, but nothing is kept.
 */
#include "game/frontend/opceos_controller.hpp"

#include "engine/core/world.hpp"
#include "engine/log/log.hpp"
#include "engine/render/display_settings.hpp"
#include "game/audio/audio_source_get_spectrum_data_example.hpp"
#include "game/audio/motavox_mobile.hpp"
#include "game/car/carro.hpp"
#include "game/play/game_controller.hpp"
#include "game/save/save_controller.hpp"
#include "platform/vehicle/touch_controls.hpp"

namespace game {
namespace opcoes {

void MarcarEscolha(const std::array<engine::Toggle*, 4>& toggles, int escolha) {
  if (escolha < 0 || escolha >= static_cast<int>(toggles.size())) return;
  // The chosen one first: in a live group a toggle cannot be switched off while it is the only one on.
  if (engine::Toggle* t = toggles[static_cast<std::size_t>(escolha)]) t->SetIsOnWithoutNotify(true);
  // Empty slots are skipped, so a screen with fewer than four toggles still works.
  for (int i = 0; i < static_cast<int>(toggles.size()); ++i)
    if (engine::Toggle* t = toggles[static_cast<std::size_t>(i)]; t && i != escolha) t->SetIsOnWithoutNotify(false);
}

// Starts from the lowest index: with toggles 1 and 3 both on, the answer is 1.
int PrimeiraLigada(const std::array<engine::Toggle*, 4>& toggles) {
  for (int i = 0; i < static_cast<int>(toggles.size()); ++i)
    if (const engine::Toggle* t = toggles[static_cast<std::size_t>(i)]; t && t->IsOn()) return i;
  return -1;
}

// The order is the contract: baixa is 0 and ultra is 3, the same numbers that are stored and
// passed to the engine as the quality level.
std::array<engine::Toggle*, 4> Toggles(const QualidadeGame& q) { return {q.baixa.Get(), q.media.Get(), q.alta.Get(), q.ultra.Get()}; }

// Must keep the order of kResolucoes: toggle720 is at index 2, and entry 2 of the table is 1280 by
// 720.
std::array<engine::Toggle*, 4> Toggles(const ResolucaoGame& r) {
  return {r.toggle360.Get(), r.toggle480.Get(), r.toggle720.Get(), r.toggle1080.Get()};
}

void AplicarQualidade(int qualidade) {
  if (qualidade < 0 || qualidade >= static_cast<int>(engine::QualitySettings::kNames.size())) return;
  engine::QualitySettings::SetQualityLevel(qualidade);
}

void AplicarResolucao(int resolucao) {
  // The number can come straight from the save, so it is checked before it indexes the table.
  if (resolucao < 0 || resolucao >= static_cast<int>(kResolucoes.size())) return;
  const Resolucao& r = kResolucoes[static_cast<std::size_t>(resolucao)];
  engine::Screen::SetResolution(r.largura, r.altura, true);
}

// A stored number out of range still lands in the selected fields, but the toggles, the quality
// level and the screen size then stay as they are.
void MostrarGuardadas(const SaveController& save, QualidadeGame& q, ResolucaoGame& r) {
  q.qualidadeSelecionado = save.GetQualidade();
  r.resolucaoSelecionado = save.GetResolucao();
  MarcarEscolha(Toggles(q), q.qualidadeSelecionado);
  MarcarEscolha(Toggles(r), r.resolucaoSelecionado);
  AplicarQualidade(q.qualidadeSelecionado);
  AplicarResolucao(r.resolucaoSelecionado);
}

int EscolherQualidade(QualidadeGame& q) {
  const int escolha = PrimeiraLigada(Toggles(q));
  // With no toggle on, it leaves before the field, the save and the engine are touched, so the
  // previous choice stands.
  if (escolha < 0) return -1;
  q.qualidadeSelecionado = escolha;
  // Stored first: the hub's far clip reads the stored quality.
  if (SaveController* save = SaveController::Instance()) save->SetQualidade(escolha);
  AplicarQualidade(escolha);
  return escolha;
}

// Works like EscolherQualidade, with the toggle's index choosing the row of kResolucoes.
int EscolherResolucao(ResolucaoGame& r) {
  const int escolha = PrimeiraLigada(Toggles(r));
  if (escolha < 0) return -1;
  r.resolucaoSelecionado = escolha;
  if (SaveController* save = SaveController::Instance()) save->SetResolucao(escolha);
  AplicarResolucao(escolha);
  return escolha;
}

}  // namespace opcoes

namespace {

void Ativar(const engine::Ref<engine::GameObject>& objeto, bool ativo) {
  if (engine::GameObject* go = objeto.Get()) go->SetActive(ativo);
}

// Sets the toggle without raising its listeners, so showing a stored value does not count as a new
// choice.
void Marcar(const engine::Ref<engine::Toggle>& toggle, bool on) {
  if (engine::Toggle* t = toggle.Get()) t->SetIsOnWithoutNotify(on);
}

// A toggle that is not assigned reads as off.
bool Ligado(const engine::Ref<engine::Toggle>& toggle) {
  const engine::Toggle* t = toggle.Get();
  return t && t->IsOn();
}

}  // namespace

// Out of line so that the class's vtable lives in this file.
OpceosController::~OpceosController() = default;

void OpceosController::Start() {
  const SaveController* save = SaveController::Instance();
  // Done before the save is looked up, because the steering behaviour is not stored and must be
  // set even in a scene without a SaveController.
  platform::VehicleSettings::Current().behaviorSelectedIndex = opcoes::kDirecaoSimulador;
  Marcar(controles.simulador, true);
  Marcar(controles.drift, false);
  if (!save) {
    engine::Log::Warning("OpceosController: nenhum SaveController na cena; as opcoes ficam como estao");
    return;
  }

  // The scheme is applied but not stored: what is stored is what was chosen.
  const int esquema = save->GetControles();
  // A stored scheme outside 0 to 3 is ignored: indiceControle keeps its value, and the image and
  // input kind stay unchanged.
  if (esquema >= 0 && esquema < opcoes::kQtdEsquemas) {
    indiceControle = esquema;
    AplicarControle(esquema);
  }

  // What is stored takes effect here, whether or not it differs from what the scene shows: the
  // toggles are set without their listeners, which would only store it again.
  const bool normal = save->GetAcelerador() == save->acelerador.aceleradorNormal;
  // Any stored value other than aceleradorNormal selects the slider. The chosen toggle is switched
  // on before the other goes off, for the same reason as in MarcarEscolha.
  Marcar(normal ? controles.aceleradorNormal : controles.aceleradorSlide, true);
  Marcar(normal ? controles.aceleradorSlide : controles.aceleradorNormal, false);
  AplicarAcelerador(normal);

  Marcar(opCarro.altoFalanteRealista, save->GetAltoFalanteRealista());
  Marcar(opCarro.retrovisoresRealistas, save->GetRetrovisoresRealistas());
  // In the menu too: a toggle that read off while the manual gearbox is stored would lie.
  const bool manual = save->GetCambioManual();
  Marcar(controles.cambioManual, manual);
  AplicarCambioManual(manual);
  const bool mostrarFps = save->GetFPSShow();
  Marcar(interfaceOp.fps, mostrarFps);
  AplicarFps(mostrarFps);

  opcoes::MostrarGuardadas(*save, qualidade, resolucao);
  FarClip();

  // Only positions the slider. The engine sound's own volume is not touched here, but in
  // SetVolumeRoncoCarro.
  if (engine::Slider* volume = opCarro.slideVolumeRoncoCarro.Get()) volume->SetValueWithoutNotify(save->GetVolumeRoncoCarro());
}

void OpceosController::AplicarControle(int indice) {
  if (indice < 0 || indice >= opcoes::kQtdEsquemas) return;
  // Listed in the order of kTipoEntrada, since one index picks both the picture and the input
  // kind: index 1 gives volante and SteeringWheel. A new scheme needs an entry in both, and
  // kQtdEsquemas raised.
  const engine::Ref<engine::Sprite> figuras[] = {controles.setas, controles.volante, controles.acelerometro,
                                                 controles.joystick};
  if (engine::Image* imagem = controles.imagemControles.Get()) imagem->sprite = figuras[indice];
  platform::VehicleSettings::Current().mobileController = opcoes::kTipoEntrada[static_cast<std::size_t>(indice)];
  // The touch panel on screen swaps its steering now; a hidden one does when it shows.
  if (auto* painel = engine::FindObjectOfType<platform::CarTouchPanel>()) painel->ShowSteering();
}

void OpceosController::ProximoControle() {
  // From scheme 3, 3 + 1 reaches kQtdEsquemas (4), so it wraps to 0.
  indiceControle = indiceControle + 1 >= opcoes::kQtdEsquemas ? 0 : indiceControle + 1;
  AplicarControle(indiceControle);
  if (SaveController* save = SaveController::Instance()) save->SetControles(indiceControle);
}

void OpceosController::AnteriorControle() {
  // From scheme 0, 0 - 1 is negative, so it wraps to 3.
  indiceControle = indiceControle - 1 < 0 ? opcoes::kQtdEsquemas - 1 : indiceControle - 1;
  AplicarControle(indiceControle);
  if (SaveController* save = SaveController::Instance()) save->SetControles(indiceControle);
}

// Shows one accelerator object and hides the other, so the two are switched together.
void OpceosController::AplicarAcelerador(bool normal) {
  Ativar(controles.GoAceleradorNormal, normal);
  Ativar(controles.GoAceleradorSlider, !normal);
}

void OpceosController::SetAcelerador() {
  SaveController* save = SaveController::Instance();
  // The two toggles are tested independently: with neither on nothing changes, and with both on
  // the slider is applied and stored last, so it wins.
  if (Ligado(controles.aceleradorNormal)) {
    AplicarAcelerador(true);
    if (save) save->SetAcelerador(save->acelerador.aceleradorNormal);
  }
  if (Ligado(controles.aceleradorSlide)) {
    AplicarAcelerador(false);
    if (save) save->SetAcelerador(save->acelerador.aceleradorSlide);
  }
}

void OpceosController::SetDirecao() {
  platform::VehicleSettings& settings = platform::VehicleSettings::Current();
  if (Ligado(controles.simulador)) settings.behaviorSelectedIndex = opcoes::kDirecaoSimulador;
  // Tested second, so drift wins if both toggles are on; with neither on the behaviour index stays
  // as it was.
  if (Ligado(controles.drift)) settings.behaviorSelectedIndex = opcoes::kDirecaoDrift;
}

void OpceosController::AplicarCambioManual(bool manual) {
  // The setting has the opposite sense to the toggle: manual on means automatic gear off. The two
  // shift buttons appear only with the manual gearbox.
  platform::VehicleSettings::Current().useAutomaticGear = !manual;
  Ativar(controles.marchaUp, manual);
  Ativar(controles.marchaDown, manual);
}

void OpceosController::SetCambioManual() {
  engine::Log::Info("CAIU AQUI CAMBIO");
  const bool manual = Ligado(controles.cambioManual);
  AplicarCambioManual(manual);
  engine::Log::Info(manual ? "CAMBVIO MANUAL ATIVADO" : "CAMBVIO MANUAL DESATIVADO");
  if (SaveController* save = SaveController::Instance()) save->SetCambioManual(manual);
}

void OpceosController::FarClip() {
  // In the menu gameplay is false, so the cameras are left alone.
  if (!gameplay) return;
  if (GameController* hub = GameController::Instance()) hub->FarClipCameras();
}

void OpceosController::SetQualidade() {
  // EscolherQualidade has already stored the new quality when it returns, so the cameras' far clip
  // is worked out from it. With no toggle on it returns -1 and the cameras are not touched.
  if (opcoes::EscolherQualidade(qualidade) >= 0) FarClip();
}

void OpceosController::SetResolucao() { opcoes::EscolherResolucao(resolucao); }

void OpceosController::SetAltoFalanteRealista() {
  const bool on = Ligado(opCarro.altoFalanteRealista);
  engine::Log::Info(on ? "ALTO FALANTE" : "ALTO FALANTE 2 ");
  // A scene without the speaker still stores the choice: the next speaker reads it.
  if (AudioSourceGetSpectrumDataExample* alto = AudioSourceGetSpectrumDataExample::Instance())
    alto->altoFalanteRealista = on;
  if (SaveController* save = SaveController::Instance()) save->SetAltoFalanteRealista(on);
}

void OpceosController::SetRetrovisoresRealista() {
  const bool on = Ligado(opCarro.retrovisoresRealistas);
  // On foot the mirror is left alone: getting in applies the stored choice.
  Carro* atual = Carro::Instance();
  if (gameplay && atual && atual->carro.playerDentroCarro) atual->Retrovisor(on);
  if (SaveController* save = SaveController::Instance()) save->SetRetrovisoresRealistas(on);
}

void OpceosController::SetVolumeRoncoCarro() {
  const engine::Slider* slider = opCarro.slideVolumeRoncoCarro.Get();
  if (!slider) return;
  const float volume = slider->Value();
  // Stored before the car is looked for, so the volume is kept even when there is no car to apply
  // it to.
  if (SaveController* save = SaveController::Instance()) save->SetVolumeRoncoCarro(volume);
  const Carro* atual = Carro::Instance();
  const engine::GameObject* roncos = atual ? atual->ronco.roncos.Get() : nullptr;
  if (!roncos) return;
  const int escolhido = atual->ronco.roncoSelecionado;
  const engine::Transform& holder = roncos->transform();
  // The selected roar is the index of a child under the roncos holder. With 5 children, 0 to 4 are
  // accepted; another number ends here, before GetChild is called with it.
  if (escolhido < 0 || escolhido >= holder.ChildCount()) return;
  // Only the selected engine sound gets the new volume; the other children keep theirs.
  if (auto* motor = holder.GetChild(escolhido)->gameObject().GetComponent<Motavox_mobile>()) motor->masterVolume = volume;
}

void OpceosController::AplicarFps(bool mostrar) {
  // The text's object, so that a hidden count is not on screen at all.
  if (engine::Text* texto = interfaceOp.fpsText.Get()) texto->gameObject().SetActive(mostrar);
}

void OpceosController::SetShowFPS() {
  const bool on = Ligado(interfaceOp.fps);
  AplicarFps(on);
  engine::Log::Info(on ? "FPS É VERDADE DE NOVO" : "FPS É MENTIRA DE NOVO");
  if (SaveController* save = SaveController::Instance()) save->SetShowFPS(on);
}

}  // namespace game
