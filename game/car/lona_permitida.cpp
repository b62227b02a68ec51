/*
 * Looks the car up in a fixed table and tests whether the model is in its row.
 */
#include "game/car/lona_permitida.hpp"

#include <algorithm>
#include <array>
#include <vector>

namespace game {
namespace {

struct Linha {
  int idCarro;
  std::vector<int> modelos;  // every row allows model 0, the car without a sound system
};

}  // namespace

std::optional<bool> LonaPermitida(int idCarro, int modelo) {
  static const std::array<Linha, 8> kTabela = {{
      {0, {0, 1, 11, 14, 15, 16}},
      {2, {0, 9, 17, 18}},
      {8, {0, 1, 2}},
      {10, {0, 1, 9, 10, 14, 17}},
      {17, {0, 1, 8, 12, 15}},
      {21, {0, 1, 15, 16, 17}},
      {23, {0, 1, 9, 11, 12, 13}},
      {25, {0, 1, 12, 13}},
  }};
  // Car 2 with model 9 gives true and with model 1 false; car 3 has no row, so it falls through to
  // the empty result.
  for (const Linha& linha : kTabela)
    if (linha.idCarro == idCarro) return std::ranges::find(linha.modelos, modelo) != linha.modelos.end();
  return std::nullopt;
}

}  // namespace game
