#pragma once
// The play scene's screens: the opening fade, the on-foot HUD with its touch pad, the in-car HUD
// and the clothes shop, every control bound to what it calls.

namespace engine {
class World;
}  // namespace engine

namespace game {
class GameController;
}  // namespace game

namespace content {

// Builds the screens in the scene being built and sets the hub's references to them. Every panel is
// a direct child of a top-level canvas.
void MontarHudJogo(engine::World& world, game::GameController& hub);

}  // namespace content
