#pragma once
// FixedTouchField: a drag area that gives, each frame, how far the finger holding it moved in
// screen pixels (a look input). It follows the finger that pressed it by the finger's id: a
// finger's place in the touch list shifts as other fingers come and go, its id does not.

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/ui/pointer_events.hpp"

namespace game {

class FixedTouchField final : public engine::Component,
                              public engine::PointerDownHandler,
                              public engine::PointerUpHandler {
 public:
  engine::Vector2 TouchDist;   // this frame's drag, pixels
  engine::Vector2 PointerOld;  // the last sampled screen position
  int PointerId = 0;           // the pointer that pressed it
  bool Pressed = false;

  void OnPointerDown(const engine::PointerEventData& data) override;
  void OnPointerUp(const engine::PointerEventData& data) override;
  // The finger's touch when it is on the screen (found by id), else the mouse position.
  void Update() override;
};

}  // namespace game
