#pragma once
// A scrolling area: dragging moves its content inside the viewport; let go, the content
// glides on and slows down.
//
// The content's anchoredPosition is the scroll offset. It stays where the content covers the
// viewport (no overscroll), measured on both rects, so the content may be anchored anywhere:
// hung from the top-left corner, (0, 0) shows that corner, scrolling right takes x down to
// -(content width - viewport width) and scrolling down takes y up to +(content height -
// viewport height). The normalized position is 0 with the left edges lined up and 1 with the
// right ones; 1 with the top edges lined up and 0 with the bottom ones: (0, 1) at rest, as
// usual. An axis whose content fits in the viewport reads 0 (x) or 1 (y) and does not move.

#include "engine/core/object.hpp"
#include "engine/ui/pointer_events.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_event.hpp"
#include "engine/ui/widget.hpp"

namespace engine {

class ScrollRect final : public Widget,
                         public InitializePotentialDragHandler,
                         public BeginDragHandler,
                         public DragHandler,
                         public EndDragHandler {
 public:
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;  // empty: this object's own rect
  bool horizontal = true;
  bool vertical = true;
  bool inertia = true;
  // Share of the speed kept after a second of gliding.
  float decelerationRate = 0.135f;
  Vector2 velocity;  // canvas units per second
  UiEvent<Vector2> onValueChanged;

  Vector2 NormalizedPosition() const;
  // Each axis clamped to 0..1; notifies when the offset moves.
  void SetNormalizedPosition(Vector2 position);

  WidgetKind Kind() const override { return WidgetKind::ScrollRect; }
  std::string ValueText() const override;
  std::vector<WidgetEvent> Events() const override { return {{"onValueChanged", &onValueChanged}}; }

  // A touch stops the gliding.
  void OnInitializePotentialDrag(const PointerEventData& data) override;
  void OnBeginDrag(const PointerEventData& data) override;
  // Moves the content by the drag (screen pixels turned into canvas units); the velocity
  // becomes that step over the last frame's real length.
  void OnDrag(const PointerEventData& data) override;
  void OnEndDrag(const PointerEventData& data) override;
  // Gliding, in real time: the velocity decays by decelerationRate per second and stops under
  // one unit per second or at an end of the range.
  void LateUpdate() override;

 private:
  struct Limits {
    Vector2 min, max;  // the content offsets at the two ends, per axis
    struct {
      bool x = false, y = false;
    } scrolls;  // the content is larger than the viewport on that axis
  };
  const RectTransform* View() const;
  Limits OffsetLimits() const;
  Vector2 ClampOffset(Vector2 offset) const;
  // Moves the content to the offset, clamped, and notifies if it moved; returns the offset.
  Vector2 MoveTo(Vector2 offset);

  bool dragging_ = false;
};

}  // namespace engine
