#pragma once
// The full map of the play scene as `map FILE` draws it: the scene's ground, walls, obstacles,
// zones and roads, the route to the navigation target, and the car and the character with their
// headings. The cursor is the scene's map cursor where it has one; else it sits on the car while
// there is one, else on the character.

#include "platform/navigation/map_picture.hpp"

namespace engine {
class World;
}

namespace app {

platform::MapPicture GameMapPicture(engine::World& world);

}  // namespace app
