#pragma once
// A lens flare's state as a renderer would draw it: how bright and in what colour.

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace engine {

class LensFlare final : public Component {
 public:
  float brightness = 1.0f;
  Color color = Color::White();
};

}  // namespace engine
