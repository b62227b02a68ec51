#pragma once
// A light's state as a renderer would read it. Switched on and off with SetEnabled.

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace engine {

class Light final : public Component {
 public:
  Color color = Color::White();
  float intensity = 1.0f;
};

}  // namespace engine
