#include "game/frontend/oficina_entrar.hpp"

#include "engine/physics/collider.hpp"

namespace game {
namespace {

void Painel(const engine::Collider& other, const engine::Ref<engine::GameObject>& painel, bool mostrar) {
  if (other.gameObject().tag != "ColisorCarro") return;
  if (engine::GameObject* p = painel.Get()) p->SetActive(mostrar);
}

}  // namespace

// Out of line so that the class's vtable lives in this file.
OficinaEntrar::~OficinaEntrar() = default;

void OficinaEntrar::OnTriggerEnter(engine::Collider& other) { Painel(other, painelOficina, true); }
void OficinaEntrar::OnTriggerExit(engine::Collider& other) { Painel(other, painelOficina, false); }

}  // namespace game
