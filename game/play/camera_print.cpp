/*
 * Turns HUD objects on and off through references that may be empty. Both photo toggles flip the
 * shared flag first and derive every object's state from its new value, the logo taking the
 * opposite one. The enter sequence goes through BotoesCarro instead, which takes its state from
 * the caller and leaves the flag alone.
 */
#include "game/play/camera_print.hpp"

#include "engine/core/world.hpp"
#include "game/ads/admob_ads.hpp"

namespace game {
namespace {

// An empty reference is skipped, so a group the scene leaves unset does not stop the others from
// switching.
void Mostrar(const engine::Ref<engine::GameObject>& objeto, bool ativo) {
  if (engine::GameObject* go = objeto.Get()) go->SetActive(ativo);
}

}  // namespace

CameraPrint* CameraPrint::Instance() { return engine::CachedObjectOfType<CameraPrint>(); }

void CameraPrint::Banner(bool mostrar) { AdmobAds::MostrarBanner(mostrar); }

// From uiEscondida false, a press makes it true and mostrar false: the banner and five groups go
// off and the logo comes on.
void CameraPrint::EsconderMostrarUI() {
  uiEscondida = !uiEscondida;
  const bool mostrar = !uiEscondida;
  Banner(mostrar);
  Mostrar(carro.dashboard, mostrar);
  Mostrar(carro.controllerButtons, mostrar);
  Mostrar(carro.bntPrint, mostrar);
  Mostrar(carro.bntLogo, !mostrar);
  Mostrar(carro.canvasGeral, mostrar);
  Mostrar(carro.canvasLocaisMapa, mostrar);
}

void CameraPrint::EsconderMostrarUIPlayer() {
  uiEscondida = !uiEscondida;
  const bool mostrar = !uiEscondida;
  Banner(mostrar);
  Mostrar(player.canvasGeral, mostrar);
  Mostrar(player.canvasLocaisMapa, mostrar);
  Mostrar(player.bntPrint, mostrar);
  Mostrar(player.bntLogo, !mostrar);
  Mostrar(player.cams, mostrar);
  Mostrar(player.jumpButtom, mostrar);
  Mostrar(player.joystickRegion, mostrar);
}

void CameraPrint::BotoesCarro(bool mostrar) {
  Mostrar(carro.dashboard, mostrar);
  Mostrar(carro.controllerButtons, mostrar);
  Mostrar(carro.bntPrint, mostrar);
  Mostrar(carro.canvasGeral, mostrar);
  Mostrar(carro.canvasLocaisMapa, mostrar);
}

void CameraPrint::DesativarBotoesAoEntrarNoCarro() { BotoesCarro(false); }

void CameraPrint::AtivarBotoesAoEntrar() { BotoesCarro(true); }

}  // namespace game
