/*
 * Registers the scene's texture holder as it wakes and serves sound-box textures from it. The
 * cycling and the painting both take their limit from MaiorIndice, so an empty list yields -1 or
 * an untouched material.
 */
#include "game/car/texturas_som.hpp"

#include "engine/core/world.hpp"
#include "game/car/aplicar_visual.hpp"

namespace game {

TexturasSom* TexturasSom::Instance() {
  engine::Ref<TexturasSom>* instance = engine::InstanceSlot<TexturasSom>();
  return instance ? instance->Get() : nullptr;
}

void TexturasSom::Awake() {
  if (engine::Ref<TexturasSom>* instance = engine::InstanceSlot<TexturasSom>()) *instance = this;
}

int TexturasSom::MaiorIndice(Parte parte) const { return static_cast<int>(ListaDe(parte).size()) - 1; }

int TexturasSom::ProximaTextura(Parte parte, int atual) const {
  const int maior = MaiorIndice(parte);
  if (maior < 0) return -1;
  // With three textures `maior` is 2, so index 2 gives (2 + 1) % 3 = 0; the return above keeps the
  // modulus from being zero.
  return (atual + 1) % (maior + 1);
}

void TexturasSom::AplicarNaCaixa(engine::Renderer& caixa, const Indices& indices) const {
  for (engine::Material* material : caixa.Materials()) {
    if (!material) continue;
    for (int p = 0; p < kQtdPartes; ++p) {
      const auto parte = static_cast<Parte>(p);
      if (!EhInstanciaDe(*material, kNomesPartes[p])) continue;
      if (TemTextura(parte, indices[p])) material->SetMainTexture(ListaDe(parte)[static_cast<std::size_t>(indices[p])]);
      break;  // a material carries one part
    }
  }
}

}  // namespace game
