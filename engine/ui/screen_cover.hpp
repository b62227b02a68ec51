#pragma once
// Something outside the game over the whole screen (a full-screen ad): while it is up, no press
// reaches the game. One per world; whoever puts it up takes it down.

#include <string>
#include <utility>

#include "engine/core/world.hpp"

namespace engine {

class ScreenCover final : public WorldSystem {
 public:
  explicit ScreenCover(World&) {}

  static ScreenCover& Current() { return World::Current().GetSystem<ScreenCover>(); }

  // `what` says what covers the screen in a person's words ("a rewarded video").
  void Raise(std::string what) { what_ = std::move(what); }
  void Lower() { what_.clear(); }
  bool IsUp() const { return !what_.empty(); }
  const std::string& What() const { return what_; }

 private:
  std::string what_;
};

}  // namespace engine
