#pragma once
// The picker's preset colours. A PresetList is one named list; every ColorPresets control with the
// same id shares it through the world's PresetListRegistry, so a colour added on one panel shows on
// the others. The lists live as long as the world and are never stored.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/ui_event.hpp"

namespace game {

class PresetList {
 public:
  explicit PresetList(std::string id, std::vector<engine::Color> colores = {})
      : listId(std::move(id)), colors(std::move(colores)) {}
  PresetList(const PresetList&) = delete;
  PresetList& operator=(const PresetList&) = delete;

  // Both raise onColorsChanged with the list afterwards.
  void SetColors(const std::vector<engine::Color>& colores);
  void AddColor(const engine::Color& color);

  const std::string listId;
  std::vector<engine::Color> colors;
  engine::UiEvent<const std::vector<engine::Color>&> onColorsChanged;
};

// One per world rather than one per process, so that two worlds (two tests) never share presets.
class PresetListRegistry final : public engine::WorldSystem {
 public:
  explicit PresetListRegistry(engine::World&) {}

  // The running world's list under this id, made empty and registered when there is none. Null
  // with no world running. Valid while the world lives.
  static PresetList* Get(std::string_view id);
  // The running world's list under this id, or null; makes nothing.
  static PresetList* Find(std::string_view id);

 private:
  std::map<std::string, std::unique_ptr<PresetList>, std::less<>> lists;
};

}  // namespace game
