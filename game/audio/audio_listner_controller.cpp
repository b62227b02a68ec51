#include "game/audio/audio_listner_controller.hpp"

#include "engine/core/world.hpp"

namespace game {

// Out of line so that the class's vtable lives in this file.
AudioListnerController::~AudioListnerController() = default;

AudioListnerController* AudioListnerController::Instance() {
  return engine::CachedObjectOfType<AudioListnerController>();
}

}  // namespace game
