#pragma once
// Abas: a row of tabs over one panel, each showing its own group of controls and hiding the
// others', so that controls sharing the same free part of the screen never lie over each other.

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"

namespace game {

class Abas final : public engine::Component {
 public:
  ~Abas() override;

  // Shows tab `aba`'s objects and hides every other tab's, and the objects that any switch closes
  // (panels a tab's buttons open). An index outside the tabs changes nothing.
  void Mostrar(int aba);
  int Atual() const { return atual_; }

  std::vector<std::vector<engine::Ref<engine::GameObject>>> abas;
  std::vector<engine::Ref<engine::GameObject>> fecharAoTrocar;

 private:
  int atual_ = -1;
};

}  // namespace game
