#pragma once
// An image a material or a widget shows. Textures are kept by a registry or a scene-level holder;
// everything else refers to them through Ref<Texture>.

#include <string>
#include <utility>

#include "engine/core/object.hpp"

namespace engine {

class Texture final : public Object {
 public:
  Texture() = default;
  Texture(std::string textureName, int textureWidth, int textureHeight) : width(textureWidth), height(textureHeight) {
    name = std::move(textureName);
  }

  int width = 0;   // pixels
  int height = 0;  // pixels
};

}  // namespace engine
