/*
 * Each frame the rig turns part of the way towards the vehicle's heading plus half a turn, and is
 * then placed from the rotation just reached, so its distance stays fixed while its turn lags. The
 * camera mounts are separate from this: their routine spans two physics steps and changes nothing
 * but the body's interpolation mode.
 */
#include "game/play/vexo_cinematic_camera.hpp"

#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/rigidbody.hpp"
#include "platform/vehicle/car_controller.hpp"
#include "platform/vehicle/vehicle_scene_manager.hpp"

namespace game {
namespace {

constexpr float kDistancia = 10.0f;  // metres from the aim point back along the rig's forward
constexpr float kRapidezGiro = 3.0f;  // share of the turn left made up per second

void Interpolacao(engine::Component& mount, engine::RigidbodyInterpolation modo) {
  // Looked up again at each step: the body may have gone meanwhile.
  if (auto* corpo = mount.gameObject().GetComponent<engine::Rigidbody>()) corpo->interpolation = modo;
}

}  // namespace

void Vexo_CinematicCamera::Start() {
  // A pivot given by the scene is kept, with its own placement.
  if (pivot.Get()) return;
  engine::GameObject* novo = engine::World::Current().CreateGameObject("Pivot", &transform());
  novo->transform().localPosition = engine::Vector3::Zero();
  novo->transform().localRotation = engine::Quaternion::Identity();
  pivot = novo;
}

void Vexo_CinematicCamera::Update() {
  const platform::CarController* veiculo = platform::VehicleSceneManager::ActivePlayerVehicle();
  // Without a vehicle the rig stays where it last was.
  if (!veiculo) return;
  const engine::Transform& alvo = veiculo->transform();
  engine::Transform& rig = transform();
  const engine::Vector3 angulos = rig.EulerAngles();
  // Only the yaw comes from the vehicle; pitch and roll stay the rig's own, so a slope does not
  // tilt it. A vehicle heading of 90 gives 270.
  const engine::Quaternion destino = engine::Quaternion::Euler(angulos.x, alvo.EulerAngles().y + 180.0f, angulos.z);
  // A frame of 0.02 s makes up 0.06 of the angle left.
  rig.SetRotation(engine::Quaternion::Slerp(rig.Rotation(), destino, engine::Time::DeltaTime() * kRapidezGiro));
  cameraTargetPosition = alvo.Position() + engine::Vector3(0, alturaCam, 0);
  // Needs the rotation set above. With the aim point at (0, 1, 0) and the rig facing (0, 0, -1),
  // the rig lands at (0, 1, 10).
  cameraTargetPosition -= (rig.Rotation() * engine::Vector3::Forward()) * kDistancia;
  rig.SetPosition(cameraTargetPosition);
}

engine::Routine MontagemCamera::FixShakeRoutine() {
  co_await engine::WaitForFixedUpdate();
  Interpolacao(*this, engine::RigidbodyInterpolation::None);
  // Without this second wait, no physics step would run with interpolation off.
  co_await engine::WaitForFixedUpdate();
  Interpolacao(*this, engine::RigidbodyInterpolation::Interpolate);
}

void MontagemCamera::FixShake() {
  if (gameObject().GetComponent<engine::Rigidbody>()) StartRoutine(FixShakeRoutine());
}

}  // namespace game
