#pragma once
// A static road, flat or tilted about the x axis (nose up for a positive slope, the car facing
// +z), and a small car on it: a box body and four wheels hanging from it, fuelled, its engine
// running.

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "platform/vehicle/car_controller.hpp"
#include "platform/vehicle/wheel_collider.hpp"

namespace platform {

inline constexpr float kStep = 0.02f;

inline CarController* MakeCar(engine::World& w, float slopeDegrees = 0) {
  // The road's top passes through the origin whatever its tilt.
  const engine::Quaternion tilt = engine::Quaternion::AngleAxis(-slopeDegrees, engine::Vector3::Right());
  engine::GameObject* ground = w.CreateGameObject("Road");
  ground->transform().SetRotation(tilt);
  auto* road = ground->AddComponent<engine::BoxCollider>();
  road->size = {400, 1, 4000};
  road->center = {0, -0.5f, 0};

  engine::GameObject* go = w.CreateGameObject("Car");
  go->transform().SetPositionAndRotation(tilt * engine::Vector3(0, 0.7f, 0), tilt);
  go->AddComponent<engine::BoxCollider>()->size = {1.7f, 0.6f, 4.0f};
  auto* c = go->AddComponent<CarController>();
  const engine::Vector3 at[] = {{-0.8f, -0.2f, 1.3f}, {0.8f, -0.2f, 1.3f}, {-0.8f, -0.2f, -1.3f}, {0.8f, -0.2f, -1.3f}};
  engine::Ref<WheelCollider>* slots[] = {&c->frontLeftWheelCollider, &c->frontRightWheelCollider,
                                         &c->rearLeftWheelCollider, &c->rearRightWheelCollider};
  for (int i = 0; i < 4; ++i) {
    engine::GameObject* wheel = w.CreateGameObject("Wheel");
    wheel->transform().SetParent(&go->transform(), false);
    wheel->transform().localPosition = at[i];
    *slots[i] = engine::Ref<WheelCollider>(wheel->AddComponent<WheelCollider>());
  }
  c->EnsureBody();
  c->fuelTankCapacity = 60;
  c->fuelTank = 60;
  c->StartEngine();
  return c;
}

}  // namespace platform
