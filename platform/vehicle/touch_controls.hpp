#pragma once
// The vehicle-physics package's touch-button panel: gas, brake and the two steering buttons
// held under a finger, and a gradual gas slider in place of the plain gas button for players
// who like it; the steering wheel or the joystick in place of the steering buttons for the
// kinds that use them (control_schemes.hpp). What they hold is read by every CarController next
// to the "Vertical" and "Horizontal" axes.

#include <functional>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/pointer_events.hpp"

namespace engine {
class GameObject;
class Slider;
}  // namespace engine

namespace platform {

// What the touch controls of a world hold now, each 0..1.
class TouchDriveInput final : public engine::WorldSystem {
 public:
  explicit TouchDriveInput(engine::World&) {}
  static TouchDriveInput& Current() { return engine::World::Current().GetSystem<TouchDriveInput>(); }

  float gas = 0.0f;
  float brake = 0.0f;
  float left = 0.0f;
  float right = 0.0f;
  float wheel = 0.0f;     // the steering wheel's turn, -1..1
  float joystick = 0.0f;  // the joystick's sideways deflection, -1..1

  // What the controls add to the stick: forward minus back; the steering of the selected
  // mobile input kind (the arrow buttons: right minus left).
  float Vertical() const { return gas - brake; }
  float Horizontal() const;
};

// Sits next to a Button: held down it holds its control at 1, let go (or hidden) at 0.
class CarTouchButton final : public engine::Component,
                             public engine::PointerDownHandler,
                             public engine::PointerUpHandler {
 public:
  enum class Role { Gas, Brake, Left, Right };

  Role role = Role::Gas;

  bool Held() const { return held_; }

  void OnPointerDown(const engine::PointerEventData& data) override;
  void OnPointerUp(const engine::PointerEventData& data) override;
  void OnDisable() override;

 private:
  void Set(bool held);
  bool held_ = false;
};

// The panel. When it starts it shows the plain gas button for accelerator type 0 and the
// gradual gas slider for type 1, and hides the other; the slider's value is the gas while it is
// shown, whoever shows it later. Every frame it shows the steering widgets of the selected mobile
// input kind and hides the others: the arrow buttons, the wheel, the joystick, none for tilt.
class CarTouchPanel final : public engine::Component {
 public:
  static constexpr int kPlainGas = 0;
  static constexpr int kGradualGas = 1;

  engine::Ref<engine::GameObject> plainGas;
  engine::Ref<engine::Slider> gradualGas;
  // The stored accelerator type; the game installs it. Unset, or any other number: plain gas.
  std::function<int()> acceleratorType;
  engine::Ref<engine::GameObject> steerButtons;  // holds the left and right buttons
  engine::Ref<engine::GameObject> steeringWheel;
  engine::Ref<engine::GameObject> joystick;

  void Start() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;
  // At once, for whoever changes the kind: the next frame's update would leave a frame between.
  void ShowSteering();

 private:
  bool sliderShown_ = false;
};

}  // namespace platform
