#pragma once
// Character: the walking player's capsule. Each frame it asks its Controller for input,
// accelerates towards a top speed along the wished direction, applies gravity and jumping, moves
// the capsule, turns the body and feeds the animator through CharacterAnimator.
// Speeds are in metres per second, rates in metres per second squared, angles in degrees.

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/message.hpp"
#include "engine/physics/character_controller.hpp"

namespace game::NaltoCharacter {

class CharacterAnimator;
class Controller;

struct MovementSettings {
  float Acceleration = 25.0f;   // while there is movement input
  float Decceleration = 25.0f;  // while there is none (the scene's spelling)
  float MaxHorizontalSpeed = 8.0f;
  float JumpSpeed = 10.0f;
  float JumpAbortSpeed = 10.0f;  // extra fall rate while rising with the jump released
};

struct GravitySettings {
  float Gravity = 20.0f;         // while airborne
  float GroundedGravity = 5.0f;  // a constant downward speed that keeps the capsule on the ground
  float MaxFallSpeed = 40.0f;
};

struct RotationSettings {
  float MinPitchAngle = -45.0f;
  float MaxPitchAngle = 75.0f;
  // Exactly one mode is on after a write through the properties; the scene may set both flags.
  bool _useControlRotation = false;
  bool _orientRotationToMovement = true;
  float MinRotationSpeed = 600.0f;   // turn rate at full speed, degrees per second
  float MaxRotationSpeed = 1200.0f;  // turn rate from rest, degrees per second

  bool UseControlRotation() const { return _useControlRotation; }
  void SetUseControlRotation(bool v) {
    _useControlRotation = v;
    _orientRotationToMovement = !v;
  }
  bool OrientRotationToMovement() const { return _orientRotationToMovement; }
  void SetOrientRotationToMovement(bool v) {
    _orientRotationToMovement = v;
    _useControlRotation = !v;
  }
};

// The object also carries the capsule controller, a Controller, a CharacterAnimator and the
// animator holding the three parameters; the hub switches this component off in the car and
// while dancing.
class Character final : public engine::Component {
 public:
  void Awake() override;
  // Allows dancing here and takes the dance button from the play scene's hub, when there is one.
  void Start() override;
  void Update() override;
  // Only a trigger whose object is named exactly "Pos_Player_Fora" forbids dancing.
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  // A zero input keeps the previous direction, so the character slows down along it.
  void SetMovementInput(const engine::Vector3& v);
  void SetJumpInput(bool jump) { _jumpInput = jump; }
  // x = pitch, y = yaw, in degrees.
  engine::Vector2 GetControlRotation() const { return _controlRotation; }
  // Both angles by the remainder of 360 that keeps their sign (300 stays 300, so its pitch clamps
  // to the top limit), then the pitch clamped; the yaw is not.
  void SetControlRotation(const engine::Vector2& v);
  // Bound by the scene to the dance toggle.
  void SetDance(bool dance) { DanceOff = dance; }

  // The enter and exit clips' events by name: SETENTER, Entrar, SETEXIT and Sair drive the hub's
  // steps, AbrirPortaL and FecharPortaL the current car's driver door.
  bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;
  void SETENTER();
  void Entrar();
  void SETEXIT();
  void Sair();
  void AbrirPortaL();
  void FecharPortaL();

  bool IsGrounded() const { return _isGrounded; }
  engine::Vector3 Velocity() const;
  engine::Vector3 HorizontalVelocity() const;
  engine::Vector3 VerticalVelocity() const;

  NaltoCharacter::MovementSettings MovementSettings;
  NaltoCharacter::GravitySettings GravitySettings;
  NaltoCharacter::RotationSettings RotationSettings;

  // The on-foot screen's dance button; Start replaces it with the hub's when there is a hub.
  engine::Ref<engine::GameObject> _danceButton;
  bool DanceOff = false;     // dancing: the movement step is skipped
  bool dancecontrol = false;  // dancing may be offered here

 private:
  void MoveStep(float deltaTime);
  void TurnBody(const engine::Vector3& horizontal, float deltaTime);

  engine::Ref<engine::CharacterController> _characterController;
  engine::Ref<Controller> _controller;
  engine::Ref<CharacterAnimator> _characterAnimator;
  float _targetHorizontalSpeed = 0.0f;
  float _horizontalSpeed = 0.0f;
  float _verticalSpeed = 0.0f;  // positive upwards
  engine::Vector2 _controlRotation;
  engine::Vector3 _movementInput;
  engine::Vector3 _lastMovementInput;
  bool _hasMovementInput = false;
  bool _jumpInput = false;
  bool _isGrounded = false;
};

}  // namespace game::NaltoCharacter
