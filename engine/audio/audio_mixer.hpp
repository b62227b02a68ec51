#pragma once
// The music's mixer asset: named float parameters it exposes to the game (a low-pass cutoff,
// a bass gain, a level...). Only exposed names can be set. It keeps the values; no sound passes
// through it.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/object.hpp"

namespace engine {

class AudioMixer final : public Object {
 public:
  AudioMixer() = default;
  explicit AudioMixer(std::string mixerName) { name = std::move(mixerName); }

  // Declares a parameter with its value. A name already exposed keeps its value (an error in
  // the log).
  void Expose(std::string parameterName, float initial);
  // False, and nothing changes, when the name is not exposed.
  bool SetFloat(std::string_view parameterName, float value);
  bool GetFloat(std::string_view parameterName, float& out) const;
  // In the order they were exposed.
  std::vector<std::string> Exposed() const;

 private:
  std::vector<std::pair<std::string, float>> parameters_;  // few: a linear search is enough
};

// One output bus of a mixer, which sources and engine sounds are routed to.
class AudioMixerGroup final : public Object {
 public:
  AudioMixerGroup() = default;
  AudioMixerGroup(std::string groupName, Ref<AudioMixer> owner) : audioMixer(std::move(owner)) {
    name = std::move(groupName);
  }

  Ref<AudioMixer> audioMixer;
};

}  // namespace engine
