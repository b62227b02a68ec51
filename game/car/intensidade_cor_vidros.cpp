/*
 * Keeps the glass tint in step between the slider, the current car and the store. Start and
 * CarregarValorGravado read the stored tint into valor and cor, while AtualizarValor runs the
 * other way, from slider to car to store. Without a car or a store nothing changes.
 */
#include "game/car/intensidade_cor_vidros.hpp"

#include "engine/core/world.hpp"
#include "engine/ui/slider.hpp"
#include "game/car/carro.hpp"
#include "game/save/save_controller.hpp"

namespace game {

IntensidadeCorVidros* IntensidadeCorVidros::Instance() { return engine::CachedObjectOfType<IntensidadeCorVidros>(); }

void IntensidadeCorVidros::Start() {
  Carro* carro = Carro::Instance();
  SaveController* save = SaveController::Instance();
  if (!carro || !save) return;
  const float tint = save->GetAlfaVidro(carro->carro.idCarro);
  // Set before the slider is looked at, so the stored tint is held even when there is no slider.
  valor = tint;
  cor = carro->carro.corVidro;
  cor.a = tint;
  // Notifying, as the slider would: the bound AtualizarValor applies and stores the same tint.
  if (engine::Slider* s = slider.Get()) s->SetValue(tint);
}

void IntensidadeCorVidros::CarregarValorGravado() {
  Carro* carro = Carro::Instance();
  SaveController* save = SaveController::Instance();
  if (!carro || !save) return;
  valor = save->GetAlfaVidro(carro->carro.idCarro);
  cor = carro->carro.corVidro;
  cor.a = valor;
  if (engine::Slider* s = slider.Get()) s->SetValueWithoutNotify(valor);
}

void IntensidadeCorVidros::AtualizarValor() {
  Carro* carro = Carro::Instance();
  SaveController* save = SaveController::Instance();
  const engine::Slider* s = slider.Get();
  if (!carro || !save || !s) return;
  valor = s->Value();
  // Red, green and blue are carried over: (0.2, 0.3, 0.4) with the slider at 0.5 becomes (0.2,
  // 0.3, 0.4, 0.5).
  const engine::Color vidro = carro->carro.corVidro;
  cor = engine::Color(vidro.r, vidro.g, vidro.b, valor);
  carro->carro.corVidro = cor;
  carro->MudarCorVidro();
  const int id = carro->carro.idCarro;
  save->SetCor(id, save->coresPeca.vidro, carro->carro.corVidro);
  save->SetAlfaVidro(id, valor);
}

}  // namespace game
