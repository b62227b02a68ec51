/*
 * Runs the touch buttons and the gas panel against a simulated car and against the input state
 * they share, `TouchDriveInput::Current()`. Pointer events or slider values go in at one end; the
 * tests read either that shared state or where the car ends up. The drive comparison plays the
 * same stretches once with buttons and once with the stick, each in its own world, and expects
 * equal final poses. The remaining tests check that hiding a control clears the gas it was giving,
 * and which gas control the panel shows for a given accelerator type.
 */
#include "platform/vehicle/touch_controls.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/ui_events.hpp"
#include "platform/vehicle/car_controller.hpp"
#include "tests/platform/vehicle/test_car.hpp"

namespace platform {
namespace {

using Role = CarTouchButton::Role;

// One stretch of a drive: the stick and the touch buttons held meanwhile.
struct Stretch {
  float seconds;
  // Positive is throttle and negative is brake; `horizontal` is negative to the left. The cases go
  // up to 1 either way.
  float vertical;
  float horizontal;
  std::vector<Role> held;
};

// Where the car stands after the last stretch; nothing in between is recorded.
struct Pose {
  engine::Vector3 position;
  engine::Quaternion rotation;
};

// Drives a fresh car through the stretches, pressing and letting go of real touch buttons.
Pose Drive(const std::vector<Stretch>& stretches) {
  engine::World w;
  CarController* car = MakeCar(w);
  std::vector<CarTouchButton*> buttons;
  for (Role role : {Role::Gas, Role::Brake, Role::Left, Role::Right}) {
    engine::GameObject* go = w.CreateGameObject("Pedal");
    go->AddComponent<engine::Button>();
    auto* b = go->AddComponent<CarTouchButton>();
    b->role = role;
    buttons.push_back(b);
  }
  // A step of zero length, after the buttons exist and before the first event, so the drive's
  // simulated time stays the sum of its stretches.
  w.Step(0);
  for (const Stretch& s : stretches) {
    // Every button gets an event at the start of each stretch. One held before but not listed now
    // is let go here, and one listed in two stretches in a row simply gets a second Down.
    for (CarTouchButton* b : buttons) {
      const bool hold = std::find(s.held.begin(), s.held.end(), b->role) != s.held.end();
      engine::UiEvents::Send(hold ? engine::PointerEventKind::Down : engine::PointerEventKind::Up, b->gameObject(), {});
    }
    // Both axes are written for every stretch, zeros included, so no push carries over from the
    // stretch before.
    engine::Input::SetAxis("Vertical", s.vertical);
    engine::Input::SetAxis("Horizontal", s.horizontal);
    // Rounded, since a quotient just under a whole number would lose a step if truncated: 1.5 s at
    // 0.02 s is 75 steps.
    for (int i = 0; i < static_cast<int>(std::lround(s.seconds / kStep)); ++i) w.Step(kStep);
  }
  return {car->transform().Position(), car->transform().Rotation()};
}

// Each touch button stands for a full push of the stick its way, and a button held with the
// stick already full adds nothing.
TEST(CarTouchControlsTest, EachButtonDrivesTheCarAsAFullStickWould) {
  struct Case {
    const char* name;
    std::vector<Stretch> touch;
    std::vector<Stretch> stick;
  };
  // Each drive opens with one idle second for the car to settle. The steering cases then run three
  // seconds at half throttle first, because a standing car would not show a turn. The full-stick
  // case needs 1 + 1 to count as 1, and the cancelling case needs 1 - 1 to match an untouched
  // stick.
  const std::vector<Case> cases = {
      {"gas", {{1, 0, 0, {}}, {3, 0, 0, {Role::Gas}}}, {{1, 0, 0, {}}, {3, 1, 0, {}}}},
      {"brake", {{1, 0, 0, {}}, {3, 1, 0, {}}, {1.5f, 0, 0, {Role::Brake}}},
       {{1, 0, 0, {}}, {3, 1, 0, {}}, {1.5f, -1, 0, {}}}},
      {"left", {{1, 0, 0, {}}, {3, 0.5f, 0, {}}, {1.5f, 0.5f, 0, {Role::Left}}},
       {{1, 0, 0, {}}, {3, 0.5f, 0, {}}, {1.5f, 0.5f, -1, {}}}},
      {"right", {{1, 0, 0, {}}, {3, 0.5f, 0, {}}, {1.5f, 0.5f, 0, {Role::Right}}},
       {{1, 0, 0, {}}, {3, 0.5f, 0, {}}, {1.5f, 0.5f, 1, {}}}},
      {"gas with a full stick", {{1, 0, 0, {}}, {3, 1, 0, {Role::Gas}}}, {{1, 0, 0, {}}, {3, 1, 0, {}}}},
      {"gas and brake cancel", {{1, 0, 0, {}}, {3, 0, 0, {Role::Gas, Role::Brake}}}, {{1, 0, 0, {}}, {3, 0, 0, {}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Pose touch = Drive(c.touch);
    const Pose stick = Drive(c.stick);
    EXPECT_EQ(touch.position, stick.position);
    EXPECT_EQ(touch.rotation, stick.rotation);
  }
  // And the gas does move the car: the comparison above is not between two cars standing still.
  EXPECT_GT(Drive({{1, 0, 0, {}}, {3, 0, 0, {Role::Gas}}}).position.z, 10.0f);
}

TEST(CarTouchControlsTest, AButtonLetsGoWhenReleasedOrHidden) {
  engine::World w;
  engine::GameObject* go = w.CreateGameObject("Acelerar");
  go->AddComponent<engine::Button>();
  // No role is set: the default one is the gas, as the `Vertical()` of 1 after the press shows.
  auto* gas = go->AddComponent<CarTouchButton>();
  w.Step(0);
  engine::UiEvents::Send(engine::PointerEventKind::Down, *go, {});
  EXPECT_TRUE(gas->Held());
  EXPECT_FLOAT_EQ(TouchDriveInput::Current().Vertical(), 1);
  engine::UiEvents::Send(engine::PointerEventKind::Up, *go, {});
  EXPECT_FLOAT_EQ(TouchDriveInput::Current().Vertical(), 0);

  engine::UiEvents::Send(engine::PointerEventKind::Down, *go, {});
  go->SetActive(false);  // the in-car HUD goes away under the finger
  // No step runs after the hiding, so the release has to happen within `SetActive` itself.
  EXPECT_FALSE(gas->Held());
  EXPECT_FLOAT_EQ(TouchDriveInput::Current().gas, 0);
  engine::UiEvents::Send(engine::PointerEventKind::Down, *go, {});
  EXPECT_FLOAT_EQ(TouchDriveInput::Current().gas, 0) << "a hidden button takes no press";
}

// Plain pointers into the world given to `MakePanel`, usable only while that world lives.
struct Panel {
  engine::GameObject* root = nullptr;
  CarTouchPanel* panel = nullptr;
  engine::GameObject* plain = nullptr;
  engine::Slider* gradual = nullptr;
};

Panel MakePanel(engine::World& w, std::function<int()> type) {
  Panel p;
  p.root = w.CreateGameObject("ControlesToque");
  p.panel = p.root->AddComponent<CarTouchPanel>();
  p.plain = w.CreateGameObject("BntAcelerar");
  p.plain->transform().SetParent(&p.root->transform(), false);
  p.plain->AddComponent<engine::Button>();
  p.plain->AddComponent<CarTouchButton>();
  engine::GameObject* slider = w.CreateGameObject("SlideAcelerador");
  slider->transform().SetParent(&p.root->transform(), false);
  p.gradual = slider->AddComponent<engine::Slider>();
  // The panel gets its two controls and the type callback before the step below; the tests look at
  // its choice straight after that step.
  p.panel->plainGas = p.plain;
  p.panel->gradualGas = p.gradual;
  p.panel->acceleratorType = std::move(type);
  w.Step(0);
  return p;
}

TEST(CarTouchControlsTest, ThePanelShowsTheGasOfTheStoredAcceleratorType) {
  struct Case {
    const char* name;
    std::function<int()> type;
    bool gradual;
  };
  // Only type 1 brings up the slider. The `nullptr` case leaves an empty `std::function`, which
  // would throw if called, so the panel has to test it first.
  const std::vector<Case> cases = {
      {"plain", [] { return 0; }, false},
      {"gradual", [] { return 1; }, true},
      {"not installed", nullptr, false},
      {"unknown type", [] { return 7; }, false},
      {"negative type", [] { return -1; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::World w;
    const Panel p = MakePanel(w, c.type);
    EXPECT_EQ(p.plain->ActiveSelf(), !c.gradual);
    EXPECT_EQ(p.gradual->gameObject().ActiveSelf(), c.gradual);
  }
}

TEST(CarTouchControlsTest, TheGradualGasIsTheSlidersValueUntilThePanelGoes) {
  engine::World w;
  const Panel p = MakePanel(w, [] { return CarTouchPanel::kGradualGas; });
  // The shared gas follows inside `SetValue`, with no step in between.
  p.gradual->SetValue(0.4f);
  EXPECT_FLOAT_EQ(TouchDriveInput::Current().gas, 0.4f);
  p.gradual->SetValue(1.0f);
  EXPECT_FLOAT_EQ(TouchDriveInput::Current().Vertical(), 1.0f);
  p.root->SetActive(false);
  EXPECT_FLOAT_EQ(TouchDriveInput::Current().gas, 0);
  EXPECT_FLOAT_EQ(p.gradual->Value(), 0) << "back at rest when the panel shows again";
}

}  // namespace
}  // namespace platform
