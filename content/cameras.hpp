#pragma once
// The play map's extra cameras and the photo mode: the cinematic rig in front of the player's car,
// the two camera mounts, and the photo buttons and logos of the in-car and on-foot HUDs.

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {
class GameController;
}  // namespace game

namespace content {

// Builds them into the scene being built, after the HUD and the GPS screen.
// `canvasGeral` and `canvasLocaisMapa` are the GPS screen's two groups.
void MontarCameras(engine::World& world, game::GameController& hub, engine::GameObject* canvasGeral,
                   engine::GameObject* canvasLocaisMapa);

}  // namespace content
