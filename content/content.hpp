#pragma once
// Everything an editor would hold for the game, registered on a world: templates and scenes.

namespace engine {
class World;
}  // namespace engine

namespace content {

// The car and character templates and the scenes (the menu, the play map and the test scenes), by
// name.
void RegisterAll(engine::World& world);

}  // namespace content
