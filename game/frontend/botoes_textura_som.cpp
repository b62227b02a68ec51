/*
 * Decides which of four texture buttons are visible by starting from all hidden and replaying the
 * flags of the active sound models in child order. The order of the tests matters, since a later
 * one can undo an earlier one.
 */
#include "game/frontend/botoes_textura_som.hpp"

#include "engine/core/transform.hpp"
#include "game/audio/componente_som.hpp"

namespace game {
namespace {

void Mostrar(engine::GameObject* botao, bool mostrar) {
  if (botao) botao->SetActive(mostrar);
}

}  // namespace

void BotoesTexturaSom::Esconder() const {
  Mostrar(altoFalante, false);
  Mostrar(caixa, false);
  Mostrar(twister, false);
  Mostrar(corneta, false);
}

ComponenteSom* BotoesTexturaSom::MostrarDoModelo(const engine::GameObject* sons, int qtdSons) const {
  Esconder();
  ComponenteSom* atual = nullptr;
  if (!sons) return atual;
  const int filhos = sons->transform().ChildCount();
  // The upper index is included: qtdSons 2 visits children 0, 1 and 2, and the child count ends
  // the walk sooner when there are fewer.
  for (int i = 0; i <= qtdSons && i < filhos; ++i) {
    const engine::GameObject& modelo = sons->transform().GetChild(i)->gameObject();
    if (!modelo.ActiveInHierarchy()) continue;
    ComponenteSom* componente = modelo.GetComponent<ComponenteSom>();
    // Stored before the null test, so an active model without a descriptor replaces the one found
    // earlier with null.
    atual = componente;
    // A model without its descriptor offers no texture.
    if (!componente) continue;
    // This also clears buttons shown by earlier models; the flags tested below can still show some
    // again.
    if (componente->semSom) Esconder();
    if (componente->corCaixa) Mostrar(caixa, true);
    if (componente->corCorneta) {
      Mostrar(altoFalante, false);
      Mostrar(corneta, true);
    }
    if (componente->corTwister) Mostrar(twister, true);
    if (componente->TexturaFundoAltoFalante) Mostrar(altoFalante, true);
  }
  return atual;
}

}  // namespace game
