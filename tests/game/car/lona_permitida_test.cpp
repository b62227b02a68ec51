#include "game/car/lona_permitida.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace game {
namespace {

TEST(LonaPermitidaTest, EachRowAllowsItsModelsOnly) {
  struct Linha {
    int idCarro;
    std::vector<int> modelos;
  };
  const std::vector<Linha> tabela = {
      {0, {0, 1, 11, 14, 15, 16}}, {2, {0, 9, 17, 18}},     {8, {0, 1, 2}},
      {10, {0, 1, 9, 10, 14, 17}}, {17, {0, 1, 8, 12, 15}}, {21, {0, 1, 15, 16, 17}},
      {23, {0, 1, 9, 11, 12, 13}}, {25, {0, 1, 12, 13}},
  };
  for (const Linha& linha : tabela) {
    for (int modelo = -1; modelo <= 20; ++modelo) {
      SCOPED_TRACE("car " + std::to_string(linha.idCarro) + " model " + std::to_string(modelo));
      const bool permitido = std::find(linha.modelos.begin(), linha.modelos.end(), modelo) != linha.modelos.end();
      EXPECT_EQ(LonaPermitida(linha.idCarro, modelo), std::optional<bool>(permitido));
    }
  }
}

TEST(LonaPermitidaTest, CarsWithoutARowHaveNoAnswer) {
  for (int idCarro : {1, 3, 5, 9, 24, 26, -1, INT_MAX}) {
    SCOPED_TRACE(idCarro);
    EXPECT_EQ(LonaPermitida(idCarro, 0), std::nullopt);
    EXPECT_EQ(LonaPermitida(idCarro, 1), std::nullopt);
  }
}

}  // namespace
}  // namespace game
