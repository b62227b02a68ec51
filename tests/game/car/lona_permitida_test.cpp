/*
 * Compares LonaPermitida with a shared table of rows: a model is allowed exactly when the car's
 * row lists it, and a car without a row gets an empty optional instead of a refusal.
 */
#include "game/car/lona_permitida.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/game/car/lona_casos.hpp"

namespace game {
namespace {

TEST(LonaPermitidaTest, EachRowAllowsItsModelsOnly) {
  for (const test::LinhaLona& linha : test::TabelaLona()) {
    for (int modelo = -1; modelo <= 20; ++modelo) {
      SCOPED_TRACE("car " + std::to_string(linha.idCarro) + " model " + std::to_string(modelo));
      const bool permitido = std::find(linha.modelos.begin(), linha.modelos.end(), modelo) != linha.modelos.end();
      // The expected value is a filled optional, so an empty answer fails too where the model is
      // not allowed.
      EXPECT_EQ(LonaPermitida(linha.idCarro, modelo), std::optional<bool>(permitido));
    }
  }
}

TEST(LonaPermitidaTest, CarsWithoutARowHaveNoAnswer) {
  for (int idCarro : test::CarrosSemLinhaLona()) {
    SCOPED_TRACE(idCarro);
    EXPECT_EQ(LonaPermitida(idCarro, 0), std::nullopt);
    EXPECT_EQ(LonaPermitida(idCarro, 1), std::nullopt);
  }
}

}  // namespace
}  // namespace game
