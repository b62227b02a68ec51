#pragma once
// A camera's state as a renderer would read it; Main() is the one the game looks through.

#include "engine/core/component.hpp"

namespace engine {

class Camera final : public Component {
 public:
  ~Camera() override;

  // The first enabled camera on an active object tagged "MainCamera", in the order of
  // FindObjectsOfType; null when there is none. Valid for the length of the call.
  static Camera* Main();

  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  float aspect = 16.0f / 9.0f;  // width / height
};

}  // namespace engine
