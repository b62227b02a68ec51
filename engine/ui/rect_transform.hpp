#pragma once
// Where a widget sits on its canvas: anchors in the parent's rect, a pivot, a position and a
// size, in canvas units (y up, origin at the canvas's bottom-left corner).
//
// The layout, per axis, with the parent's rect P (the canvas for a child of the canvas):
//   anchor span   A = [P.min + anchorMin * P.size, P.min + anchorMax * P.size]
//   size          S = (A.max - A.min) + sizeDelta
//   pivot point     = A.min + (A.max - A.min) * pivot + anchoredPosition
//   rect            = [pivot point - S * pivot, that + S]
// With both anchors at one point (the usual case) sizeDelta is simply the size. Rotation and
// scale of the object's Transform take no part. Screen pixels are canvas units times the
// root canvas's ScaleFactor().

#include <cstdint>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"

namespace engine {

// A component on a rect transform's object that follows the size of its rect (a handle kept at
// a fraction of its box, a layout of pages). The rect transform calls it when the size changes.
class RectSizeChangedHandler {
 public:
  virtual ~RectSizeChangedHandler() = default;
  virtual void OnRectTransformDimensionsChange() = 0;
};

class RectTransform final : public Component {
 public:
  Vector2 anchorMin{0.5f, 0.5f};  // fractions of the parent's rect
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};      // fraction of the own rect
  Vector2 anchoredPosition;       // canvas units
  Vector2 sizeDelta{100, 100};    // canvas units

  // Relative to the pivot: (-pivot * size, size).
  engine::Rect Rect() const;
  Vector2 Size() const { return Rect().Size(); }
  // Changes sizeDelta so that the rect gets this size with the current anchors.
  void SetSize(Vector2 size);

  // The rect in canvas units. A root canvas's own rect is the whole canvas whatever its anchors.
  engine::Rect CanvasRect() const;
  // The rect in screen pixels (origin bottom-left).
  engine::Rect ScreenRect() const;
  // Half-open like Rect::Contains: a point on the right or top edge is outside.
  bool Contains(Vector2 screenPoint) const { return ScreenRect().Contains(screenPoint); }

  // The size is compared with the one last seen, whatever moved it (a field written, a parent
  // resized, another screen): when it differs, every active and enabled RectSizeChangedHandler on
  // this object is called, in attach order. The first look only records the size. It runs once a
  // frame by itself; code that resizes and needs the handlers at once calls it.
  void CheckSizeChanged();
  void Start() override { CheckSizeChanged(); }
  void LateUpdate() override { CheckSizeChanged(); }

 private:
  engine::Rect ParentCanvasRect() const;

  // The handlers on the object, listed again only when a component is added or removed, so that
  // the many rect transforms without any cost next to nothing each frame.
  void RefreshHandlers();
  std::vector<Ref<Component>> handlers_;
  std::uint64_t componentsRevision_ = 0;  // the object's, when handlers_ was last listed
  bool handlersKnown_ = false;
  Vector2 lastSize_;
  bool sizeSeen_ = false;
};

}  // namespace engine
