#pragma once
// StartSom: puts its object on the current car when it starts (a music player, say, so that the
// music is heard from the car): a child of the car's object at the car's own origin, keeping its
// world orientation.

#include "engine/core/component.hpp"

namespace game {

class StartSom final : public engine::Component {
 public:
  ~StartSom() override;

  // Without a current car the object stays where it is.
  void Start() override;
};

}  // namespace game
