/*
 * Joins the current world's audio system when enabled and leaves that same system when disabled,
 * through the pointer kept from joining.
 */
#include "engine/audio/audio_listener.hpp"

#include "engine/audio/audio_system.hpp"
#include "engine/core/world.hpp"

namespace engine {

AudioListener::~AudioListener() = default;

void AudioListener::OnEnable() {
  if (!system_) system_ = &World::Current().GetSystem<AudioSystem>();
  system_->AddListener(*this);
}

void AudioListener::OnDisable() {
  if (system_) system_->RemoveListener(*this);
}

}  // namespace engine
