#pragma once
// The tarp rule's cases, kept in one place: which trunk sound-system models leave room for each car's
// tarp. The rule's own test reads every row; the car's tests (the car's flag and the hub's button)
// play a few cars through it and take each answer from here, so a change to the rule is one edit.

#include <algorithm>
#include <climits>
#include <optional>
#include <string>
#include <vector>

namespace game::test {

struct LinhaLona {
  int idCarro;
  std::vector<int> modelos;  // the models that leave room for the tarp
};

inline const std::vector<LinhaLona>& TabelaLona() {
  static const std::vector<LinhaLona> tabela = {
      {0, {0, 1, 11, 14, 15, 16}}, {2, {0, 9, 17, 18}},     {8, {0, 1, 2}},
      {10, {0, 1, 9, 10, 14, 17}}, {17, {0, 1, 8, 12, 15}}, {21, {0, 1, 15, 16, 17}},
      {23, {0, 1, 9, 11, 12, 13}}, {25, {0, 1, 12, 13}},
  };
  return tabela;
}

// Cars without a row: the rule has no answer for them.
inline const std::vector<int>& CarrosSemLinhaLona() {
  static const std::vector<int> carros = {1, 3, 5, 9, 24, 26, -1, INT_MAX};
  return carros;
}

// The rule's answer as the table gives it; empty for a car without a row.
inline std::optional<bool> LonaEsperada(int idCarro, int modelo) {
  for (const LinhaLona& linha : TabelaLona())
    if (linha.idCarro == idCarro) return std::ranges::find(linha.modelos, modelo) != linha.modelos.end();
  return std::nullopt;
}

// A car the car's tests build and the sound-system model they pick on it. Models stay within the
// three the test cars carry.
struct CasoLona {
  int idCarro;
  bool menu;  // a showroom car never checks its tarp
  int modelo;
};

inline const std::vector<CasoLona>& CasosLonaCarro() {
  static const std::vector<CasoLona> casos = {
      {8, false, 2}, {8, false, 3}, {8, false, 0}, {2, false, 1}, {5, false, 1}, {8, true, 3},
  };
  return casos;
}

// What the car makes of the rule: empty when it leaves the tarp as it is.
inline std::optional<bool> LonaNoCarro(const CasoLona& caso) {
  return caso.menu ? std::nullopt : LonaEsperada(caso.idCarro, caso.modelo);
}

inline std::string NomeCaso(const CasoLona& caso) {
  return "car " + std::to_string(caso.idCarro) + " model " + std::to_string(caso.modelo) +
         (caso.menu ? " (menu)" : "");
}

}  // namespace game::test
