#pragma once
// The direction a slider or scrollbar grows in, and how far a drag moves it.

#include "engine/core/math.hpp"

namespace engine {

class GameObject;

enum class UiDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// The part of the object's screen rect that a drag of `delta` pixels covers along the
// direction (negative when it goes against it); 0 when the object has no rect of positive
// length along that axis.
float DragFraction(const GameObject& go, UiDirection direction, Vector2 delta);

// Adds up a drag's movement from where it began, so that small steps are not lost when the
// value is rounded after each one.
class DragTracker {
 public:
  void Begin(float startValue) {
    dragging_ = true;
    start_ = startValue;
    fraction_ = 0.0f;
  }
  // Adds the drag's step; a drag that was never begun begins at currentValue. Returns the
  // fraction covered since the beginning.
  float Move(const GameObject& go, UiDirection direction, Vector2 delta, float currentValue) {
    if (!dragging_) Begin(currentValue);
    fraction_ += DragFraction(go, direction, delta);
    return fraction_;
  }
  void End() { dragging_ = false; }
  float Start() const { return start_; }

 private:
  bool dragging_ = false;
  float start_ = 0.0f;
  float fraction_ = 0.0f;
};

}  // namespace engine
