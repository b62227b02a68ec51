#pragma once
// Everything an editor would hold for the game, registered on a world: templates and scenes.

namespace engine {
class World;
}  // namespace engine

namespace content {

// The car templates and the scenes, by name.
void RegisterAll(engine::World& world);

}  // namespace content
