#pragma once
// The touch-input package's on-screen joystick: a drag area (beside a RectTransform) that gives
// the offset of the finger holding it from its centre as an input vector, each axis -1..1 and the
// vector no longer than 1. It follows the finger that pressed it, by that finger's id, and
// ignores every other pointer until that one lets go.

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/pointer_events.hpp"

namespace engine {
class RectTransform;
}

namespace platform {

class FixedJoystick final : public engine::Component,
                            public engine::PointerDownHandler,
                            public engine::DragHandler,
                            public engine::PointerUpHandler {
 public:
  // Share of the half-size the knob travels to show a full deflection.
  float handleRange = 1.0f;
  // A deflection shorter than this (0..1) reads as none.
  float deadZone = 0.0f;
  // The knob, moved to show the deflection; optional.
  engine::Ref<engine::RectTransform> handle;

  engine::Vector2 Direction() const { return input_; }
  float Horizontal() const { return input_.x; }
  float Vertical() const { return input_.y; }
  bool Held() const { return pointerId_ != kNone; }
  int PointerId() const { return pointerId_; }

  void OnPointerDown(const engine::PointerEventData& data) override;
  void OnDrag(const engine::PointerEventData& data) override;
  void OnPointerUp(const engine::PointerEventData& data) override;
  // A finger's moves also come through the touch list: its place there is read by its id.
  void Update() override;
  void OnDisable() override;

 private:
  static constexpr int kNone = -1000;
  void Follow(engine::Vector2 screenPoint);
  void Release();

  int pointerId_ = kNone;
  engine::Vector2 input_;
};

}  // namespace platform
