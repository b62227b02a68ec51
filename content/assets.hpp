#pragma once
// How content makes and names its world assets. An asset is made once per world: a builder that
// runs again (a second registration, a scene loaded twice) gets the one made the first time,
// with the values it has now.

#include <cstdio>
#include <string>
#include <string_view>
#include <utility>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/world.hpp"

namespace content {

// The world's asset of type T named `name`, or a new one made with T(name, args...).
template <class T, class... Args>
T* FindOrCreateAsset(engine::World& world, const std::string& name, Args&&... args) {
  if (T* found = world.FindAsset<T>(name)) return found;
  return world.CreateAsset<T>(name, std::forward<Args>(args)...);
}

// The world's clip `name` with generated samples (48 kHz). A clip of that name made earlier by name
// alone (a scene naming its sounds before they are made) gets the samples then.
template <class Samples>
engine::AudioClip* GeneratedClip(engine::World& world, const std::string& name, int channels, Samples&& samples) {
  engine::AudioClip* clip = FindOrCreateAsset<engine::AudioClip>(world, name);
  if (!clip->HasSamples()) clip->SetShared(samples(), channels, 48000);
  return clip;
}

// Numbered variants read like an editor's list: ("Aro", 3) -> "Aro03".
inline std::string Numerado(std::string_view base, int i) {
  char digitos[12];
  std::snprintf(digitos, sizeof digitos, "%02d", i);
  return std::string(base) + digitos;
}

}  // namespace content
