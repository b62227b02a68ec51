#pragma once
// The vehicle-physics package's controller of one drivable car, as far as the game uses it:
// the control flag, the four wheels, the drive type, the head lights, the speed and the fuel
// tank, and the driving itself: a Rigidbody on the car's object carried by the four raycast
// wheels, an engine with an automatic or a manual gearbox (gearbox.cpp), throttle, brake and
// reverse from the "Vertical" axis and steering from "Horizontal", each with what the touch panel
// holds added. An enabled
// controller is in the VehicleSceneManager's list of vehicles.
//
// Driven as an arcade car: let go, rolling resistance and engine braking slow it to rest; the
// pedal against the gear brakes it to rest and holds it there, and selects the other gear only
// once the car has stood still under it for reverseDelay, or at a fresh press while it stands.
// A car standing still is held in place (by the brake, or by rolling resistance alone) and reads
// a speed of exactly 0. A car nobody drives stands on its parking brake.

#include <array>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/light.hpp"
#include "platform/vehicle/wheel_collider.hpp"

namespace platform {

class CarController : public engine::Component {
 public:
  // The driven wheels.
  enum class WheelType { FWD = 0, RWD = 1, AWD = 2, BIASED = 3 };
  // How the package voices its own engine: the stored numbers are these values.
  enum class AudioType { OneSource = 0, TwoSource = 1, ThreeSource = 2, Off = 3 };

  ~CarController() override;

  // False: the car ignores driving input (the driver is not seated yet).
  bool canControl = true;

  engine::Ref<WheelCollider> frontLeftWheelCollider;
  engine::Ref<WheelCollider> frontRightWheelCollider;
  engine::Ref<WheelCollider> rearLeftWheelCollider;
  engine::Ref<WheelCollider> rearRightWheelCollider;

  // The misspelling is the package's own name for the field.
  WheelType wheelTypeChoise = WheelType::RWD;

  std::vector<engine::Ref<engine::Light>> headLights;
  engine::Color headlightsColor = engine::Color::White();
  // The low beams: the head lights shine exactly while it is set (followed at every fixed step).
  bool lowBeamHeadLightsOn = false;
  // A stopped engine starts again at a press of the gas in the gear's direction (with fuel in the
  // tank and a driver at the wheel), so a car whose engine was switched off can still be driven
  // away. With the engine stopped the pedal against the gear brakes, as it always does.
  bool autoStartEngine = false;

  // What the package reports of the car's motion and tank.
  float speed = 0.0f;             // km/h, never negative (reversing reads its speed too); 0 held at rest
  float fuelTank = 0.0f;          // litres in the tank; empty, the engine gives no drive
  float fuelTankCapacity = 0.0f;  // litres the tank holds
  bool engineRunning = false;
  int direction = 1;              // 1 in a forward gear, -1 in reverse
  int currentGear = 0;            // index into gearRatios (forward gears)
  // Manual gearbox only: out of gear, the engine revs free under the throttle and drives nothing.
  bool neutralGear = false;
  float engineRPM = 0.0f;
  float throttleInput = 0.0f;     // the throttle of the last fixed step, 0..1, in either direction

  // Tuning. Read at every fixed step; the body's mass and centre of mass when it is made.
  float mass = 1200.0f;                              // kg
  engine::Vector3 centerOfMass{0.0f, -0.35f, 0.0f};  // local, kept low so the car does not roll over
  float maxEngineTorque = 220.0f;                    // N*m at the crank
  float minEngineRPM = 800.0f;
  float maxEngineRPM = 7000.0f;  // the limiter: no torque above it
  std::array<float, 6> gearRatios{3.2f, 2.1f, 1.5f, 1.15f, 0.92f, 0.75f};
  float reverseRatio = 3.0f;
  float finalDrive = 3.7f;
  float drivetrainEfficiency = 0.85f;
  float gearShiftUpRPM = 6300.0f;
  float gearShiftDownRPM = 3000.0f;
  float brakeTorque = 1500.0f;      // N*m per wheel at a full brake
  float maxSteerAngle = 35.0f;      // degrees, front wheels
  float fuelConsumption = 0.01f;    // litres per second at full throttle
  float biasedFrontShare = 0.4f;    // share of the drive on the front axle for BIASED
  float airDragCoefficient = 0.4f;  // N per (m/s)^2
  float rollingResistance = 0.015f;  // share of each wheel's load that holds back its rolling
  float engineBrakeTorque = 20.0f;   // N*m at the crank against the wheels, throttle off in gear
  float maxReverseSpeed = 25.0f;     // km/h backing up at full throttle
  float reverseDelay = 0.5f;         // s standing still under the pedal against the gear before it changes
  // Anti-roll bars, N for a whole suspension travel of difference between the two wheels of an
  // axle; each side is pushed against its lean by its share. A trailer the car tows takes the
  // rear value for its own bar.
  float antiRollFrontHorizontal = 5000.0f;
  float antiRollRearHorizontal = 5000.0f;

  // The package's own engine sound: its mode and the takes its sources under "All Audio Sources"
  // play. The stand-in mixes none of it itself; a game with an engine synthesiser of its own
  // clears them so that they are never heard.
  AudioType audioType = AudioType::ThreeSource;
  engine::Ref<engine::AudioClip> engineClipHigh;
  engine::Ref<engine::AudioClip> engineClipIdle;
  engine::Ref<engine::AudioClip> engineClipHighOff;

  void StartEngine();
  void KillEngine();

  // The manual gearbox's buttons (VehicleSettings::useAutomaticGear off): up from neutral into
  // first and on to the top gear, down to neutral below first. The automatic gearbox ignores them.
  void GearShiftUp();
  void GearShiftDown();

  // Joins the vehicle list when enabled, leaves it when disabled (destruction disables first).
  void OnEnable() override;
  void OnDisable() override;
  // The body the wheels carry: the Rigidbody on this object, made with mass and centerOfMass when
  // there is none. Not made on its own, so a car placed as scenery stays where it was put.
  engine::Rigidbody* EnsureBody();
  void FixedUpdate() override;

 private:
  // The wheels' contact with the ground over the last step.
  struct Contact {
    int wheels = 0;          // grounded
    float grip = 0;          // N, summed friction x load
    engine::Vector3 normal;  // mean ground normal; zero when no wheel is grounded
  };
  Contact GroundContact() const;
  // Reads the pedal; what it asks of the gear, throttle and brake.
  void Pedal(float vertical, bool still, float& throttle, float& brake);
  // At a crawl with the throttle off: stops the car within what the wheels' brakes hold, and takes
  // their place; true when the car is still at the end of the step.
  bool HoldAtRest(engine::Rigidbody& body, const Contact& contact);
  void Drive(float throttle, float brake, float steer, bool engineBrake);
  // The automatic gearbox's choice of forward gear for the driven wheels' rpm (gearbox.cpp).
  void AutomaticShift(float wheelRpm);
  // The engine's rpm out of gear, rising and falling with the throttle (gearbox.cpp).
  float FreeRevs(float throttle) const;
  // The rear tyres' own friction, taken at their first step: the driving behaviour scales it.
  std::array<float, 2> rearFriction_{-1.0f, -1.0f};

  // What Drive set the grounded wheels' brakes to hold in this step (N at the tyres): all of it,
  // and the part that holds a standing car (the brake and rolling resistance, not the engine).
  float brakeForce_ = 0.0f;
  float standingBrakeForce_ = 0.0f;
  bool opposing_ = false;       // the pedal against the gear was held at the last step
  bool opposedStill_ = false;   // ... and the car stood still when that press began
  float stillOpposed_ = 0.0f;   // s the car has stood still under that pedal
};

}  // namespace platform
