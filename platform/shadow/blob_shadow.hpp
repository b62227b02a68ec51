#pragma once
// The shadow package's two parts of a blob shadow under a car or a character: the projector
// that casts it and the renderer of its texture. The game only switches them on and off
// (Component::SetEnabled); the drawing is not modelled.

#include "engine/core/component.hpp"

namespace platform {

class BlobShadowProjector final : public engine::Component {
 public:
  ~BlobShadowProjector() override;
};

class ShadowTextureRenderer final : public engine::Component {
 public:
  ~ShadowTextureRenderer() override;
};

}  // namespace platform
