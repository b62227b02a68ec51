/*
 * Turns stored input into capsule motion and passes animation events on to the hub and the car.
 * The setters only record what is wanted; MoveStep reads it once per frame, works out horizontal
 * and vertical speed separately, and joins them into one velocity. The ground state read after a
 * move decides which vertical rule the next frame uses. Dancing stops that step but not the dance
 * button's refresh in Update. The clip events take a separate path and touch none of the movement
 * state.
 */
#include "game/character/character.hpp"

#include <cmath>

#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/collider.hpp"
#include "game/car/carro.hpp"
#include "game/character/character_animator.hpp"
#include "game/character/controller.hpp"
#include "game/character/math_extensions.hpp"
#include "game/character/hub_personagem.hpp"

namespace game::NaltoCharacter {

using engine::Mathf::MoveTowards;
using engine::Vector3;

namespace {
// Both trigger methods compare against this one constant, so entering and leaving answer to the
// same object name.
constexpr const char* kPosPlayerFora = "Pos_Player_Fora";
}  // namespace

// Any of the three may be missing: each use checks its reference first, so only the part that
// depends on it drops out.
void Character::Awake() {
  _characterController = gameObject().GetComponent<engine::CharacterController>();
  _controller = gameObject().GetComponent<Controller>();
  _characterAnimator = gameObject().GetComponent<CharacterAnimator>();
}

void Character::Start() {
  dancecontrol = true;
  // Without a hub, a button already assigned to the field stays in use.
  if (HubPersonagem* hub = HubPersonagem::NaCena()) _danceButton = hub->BotaoDanca();
}

void Character::Update() {
  // While dancing, input is not polled and the animator gets no new values; the speeds keep their
  // last values and the step resumes from them.
  if (!DanceOff) MoveStep(engine::Time::DeltaTime());
  if (engine::GameObject* button = _danceButton.Get()) {
    const engine::CharacterController* cc = _characterController.Get();
    // Asks the capsule directly, because _isGrounded is not refreshed while dancing skips
    // MoveStep.
    button->SetActive(cc && cc->isGrounded() && dancecontrol);
  }
}

void Character::MoveStep(float dt) {
  Controller* controller = _controller.Get();
  // Runs before any input is read, so whatever the controller sets in these calls already acts in
  // this frame's move.
  if (controller) {
    controller->OnInputUpdate();
    controller->OnBeforeCharacterMoved();
  }

  Vector3 wished = _movementInput;
  // A diagonal such as (1, 0, 1) has length 1.41 and is cut to 1, so the target never exceeds
  // MaxHorizontalSpeed.
  if (wished.SqrMagnitude() > 1.0f) wished = wished.Normalized();
  _targetHorizontalSpeed = wished.Magnitude() * MovementSettings.MaxHorizontalSpeed;
  const float rate = _hasMovementInput ? MovementSettings.Acceleration : MovementSettings.Decceleration;
  // At 25 m/s² and a 0.02 s frame the speed changes by at most 0.5 m/s, so reaching 8 m/s from
  // rest takes 16 frames.
  _horizontalSpeed = MoveTowards(_horizontalSpeed, _targetHorizontalSpeed, rate * dt);

  if (_isGrounded) {
    // Set afresh each grounded frame instead of accumulating, so walking off a ledge starts the
    // fall at 5 m/s, not at a speed built up while standing.
    _verticalSpeed = -GravitySettings.GroundedGravity;
    // The jump input is not cleared here: if it is still held on landing, the next grounded step
    // jumps again.
    if (_jumpInput) {
      _verticalSpeed = MovementSettings.JumpSpeed;
      _isGrounded = false;
    }
  } else {
    // Letting go of jump while rising cuts the jump short: both rates act in that frame.
    if (!_jumpInput && _verticalSpeed > 0.0f)
      _verticalSpeed = MoveTowards(_verticalSpeed, -GravitySettings.MaxFallSpeed, MovementSettings.JumpAbortSpeed * dt);
    // From 10 m/s up with a 0.02 s frame, a held jump drops to 9.6 and a released one to 9.4
    // (first 9.8, then 0.4 more). MoveTowards stops at -MaxFallSpeed, so the fall never gets
    // faster than that.
    _verticalSpeed = MoveTowards(_verticalSpeed, -GravitySettings.MaxFallSpeed, GravitySettings.Gravity * dt);
  }

  // With no input the current vector is zero and would stop the character at once; the last
  // direction gives the remaining speed something to act along.
  Vector3 direction = _hasMovementInput ? _movementInput : _lastMovementInput;
  if (direction.SqrMagnitude() > 1.0f) direction = direction.Normalized();
  const Vector3 velocity = direction * _horizontalSpeed + Vector3::Up() * _verticalSpeed;

  engine::CharacterController* cc = _characterController.Get();
  if (cc) cc->Move(velocity * dt);
  // Uses the velocity asked for, not the one the capsule achieved, so a character pushing against
  // a wall still turns to face it.
  TurnBody(MathExtensions::WithY(velocity, 0.0f), dt);
  // Must follow Move, which refreshes the capsule's ground state. Without a capsule the character
  // counts as airborne.
  _isGrounded = cc && cc->isGrounded();

  // The controller's last hook and the animator run after the ground state is refreshed, so both
  // see this frame's result.
  if (controller) controller->OnAfterCharacterMoved();
  if (CharacterAnimator* animator = _characterAnimator.Get()) animator->UpdateState();
}

void Character::TurnBody(const Vector3& horizontal, float dt) {
  engine::Transform& body = transform();
  // A zero vector gives no direction to face. Standing still therefore keeps the current rotation,
  // unless control rotation is also on and takes the other branch.
  if (RotationSettings.OrientRotationToMovement() && horizontal.SqrMagnitude() > 0.0f) {
    // Quick turns from rest, slower ones at speed; a character coasting to a stop (target 0)
    // turns at the slow rate.
    const float t = _targetHorizontalSpeed > 0.0f
                        ? engine::Mathf::Clamp01(_horizontalSpeed / _targetHorizontalSpeed)
                        : 1.0f;
    // With a target of 8 m/s, a speed of 4 gives t = 0.5 and 900 degrees per second, or 18 degrees
    // in a 0.02 s frame.
    const float turnRate =
        engine::Mathf::Lerp(RotationSettings.MaxRotationSpeed, RotationSettings.MinRotationSpeed, t);
    const engine::Quaternion facing = engine::Quaternion::LookRotation(horizontal, Vector3::Up());
    body.SetRotation(engine::Quaternion::RotateTowards(body.Rotation(), facing, turnRate * dt));
  } else if (RotationSettings.UseControlRotation()) {
    // Only the yaw reaches the body, so it stays upright while looking up or down, and it snaps
    // there with no turn rate.
    body.SetRotation(engine::Quaternion::Euler(0.0f, _controlRotation.y, 0.0f));
  }
}

void Character::SetMovementInput(const Vector3& v) {
  const bool has = v.SqrMagnitude() > 0.0f;
  // Saved only on the change from some input to none, and before the overwrite below; repeated
  // zero inputs would otherwise replace the saved direction with zero.
  if (!has && _hasMovementInput) _lastMovementInput = _movementInput;
  _movementInput = v;
  _hasMovementInput = has;
}

void Character::SetControlRotation(const engine::Vector2& v) {
  // A pitch of 400 becomes 40 and fits the default range, while a yaw of -450 becomes -90 and
  // keeps its sign.
  const float pitch = engine::Mathf::Clamp(std::fmod(v.x, 360.0f), RotationSettings.MinPitchAngle,
                                           RotationSettings.MaxPitchAngle);
  const float yaw = std::fmod(v.y, 360.0f);
  _controlRotation = {pitch, yaw};
}

// The capsule's own report rather than the speeds MoveStep computed, so it can differ from them
// when something blocks the move; zero without a capsule.
Vector3 Character::Velocity() const {
  const engine::CharacterController* cc = _characterController.Get();
  return cc ? cc->velocity() : Vector3();
}

Vector3 Character::HorizontalVelocity() const { return MathExtensions::WithY(Velocity(), 0.0f); }

Vector3 Character::VerticalVelocity() const { return MathExtensions::Multiply(Velocity(), Vector3::Up()); }

void Character::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().name == kPosPlayerFora) dancecontrol = false;
}

void Character::OnTriggerExit(engine::Collider& other) {
  if (other.gameObject().name == kPosPlayerFora) dancecontrol = true;
}

bool Character::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
  // Built once, on the first message, and shared by all characters; the instance is supplied at
  // dispatch. The strings must match the event names in the clips.
  static const engine::MessageTable<Character> tabela = engine::MessageTable<Character>()
                                                            .On("SETENTER", &Character::SETENTER)
                                                            .On("Entrar", &Character::Entrar)
                                                            .On("SETEXIT", &Character::SETEXIT)
                                                            .On("Sair", &Character::Sair)
                                                            .On("AbrirPortaL", &Character::AbrirPortaL)
                                                            .On("FecharPortaL", &Character::FecharPortaL);
  return tabela.Dispatch(*this, name, arg);
}

void Character::SETENTER() {
  // The hub is looked up again for each event rather than kept, so no pointer outlives its scene;
  // with no hub the event does nothing.
  if (HubPersonagem* hub = HubPersonagem::NaCena()) hub->SetEntrar();
}

void Character::Entrar() {
  if (HubPersonagem* hub = HubPersonagem::NaCena()) hub->DentroCarro();
}

void Character::SETEXIT() {
  if (HubPersonagem* hub = HubPersonagem::NaCena()) hub->SetSair();
}

void Character::Sair() {
  if (HubPersonagem* hub = HubPersonagem::NaCena()) hub->ForaCarro();
}

void Character::AbrirPortaL() {
  // Opening and closing are the same call with a different flag; with no current car the event is
  // dropped.
  if (Carro* atual = Carro::Instance()) atual->AbrirFecharPortaL(true);
}

void Character::FecharPortaL() {
  if (Carro* atual = Carro::Instance()) atual->AbrirFecharPortaL(false);
}

}  // namespace game::NaltoCharacter
