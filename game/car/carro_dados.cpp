/*
 * Turns a wheel-size index into its visual scale and collider radius through a constant table of
 * member pointers, resolved on the instance that is asked.
 */
#include "game/car/carro_dados.hpp"

#include <utility>

namespace game {

// Row order is the index that Carro::Init writes to the store, so moving a row changes the size a
// saved car shows. Index 4 gives tamAro17 and tamCollAro17, by default 1.0 and 0.4015893.
std::optional<CarroDados::TamanhoRodas::Medida> CarroDados::TamanhoRodas::MedidaDoTamanho(int tamanhoPneu) const {
  using Campo = float TamanhoRodas::*;
  // Index -> (scale field, radius field); templates may change the values, so read the fields.
  static constexpr std::array<std::pair<Campo, Campo>, kQtdTamanhos> kCampos = {{
      {&TamanhoRodas::tamAro13, &TamanhoRodas::tamCollAro13},
      {&TamanhoRodas::tamAro14, &TamanhoRodas::tamCollAro14},
      {&TamanhoRodas::tamAro15, &TamanhoRodas::tamCollAro15},
      {&TamanhoRodas::tamAro16, &TamanhoRodas::tamCollAro16},
      {&TamanhoRodas::tamAro17, &TamanhoRodas::tamCollAro17},
      {&TamanhoRodas::tamAro18, &TamanhoRodas::tamCollAro18},
      {&TamanhoRodas::tamAro19, &TamanhoRodas::tamCollAro19},
      {&TamanhoRodas::tamAro20, &TamanhoRodas::tamCollAro20},
      {&TamanhoRodas::tamAro21, &TamanhoRodas::tamCollAro21},
      {&TamanhoRodas::tamAro22, &TamanhoRodas::tamCollAro22},
      {&TamanhoRodas::tamAro24, &TamanhoRodas::tamCollAro24},
  }};
  // Must precede the cast below, which would turn -1 into a huge unsigned index.
  if (tamanhoPneu < 0 || tamanhoPneu >= kQtdTamanhos) return std::nullopt;
  const auto& [escala, raio] = kCampos[static_cast<std::size_t>(tamanhoPneu)];
  return Medida{this->*escala, this->*raio};
}

}  // namespace game
