/*
 * Changes a colour list and tells its listeners, and looks lists up by id in the running world's
 * registry.
 */
#include "game/frontend/preset_list.hpp"

namespace game {

void PresetList::SetColors(const std::vector<engine::Color>& colores) {
  colors = colores;
  onColorsChanged.Invoke(colors);
}

void PresetList::AddColor(const engine::Color& color) {
  // Appended at the end with no check for duplicates, so adding the same colour twice lists it
  // twice.
  colors.push_back(color);
  onColorsChanged.Invoke(colors);
}

PresetList* PresetListRegistry::Get(std::string_view id) {
  engine::World* world = engine::World::CurrentOrNull();
  if (!world) return nullptr;
  auto& lists = world->GetSystem<PresetListRegistry>().lists;
  auto it = lists.find(id);
  // The map owns each list through a unique_ptr, so pointers already handed out stay valid as more
  // lists are added.
  if (it == lists.end()) it = lists.emplace(std::string(id), std::make_unique<PresetList>(std::string(id))).first;
  return it->second.get();
}

PresetList* PresetListRegistry::Find(std::string_view id) {
  engine::World* world = engine::World::CurrentOrNull();
  if (!world) return nullptr;
  auto& lists = world->GetSystem<PresetListRegistry>().lists;
  const auto it = lists.find(id);
  return it == lists.end() ? nullptr : it->second.get();
}

}  // namespace game
