#pragma once
// The colour-grading package's per-camera effect: a colour lookup table blended over the camera's
// picture by `intensity`. No table, or an intensity of 0, leaves the picture as it is.

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/render/texture.hpp"

namespace platform {

class ColorGradingEffect : public engine::Component {
 public:
  engine::Ref<engine::Texture> lookupTexture;
  float intensity = 1.0f;  // 0 to 1; outside that it is read clamped

  // Whether a renderer would change the picture at all.
  bool Grades() const;
  float AppliedIntensity() const;
  // The table's name, or "none" when the picture is left as it is.
  std::string Describe() const;
};

}  // namespace platform
