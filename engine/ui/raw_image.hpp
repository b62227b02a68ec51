#pragma once
// A texture drawn on a canvas as it is (no sprite), through a uv window.

#include "engine/core/object.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/graphic.hpp"

namespace engine {

class RawImage final : public Graphic {
 public:
  Ref<Texture> texture;
  Rect uvRect{0, 0, 1, 1};  // fractions of the texture
};

}  // namespace engine
