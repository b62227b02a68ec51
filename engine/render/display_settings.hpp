#pragma once
// What the screen would be drawn with: the graphics quality level and the screen resolution.
// Nothing is drawn, so both are only held, per world, for the game to set and the program to
// show; the play camera's far clip is the game's own business.

#include <array>
#include <string_view>

#include "engine/core/world.hpp"

namespace engine {

class DisplayState final : public WorldSystem {
 public:
  explicit DisplayState(World&) {}

  int qualityLevel = 2;
  int width = 1280;
  int height = 720;
  bool fullScreen = true;
};

class QualitySettings {
 public:
  // The project's levels, lowest first.
  static constexpr std::array<std::string_view, 4> kNames = {"Low", "Medium", "High", "Ultra"};

  static int GetQualityLevel() { return World::Current().GetSystem<DisplayState>().qualityLevel; }
  // A level outside the list is refused with a warning; the level in use stays.
  static void SetQualityLevel(int level);
};

class Screen {
 public:
  static int Width() { return World::Current().GetSystem<DisplayState>().width; }
  static int Height() { return World::Current().GetSystem<DisplayState>().height; }
  static bool FullScreen() { return World::Current().GetSystem<DisplayState>().fullScreen; }
  // A size of zero or less either way is refused with a warning.
  static void SetResolution(int width, int height, bool fullScreen);
};

}  // namespace engine
