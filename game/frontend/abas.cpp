#include "game/frontend/abas.hpp"

namespace game {

// Out of line so that the class's vtable lives in this file.
Abas::~Abas() = default;

void Abas::Mostrar(int aba) {
  if (aba < 0 || static_cast<std::size_t>(aba) >= abas.size()) return;
  for (const engine::Ref<engine::GameObject>& go : fecharAoTrocar)
    if (go) go->SetActive(false);
  // Every other tab hides first, so an object listed in two tabs stays shown with the chosen one.
  for (std::size_t i = 0; i < abas.size(); ++i)
    if (i != static_cast<std::size_t>(aba))
      for (const engine::Ref<engine::GameObject>& go : abas[i])
        if (go) go->SetActive(false);
  for (const engine::Ref<engine::GameObject>& go : abas[static_cast<std::size_t>(aba)])
    if (go) go->SetActive(true);
  atual_ = aba;
}

}  // namespace game
