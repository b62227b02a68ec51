#pragma once
// The running application as the game sees it: its version text and a way to ask it to quit.
// Per world, like everything else: the program reads the quit request after each frame.

#include <string>

#include "engine/core/world.hpp"

namespace engine {

class ApplicationState final : public WorldSystem {
 public:
  explicit ApplicationState(World&) {}

  std::string version;  // the program sets it
  bool quitRequested = false;
};

class Application {
 public:
  static ApplicationState& State() { return World::Current().GetSystem<ApplicationState>(); }
  static const std::string& Version() { return State().version; }
  // The program ends after the frame it was asked in; a test's world just keeps the flag.
  static void Quit() { State().quitRequested = true; }
  static bool QuitRequested() { return State().quitRequested; }
};

}  // namespace engine
