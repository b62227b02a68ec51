#include "platform/vehicle/touch_controls.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/ui/slider.hpp"
#include "platform/vehicle/control_schemes.hpp"
#include "platform/vehicle/vehicle_settings.hpp"

namespace platform {

float TouchDriveInput::Horizontal() const { return SchemeSteering(*this); }

void CarTouchButton::OnPointerDown(const engine::PointerEventData&) {
  if (IsActiveAndEnabled()) Set(true);
}

void CarTouchButton::OnPointerUp(const engine::PointerEventData&) { Set(false); }

// A finger on a button that goes away lets go of it.
void CarTouchButton::OnDisable() { Set(false); }

void CarTouchButton::Set(bool held) {
  held_ = held;
  TouchDriveInput& input = TouchDriveInput::Current();
  const float value = held ? 1.0f : 0.0f;
  switch (role) {
    case Role::Gas: input.gas = value; break;
    case Role::Brake: input.brake = value; break;
    case Role::Left: input.left = value; break;
    case Role::Right: input.right = value; break;
  }
}

void CarTouchPanel::Start() {
  const bool gradual = acceleratorType && acceleratorType() == kGradualGas;
  if (engine::GameObject* plain = plainGas.Get()) plain->SetActive(!gradual);
  if (engine::Slider* slider = gradualGas.Get()) {
    slider->gameObject().SetActive(gradual);
    sliderShown_ = gradual;
    // Listened to also while hidden: the options screen may show it in place of the button later.
    const engine::Ref<engine::Slider> self = slider;
    slider->onValueChanged.AddListener([self](float value) {
      const engine::Slider* s = self.Get();
      if (s && s->IsActiveAndEnabled()) TouchDriveInput::Current().gas = engine::Mathf::Clamp01(value);
    });
  }
  ShowSteering();
}

void CarTouchPanel::OnEnable() { ShowSteering(); }

void CarTouchPanel::Update() {
  // A slider hidden under the finger lets the gas go, as a hidden button does.
  if (engine::Slider* slider = gradualGas.Get()) {
    const bool shown = slider->gameObject().ActiveInHierarchy();
    if (sliderShown_ && !shown) {
      slider->SetValueWithoutNotify(0.0f);
      TouchDriveInput::Current().gas = 0.0f;
    }
    sliderShown_ = shown;
  }
  ShowSteering();
}

void CarTouchPanel::ShowSteering() {
  using Kind = VehicleSettings::MobileController;
  const Kind kind = VehicleSettings::Current().mobileController;
  auto show = [](const engine::Ref<engine::GameObject>& go, bool on) {
    if (engine::GameObject* o = go.Get(); o && o->ActiveSelf() != on) o->SetActive(on);
  };
  show(steerButtons, kind == Kind::TouchScreen);
  show(steeringWheel, kind == Kind::SteeringWheel);
  show(joystick, kind == Kind::Joystick);
}

// Nothing stays pressed on a panel that is not on screen.
void CarTouchPanel::OnDisable() {
  if (engine::Slider* slider = gradualGas.Get()) slider->SetValueWithoutNotify(0.0f);
  TouchDriveInput::Current().gas = 0.0f;
}

}  // namespace platform
