#pragma once
// The car cameras' small components. Vexo_CinematicCamera sets a rig in front of the player's
// vehicle, looking back at it from 10 m, turning with a lag and following without one. Cam1 and
// Cam2 are two camera mounts whose FixShake switches their body's interpolation off for one physics
// step and on again, which clears the jitter a mount shows after being moved by code.

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/core/routine.hpp"

namespace game {

class Vexo_CinematicCamera final : public engine::Component {
 public:
  // Made at start, under the rig, when the scene leaves it empty.
  engine::Ref<engine::GameObject> pivot;
  float targetFOV = 60.0f;  // kept for the scene; the rig never reads it
  float alturaCam = 1.0f;   // metres above the vehicle's origin the rig aims at

  void Start() override;
  // Only while the vehicle package has an active player vehicle.
  void Update() override;

  const engine::Vector3& CameraTargetPosition() const { return cameraTargetPosition; }

 private:
  engine::Vector3 cameraTargetPosition;
};

// What the two mounts share: FixShake. Starting it again while one runs starts a second one; a
// mount without a body does nothing.
class MontagemCamera : public engine::Component {
 public:
  void FixShake();

 private:
  engine::Routine FixShakeRoutine();
};

class Cam1 final : public MontagemCamera {};

class Cam2 final : public MontagemCamera {};

}  // namespace game
