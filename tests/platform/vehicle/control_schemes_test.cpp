#include "platform/vehicle/control_schemes.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/ui_events.hpp"
#include "platform/vehicle/car_controller.hpp"
#include "platform/vehicle/touch_controls.hpp"
#include "platform/vehicle/vehicle_settings.hpp"
#include "tests/platform/vehicle/test_car.hpp"

namespace platform {
namespace {

using Kind = VehicleSettings::MobileController;

// A car and every steering input of the phone: the left arrow button, the wheel, the joystick (the
// tilt needs no widget). Each kind's `steerLeft` turns its own input hard left.
class Schemes {
 public:
  Schemes() {
    car = MakeCar(w);
    auto widget = [this](const char* name) {
      engine::GameObject* go = w.CreateGameObject(name);
      go->AddComponent<engine::Button>();
      return go;
    };
    left = widget("Left");
    left->AddComponent<CarTouchButton>()->role = CarTouchButton::Role::Left;
    gas = widget("Gas");
    gas->AddComponent<CarTouchButton>()->role = CarTouchButton::Role::Gas;
    wheel = widget("Wheel")->AddComponent<CarSteeringWheel>();
    joystick = widget("Joystick")->AddComponent<CarJoystick>();
    w.Step(0);
  }
  void Run(float seconds) {
    for (int i = 0; i < static_cast<int>(std::lround(seconds / kStep)); ++i) w.Step(kStep);
  }
  void Hold(engine::GameObject* go, bool down) {
    engine::UiEvents::Send(down ? engine::PointerEventKind::Down : engine::PointerEventKind::Up, *go, {});
  }
  // Degrees the car has turned about the vertical axis, positive to the right.
  float Heading() const { return car->transform().EulerAngles().y; }

  engine::World w;
  CarController* car = nullptr;
  engine::GameObject* left = nullptr;
  engine::GameObject* gas = nullptr;
  CarSteeringWheel* wheel = nullptr;
  CarJoystick* joystick = nullptr;
};

struct Scheme {
  const char* name;
  Kind kind;
  std::function<void(Schemes&)> steerLeft;
};

const std::vector<Scheme>& AllSchemes() {
  static const std::vector<Scheme> schemes = {
      {"Arrows", Kind::TouchScreen, [](Schemes& s) { s.Hold(s.left, true); }},
      {"Wheel", Kind::SteeringWheel,
       [](Schemes& s) {
         s.Hold(&s.wheel->gameObject(), true);  // the finger stays on it
         engine::PointerEventData d;
         d.delta = {-2000, 0};
         s.wheel->OnDrag(d);
       }},
      {"Tilt", Kind::Gyro, [](Schemes&) { engine::Input::SetAcceleration({-0.5f, 0, -0.85f}); }},
      {"Joystick", Kind::Joystick,
       [](Schemes& s) {
         s.Hold(&s.joystick->gameObject(), true);
         engine::PointerEventData d;
         d.delta = {-500, 0};
         s.joystick->OnDrag(d);
       }},
  };
  return schemes;
}

class EachScheme : public ::testing::TestWithParam<Scheme> {};

std::string SchemeName(const ::testing::TestParamInfo<Scheme>& info) { return info.param.name; }

// With its kind chosen, each scheme's input steers the car left at full lock, and the inputs of
// the other kinds steer nothing.
TEST_P(EachScheme, ItsOwnInputSteersAndTheOthersDoNot) {
  const Scheme& chosen = GetParam();
  for (const Scheme& input : AllSchemes()) {
    SCOPED_TRACE(std::string("input of ") + input.name);
    Schemes s;
    VehicleSettings::Current().mobileController = chosen.kind;
    s.Hold(s.gas, true);
    s.Run(2);
    const float before = s.Heading();
    input.steerLeft(s);
    s.Run(1);
    EXPECT_FLOAT_EQ(TouchDriveInput::Current().Horizontal(), input.kind == chosen.kind ? -1.0f : 0.0f);
    const float turned = std::remainder(s.Heading() - before, 360.0f);
    if (input.kind == chosen.kind)
      EXPECT_LT(turned, -10.0f);
    else
      EXPECT_NEAR(turned, 0.0f, 0.5f);
  }
}

INSTANTIATE_TEST_SUITE_P(MobileInput, EachScheme, ::testing::ValuesIn(AllSchemes()), SchemeName);

// Let go, the wheel and the joystick ease back to the centre at their own pace and stay there.
TEST(CarSteeringWidgetsTest, LetGoTheyEaseBackToTheCentre) {
  Schemes s;
  VehicleSettings::Current().mobileController = Kind::SteeringWheel;
  engine::PointerEventData d;
  d.delta = {450, 0};  // 225 degrees: half lock
  s.wheel->OnDrag(d);
  EXPECT_FLOAT_EQ(s.wheel->Angle(), 225.0f);
  EXPECT_FLOAT_EQ(TouchDriveInput::Current().wheel, 0.5f);
  s.Hold(&s.wheel->gameObject(), false);
  s.Run(0.24f);  // twelve steps
  EXPECT_NEAR(s.wheel->Angle(), 225.0f - 0.24f * s.wheel->resetBackSpeed, 1.0f);
  s.Run(0.5f);
  EXPECT_EQ(s.wheel->Angle(), 0.0f);
  EXPECT_EQ(TouchDriveInput::Current().wheel, 0.0f);

  d.delta = {50, 0};
  s.joystick->OnDrag(d);
  EXPECT_FLOAT_EQ(TouchDriveInput::Current().joystick, 0.5f);
  s.Hold(&s.joystick->gameObject(), false);
  s.Run(1);
  EXPECT_EQ(TouchDriveInput::Current().joystick, 0.0f);
}

// A drag past full lock holds full lock; a widget taken off screen stands straight at once.
TEST(CarSteeringWidgetsTest, FullLockIsTheLimitAndAHiddenWidgetLetsGo) {
  Schemes s;
  engine::PointerEventData d;
  d.delta = {-100000, 0};
  s.wheel->OnDrag(d);
  s.joystick->OnDrag(d);
  EXPECT_FLOAT_EQ(s.wheel->Angle(), -s.wheel->maximumSteeringAngle);
  EXPECT_FLOAT_EQ(TouchDriveInput::Current().wheel, -1.0f);
  EXPECT_FLOAT_EQ(TouchDriveInput::Current().joystick, -1.0f);
  s.wheel->gameObject().SetActive(false);
  s.joystick->gameObject().SetActive(false);
  EXPECT_EQ(TouchDriveInput::Current().wheel, 0.0f);
  EXPECT_EQ(TouchDriveInput::Current().joystick, 0.0f);
}

// The tilt steers in proportion up to full lock, and a reading that is not a number reads as none.
TEST(CarTiltTest, SidewaysTiltSteersInProportionUpToFullLock) {
  engine::World w;
  VehicleSettings::Current().mobileController = Kind::Gyro;
  const TouchDriveInput& input = TouchDriveInput::Current();
  struct Case {
    float x;
    float steer;
  };
  for (const Case& c : {Case{0, 0}, Case{0.1f, 0.3f}, Case{-0.2f, -0.6f}, Case{0.5f, 1}, Case{-3, -1}}) {
    SCOPED_TRACE(c.x);
    engine::Input::SetAcceleration({c.x, 0, -1});
    EXPECT_NEAR(input.Horizontal(), c.steer, 1e-5f);
  }
  engine::Input::SetAcceleration({std::nanf(""), 0, -1});
  EXPECT_EQ(input.Horizontal(), 0.0f);
  EXPECT_EQ(engine::Input::Acceleration().z, -1.0f);
}

// The panel shows the steering widgets of the chosen kind only, and swaps them when it changes.
TEST(CarTouchPanelTest, ShowsTheSteeringOfTheChosenKind) {
  engine::World w;
  engine::GameObject* go = w.CreateGameObject("Panel");
  auto* panel = go->AddComponent<CarTouchPanel>();
  engine::GameObject* arrows = w.CreateGameObject("Arrows");
  engine::GameObject* wheel = w.CreateGameObject("Wheel");
  engine::GameObject* stick = w.CreateGameObject("Joystick");
  panel->steerButtons = arrows;
  panel->steeringWheel = wheel;
  panel->joystick = stick;
  struct Case {
    Kind kind;
    bool arrows, wheel, stick;
  };
  for (const Case& c : {Case{Kind::TouchScreen, true, false, false}, Case{Kind::SteeringWheel, false, true, false},
                        Case{Kind::Gyro, false, false, false}, Case{Kind::Joystick, false, false, true}}) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    VehicleSettings::Current().mobileController = c.kind;
    w.Step(kStep);
    EXPECT_EQ(arrows->ActiveSelf(), c.arrows);
    EXPECT_EQ(wheel->ActiveSelf(), c.wheel);
    EXPECT_EQ(stick->ActiveSelf(), c.stick);
  }
}

}  // namespace
}  // namespace platform
