#pragma once
// The menu scene, where the game starts: the showroom with its six categories of cars, the skin,
// unlock, select and play buttons, and the loading screen that opens the play map.

#include <string_view>

namespace engine {
class Scene;
}  // namespace engine

namespace content {

inline constexpr std::string_view kMenu = "Menu";

// The store, the music mixer's controller and the sound-system textures (the showroom cars need
// them), the ad wrapper's starter, the camera, the six category containers "suv", "premium",
// "sedan", "pickup", "hatch", "van" with their showroom cars, MenuController, LoadingBarScript
// aimed at the play map, and the menu's canvas: "PainelMenu" and the hidden "PainelLoading".
void BuildMenu(engine::Scene& scene);

}  // namespace content
