#include "engine/render/camera.hpp"

#include "engine/core/world.hpp"

namespace engine {

// Out of line so that the class's vtable lives in this file.
Camera::~Camera() = default;

Camera* Camera::Main() {
  World* world = World::CurrentOrNull();
  if (!world) return nullptr;
  Camera* found = nullptr;
  world->ForEachActiveObject([&](GameObject& go) {
    if (!go.CompareTag("MainCamera")) return true;
    for (Camera* camera : go.GetComponents<Camera>())
      if (camera->Enabled()) {
        found = camera;
        return false;
      }
    return true;
  });
  return found;
}

}  // namespace engine
