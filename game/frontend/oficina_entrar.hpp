#pragma once
// OficinaEntrar: the garage zone's trigger that shows the garage panel while the car's body is
// inside, and hides it when the body leaves.

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"

namespace game {

// On the garage's trigger collider. Only colliders tagged "ColisorCarro" count.
class OficinaEntrar final : public engine::Component {
 public:
  ~OficinaEntrar() override;

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  engine::Ref<engine::GameObject> painelOficina;  // the garage panel
};

}  // namespace game
