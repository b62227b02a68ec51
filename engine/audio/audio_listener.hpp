#pragma once
// The ears of the scene: the object whose place the engine sounds are heard from. State only;
// one a scene.

#include "engine/core/component.hpp"

namespace engine {

class AudioListener final : public Component {};

}  // namespace engine
