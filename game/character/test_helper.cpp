/*
 * On waking, defines the button if the input state lacks it and sets the target frame rate; after
 * that, each press flips the time scale.
 */
#include "game/character/test_helper.hpp"

#include <string>

#include "engine/core/time.hpp"
#include "engine/input/input.hpp"

namespace game::NaltoCharacter {

void TestHelper::Awake() {
  // The touch-input layer's button, which the kit brings with it.
  if (!engine::Input::State().HasButton(kSlowMotion)) engine::Input::State().DefineButton(std::string(kSlowMotion));
  engine::Time::SetTargetFrameRate(_targetFrameRate);
}

void TestHelper::Update() {
  // Acts on the press alone: testing for a held button would flip the scale every frame.
  if (engine::Input::GetButtonDown(kSlowMotion)) ToggleSlowMotion();
}

void TestHelper::ToggleSlowMotion() {
  engine::Time::SetTimeScale(engine::Time::TimeScale() == 1.0f ? _slowMotion : 1.0f);
}

}  // namespace game::NaltoCharacter
