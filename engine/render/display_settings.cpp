#include "engine/render/display_settings.hpp"

#include <string>

#include "engine/log/log.hpp"

namespace engine {

void QualitySettings::SetQualityLevel(int level) {
  if (level < 0 || level >= static_cast<int>(kNames.size())) {
    Log::Warning("QualitySettings: no quality level " + std::to_string(level));
    return;
  }
  World::Current().GetSystem<DisplayState>().qualityLevel = level;
}

void Screen::SetResolution(int width, int height, bool fullScreen) {
  if (width <= 0 || height <= 0) {
    Log::Warning("Screen: no resolution " + std::to_string(width) + " x " + std::to_string(height));
    return;
  }
  DisplayState& s = World::Current().GetSystem<DisplayState>();
  s.width = width;
  s.height = height;
  s.fullScreen = fullScreen;
}

}  // namespace engine
