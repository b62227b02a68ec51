#pragma once
// FixedButton: an on-screen hold button, pressed from a pointer's down until its up.

#include "engine/core/component.hpp"
#include "engine/ui/pointer_events.hpp"

namespace game {

class FixedButton final : public engine::Component, public engine::PointerDownHandler, public engine::PointerUpHandler {
 public:
  bool Pressed = false;

  void OnPointerDown(const engine::PointerEventData&) override { Pressed = true; }
  void OnPointerUp(const engine::PointerEventData&) override { Pressed = false; }
};

}  // namespace game
