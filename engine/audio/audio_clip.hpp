#pragma once
// A sound an audio source plays. Clips are assets: the world keeps them, everything else refers
// to them through Ref<AudioClip>. (The samples come with the mixer.)

#include <string>
#include <utility>

#include "engine/core/object.hpp"

namespace engine {

class AudioClip final : public Object {
 public:
  AudioClip() = default;
  explicit AudioClip(std::string clipName) { name = std::move(clipName); }
};

}  // namespace engine
