#pragma once
// The device's package manager as the links see it: the names of the apps installed. A desktop
// has none of the phone apps the links name, so the list starts empty; a test may fill it.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/world.hpp"

namespace platform::os {

class InstalledPackages final : public engine::WorldSystem {
 public:
  explicit InstalledPackages(engine::World&) {}
  static InstalledPackages& Current() { return engine::World::Current().GetSystem<InstalledPackages>(); }

  std::vector<std::string> packages;

  // Whether a package of exactly this name is installed.
  bool IsInstalled(std::string_view package) const {
    for (const std::string& p : packages)
      if (p == package) return true;
    return false;
  }
};

}  // namespace platform::os
