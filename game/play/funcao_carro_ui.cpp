/*
 * Copies what the current car has into the state of the HUD's objects and buttons.
 * AtivarOpDisponiveis remembers nothing between calls, so it has to run again whenever the current
 * car or its fitted parts change. The helper is independent and sets its two music objects once at
 * start.
 */
#include "game/play/funcao_carro_ui.hpp"

#include "engine/core/world.hpp"
#include "game/car/carro.hpp"

namespace game {
namespace {

void Ativar(const engine::Ref<engine::GameObject>& objeto, bool ativo) {
  if (engine::GameObject* go = objeto.Get()) go->SetActive(ativo);
}

// Changes only whether the button responds; its object stays active, unlike with Ativar.
void Interagivel(const engine::Ref<engine::Button>& botao, bool sim) {
  if (engine::Button* b = botao.Get()) b->interactable = sim;
}

}  // namespace

// Out of line so that the classes' vtables live in this file.
FuncaoCarroUI::~FuncaoCarroUI() = default;
FuncaoCarroUIHelper::~FuncaoCarroUIHelper() = default;

FuncaoCarroUI* FuncaoCarroUI::Instance() { return engine::CachedObjectOfType<FuncaoCarroUI>(); }

void FuncaoCarroUI::AtivarOpDisponiveis() {
  const Carro* atual = Carro::Instance();
  if (!atual) return;
  // All three go off first and only those the car has come back on, so no button is left over from
  // the previous car.
  Ativar(bntTetoSolar, false);
  Ativar(bntLona, false);
  Ativar(bntCapota, false);
  if (atual->extraCarro.temTetoSolar) Ativar(bntTetoSolar, true);
  if (atual->extraCarro.temLona) Ativar(bntLona, true);
  if (atual->extraCarro.temCapota) Ativar(bntCapota, true);

  // The LED and RGB switches depend on the same installed flag; neon has its own.
  Interagivel(bntLigarLed, atual->sonsCarro.ledSomCarroInstalado);
  Interagivel(bntLigarRGB, atual->sonsCarro.ledSomCarroInstalado);
  Interagivel(bntLigarNeon, atual->neonCarro.neonCarroInstalado);

  // A car has four doors (windows) when it says 4; any other number is two.
  const bool quatroPortas = atual->portas.qtdPortas == 4;
  // Doors and windows are counted separately: a car with 4 doors and 2 windows shows porta3 and
  // porta4 but hides vidro3 and vidro4.
  Ativar(porta3, quatroPortas);
  Ativar(porta4, quatroPortas);
  const bool quatroVidros = atual->portas.qtdVidros == 4;
  Ativar(vidro3, quatroVidros);
  Ativar(vidro4, quatroVidros);
}

// Sets both objects, so the result does not depend on the state the scene gave them.
void FuncaoCarroUIHelper::Start() {
  Ativar(musicAndroid, true);
  Ativar(musicIOS, false);
}

}  // namespace game
