#pragma once
// A picture an Image shows: a named area of a texture. Sprites are assets of the world
// (World::CreateAsset<Sprite>); widgets refer to them through Ref<Sprite>.

#include <string>
#include <utility>

#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/render/texture.hpp"

namespace engine {

class Sprite final : public Object {
 public:
  Sprite() = default;
  Sprite(std::string spriteName, Ref<Texture> spriteTexture) : texture(std::move(spriteTexture)) {
    name = std::move(spriteName);
    if (Texture* t = texture.Get()) rect = {0, 0, static_cast<float>(t->width), static_cast<float>(t->height)};
  }

  Ref<Texture> texture;
  Rect rect;  // texture pixels; the whole texture when made from one
};

}  // namespace engine
