#pragma once
// The scene's holder of the sound-system textures (box, horn and tweeter colours; speaker cones)
// that the car and the trailer dress their speaker boxes with.

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

// A new scene object "TexturasSom" carrying game::TexturasSom, in the scene being built (else the
// active one). The textures are world assets shared by every holder the world builds.
engine::GameObject* BuildTexturasSom(engine::World& world);

}  // namespace content
