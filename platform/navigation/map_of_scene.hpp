#pragma once
// What the full map shows of the loaded scenes, read from their colliders and the road-navigation
// objects: the records map_picture.hpp draws. The car, the character and the cursor belong to the
// game; the caller adds them.

#include <vector>

#include "platform/navigation/map_picture.hpp"

namespace engine {
class World;
class GameObject;
}

namespace platform {

// The ground is the widest static solid collider; edges are the static solids that run along most
// of one of its sides at its border; every other static solid is a named obstacle, and every static
// trigger a zone. Colliders on a Rigidbody (cars, their door zones) move and are left out, as are
// character controllers and everything under the objects of `leaveOut` (the caller's markers). The
// roads come from the first RoadNetwork, the route and its target from the first navigating
// RoadNavigator.
MapPicture MapOfScene(const engine::World& world, const std::vector<const engine::GameObject*>& leaveOut = {});

}  // namespace platform
