#pragma once
// TestHelper: the character kit's aid for trying a character: it asks for 60 frames a second, and
// the button "Slow Motion" switches the game between a tenth of normal speed and normal speed.

#include <string_view>

#include "engine/core/component.hpp"

namespace game::NaltoCharacter {

class TestHelper final : public engine::Component {
 public:
  static constexpr std::string_view kSlowMotion = "Slow Motion";

  int _targetFrameRate = 60;
  float _slowMotion = 0.1f;

  void Awake() override;
  void Update() override;

 private:
  // Slow only from exactly normal speed: any other scale (one set elsewhere) goes back to 1.
  void ToggleSlowMotion();
};

}  // namespace game::NaltoCharacter
