/*
 * Keeps named floats in a vector that Expose alone extends; setting and reading search it by name.
 * Because Expose refuses duplicates, the first match is the only one.
 */
#include "engine/audio/audio_mixer.hpp"

#include "engine/log/log.hpp"

namespace engine {

void AudioMixer::Expose(std::string parameterName, float initial) {
  for (const auto& [n, v] : parameters_)
    if (n == parameterName) {
      Log::Error("AudioMixer '" + name + "': parameter '" + parameterName + "' is already exposed");
      return;
    }
  parameters_.emplace_back(std::move(parameterName), initial);
}

bool AudioMixer::SetFloat(std::string_view parameterName, float value) {
  for (auto& [n, v] : parameters_)
    if (n == parameterName) {
      v = value;
      return true;
    }
  return false;
}

// When the name is not exposed, `out` is left untouched, so a default the caller put there
// survives.
bool AudioMixer::GetFloat(std::string_view parameterName, float& out) const {
  for (const auto& [n, v] : parameters_)
    if (n == parameterName) {
      out = v;
      return true;
    }
  return false;
}

std::vector<std::string> AudioMixer::Exposed() const {
  std::vector<std::string> out;
  out.reserve(parameters_.size());
  for (const auto& [n, v] : parameters_) out.push_back(n);
  return out;
}

}  // namespace engine
