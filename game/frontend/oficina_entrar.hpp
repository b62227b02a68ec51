#pragma once
// OficinaEntrar: the garage zone's trigger that shows the garage panel while the car's body is
// inside with the player seated, and hides it when the body leaves or the player gets out.

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"

namespace game {

// On the garage's trigger collider. Only colliders tagged "ColisorCarro" count.
class OficinaEntrar final : public engine::Component {
 public:
  ~OficinaEntrar() override;

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  // A player who gets out inside the zone has no panel (and no roar test running in a car nobody
  // sits in); getting back in inside the zone brings the panel back.
  void Update() override;

  engine::Ref<engine::GameObject> painelOficina;  // the garage panel

 private:
  bool carroNaZona = false;
};

}  // namespace game
