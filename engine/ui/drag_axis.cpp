/*
 * Turns a drag in pixels into a signed share of the object's on-screen length along one axis.
 */
#include "engine/ui/drag_axis.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {

float DragFraction(const GameObject& go, UiDirection direction, Vector2 delta) {
  const RectTransform* rt = go.GetComponent<RectTransform>();
  if (!rt) return 0.0f;
  const Rect r = rt->ScreenRect();
  const bool horizontal = direction == UiDirection::LeftToRight || direction == UiDirection::RightToLeft;
  const float length = horizontal ? r.width : r.height;
  if (length <= 0) return 0.0f;
  const bool reversed = direction == UiDirection::RightToLeft || direction == UiDirection::TopToBottom;
  const float along = horizontal ? delta.x : delta.y;
  // Screen y points up, so with TopToBottom a delta.y of -50 on a rect 200 pixels high gives 0.25.
  return (reversed ? -along : along) / length;
}

}  // namespace engine
