#include "platform/shadow/blob_shadow.hpp"

namespace platform {

// Out of line so that the classes' vtables live in this file.
BlobShadowProjector::~BlobShadowProjector() = default;
ShadowTextureRenderer::~ShadowTextureRenderer() = default;

}  // namespace platform
