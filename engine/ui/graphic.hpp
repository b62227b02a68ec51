#pragma once
// Base of what a canvas draws (images, raw images, texts): a colour that tints it.

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace engine {

class Graphic : public Component {
 public:
  Color color = Color::White();
  // Whether a pointer over it can hit it (kept for the game's code; nothing is cast here).
  bool raycastTarget = true;
};

}  // namespace engine
