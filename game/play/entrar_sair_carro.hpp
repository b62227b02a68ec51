#pragma once
// EntrarSairCarro: the trigger zone at a car's driver door. The player walking in makes this
// door's car the current one and puts the hand and foot targets on it; the enter button shows
// while the player stays in the zone.

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"

namespace game {

class Carro;

// On a trigger collider inside the car's object hierarchy; the Carro sits on that hierarchy's root.
class EntrarSairCarro final : public engine::Component {
 public:
  // Takes the enter button from the hub and finds its car.
  void Start() override;
  // Only colliders on objects tagged "Player" count. Leaving the zone keeps its car current.
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  engine::Ref<engine::GameObject> bntEntrar;  // filled at start
  engine::Ref<Carro> carroNovaInstancia;      // filled at start
};

}  // namespace game
