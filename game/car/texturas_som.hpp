#pragma once
// TexturasSom: the scene's lists of sound-box textures, shared by the car and the trailer. The
// box, horn and tweeter take theirs from `texturas`, the speaker cone from `altoFalante`.

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/texture.hpp"

namespace game {

class TexturasSom final : public engine::Component {
 public:
  // The four parts of a speaker box, in the save store's slot order.
  enum Parte { kCaixa = 0, kCorneta = 1, kTwister = 2, kAltoFalante = 3 };
  static constexpr int kQtdPartes = 4;
  // Each part's material asset name and part name (they are the same text).
  static constexpr std::array<std::string_view, kQtdPartes> kNomesPartes = {"CorCaixa", "CorCorneta", "CorTwister",
                                                                            "AltoFalante"};
  using Indices = std::array<int, kQtdPartes>;

  // The holder that woke last; null when none or destroyed. Never searches, never creates.
  static TexturasSom* Instance();

  void Awake() override;

  // The highest texture index the part can take; -1 when its list is empty.
  int MaiorIndice(Parte parte) const;
  bool TemTextura(Parte parte, int indice) const { return indice >= 0 && indice <= MaiorIndice(parte); }
  // The texture after `atual`, the first after the last; -1 when the part has none.
  int ProximaTextura(Parte parte, int atual) const;

  // Every material of the box named after a part ("CorCaixa (Instance)", ...) gets that part's
  // texture as "_MainTex". An index outside its list leaves that material as it is.
  void AplicarNaCaixa(engine::Renderer& caixa, const Indices& indices) const;

  std::vector<engine::Ref<engine::Texture>> texturas;
  std::vector<engine::Ref<engine::Texture>> altoFalante;

 private:
  const std::vector<engine::Ref<engine::Texture>>& ListaDe(Parte parte) const {
    return parte == kAltoFalante ? altoFalante : texturas;
  }

};

}  // namespace game
