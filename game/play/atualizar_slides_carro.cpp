/*
 * Fetches each value from the store by the car's id and a part number, and puts it on the matching
 * slider through one small helper. The current car and the store are both needed before the first
 * slider moves.
 */
#include "game/play/atualizar_slides_carro.hpp"

#include "game/car/carro.hpp"
#include "game/save/save_controller.hpp"

namespace game {

// Out of line so that the class's vtable lives in this file.
AtualizarSlidesCarro::~AtualizarSlidesCarro() = default;

void AtualizarSlidesCarro::AtualizarSlides() {
  const Carro* carro = Carro::Instance();
  const SaveController* save = SaveController::Instance();
  if (!carro || !save) return;
  const int id = carro->carro.idCarro;
  const SaveController::Peca& peca = save->pecaCarro;
  // A slider the scene left unset is skipped, and the rest of its group still goes ahead.
  auto ler = [&](const engine::Ref<engine::Slider>& slider, int parte) {
    if (engine::Slider* s = slider.Get()) s->SetValue(save->GetPecaFloat(id, parte));
  };
  if (suspencao_bool) {
    engine::AudioSource* hiss = suspencao.audioSourceSuspensaoAr.Get();
    // Must come before the sliders move, since their listeners run during SetValue; it is enabled
    // again only after both.
    if (hiss) hiss->SetEnabled(false);
    ler(suspencao.suspFrente, peca.suspensaoFrente);
    ler(suspencao.suspTras, peca.suspensaoTras);
    if (hiss) hiss->SetEnabled(true);
  }
  if (cambagem_bool) {
    ler(cambagem.cambagemFrente, peca.cambagemFrente);
    ler(cambagem.cambagemTras, peca.cambagemTras);
  }
  if (tamanhoAroCarro_bool) ler(tamanhoAroCarro.tamanhoAroCarro, peca.tamanhoAro);
  if (posRoda) {
    ler(posRodaCarro.rodaFrente, peca.offSetRoda_Dianteira);
    ler(posRodaCarro.rodaTras, peca.offSetRoda_Traseira);
    ler(talaRoda.talaRoda, peca.talaRoda);
  }
}

}  // namespace game
