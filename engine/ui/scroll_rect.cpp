#include "engine/ui/scroll_rect.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/canvas.hpp"

namespace engine {

const RectTransform* ScrollRect::View() const {
  return viewport ? viewport.Get() : gameObject().GetComponent<RectTransform>();
}

// The content must keep covering the viewport: on each axis its offset may move by as much as
// lines its far edge up with the viewport's far edge one way and its near edge with the near
// edge the other way. Measured on the rects themselves, so any anchors and pivot of the content
// work (a row of pages laid out around its centre as well as a list hanging from its corner).
ScrollRect::Limits ScrollRect::OffsetLimits() const {
  Limits limits;
  const RectTransform* view = View();
  if (!content || !view) return limits;
  const engine::Rect c = content->CanvasRect();
  const engine::Rect v = view->CanvasRect();
  const Vector2 at = content->anchoredPosition;
  limits.scrolls = {c.width > v.width, c.height > v.height};
  limits.min = {at.x + v.xMax() - c.xMax(), at.y + v.yMax() - c.yMax()};
  limits.max = {at.x + v.xMin() - c.xMin(), at.y + v.yMin() - c.yMin()};
  return limits;
}

Vector2 ScrollRect::ClampOffset(Vector2 offset) const {
  const Limits l = OffsetLimits();
  const Vector2 at = content ? content->anchoredPosition : Vector2{};
  return {l.scrolls.x ? Mathf::Clamp(offset.x, l.min.x, l.max.x) : at.x,
          l.scrolls.y ? Mathf::Clamp(offset.y, l.min.y, l.max.y) : at.y};
}

// x: 0 with the content's left edge on the viewport's, 1 with the right edges lined up;
// y: 0 with the bottom edges lined up, 1 with the top edges.
Vector2 ScrollRect::NormalizedPosition() const {
  const Limits l = OffsetLimits();
  const Vector2 at = content ? content->anchoredPosition : Vector2{};
  return {l.scrolls.x ? Mathf::Clamp01((l.max.x - at.x) / (l.max.x - l.min.x)) : 0.0f,
          l.scrolls.y ? Mathf::Clamp01((l.max.y - at.y) / (l.max.y - l.min.y)) : 1.0f};
}

Vector2 ScrollRect::MoveTo(Vector2 offset) {
  if (!content) return {};
  const Vector2 reached = ClampOffset(offset);
  if (reached == content->anchoredPosition) return reached;
  content->anchoredPosition = reached;
  onValueChanged.Invoke(NormalizedPosition());
  return reached;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
  if (!content) return;
  const Limits l = OffsetLimits();
  Vector2 offset = content->anchoredPosition;
  if (l.scrolls.x) offset.x = Mathf::Lerp(l.max.x, l.min.x, Mathf::Clamp01(position.x));
  if (l.scrolls.y) offset.y = Mathf::Lerp(l.max.y, l.min.y, Mathf::Clamp01(position.y));
  MoveTo(offset);
}

std::string ScrollRect::ValueText() const {
  const Vector2 p = NormalizedPosition();
  return "(" + FloatText(p.x) + ", " + FloatText(p.y) + ")";
}

void ScrollRect::OnInitializePotentialDrag(const PointerEventData&) { velocity = {}; }

void ScrollRect::OnBeginDrag(const PointerEventData& data) {
  if (data.button == PointerButton::Left && IsActiveAndEnabled()) dragging_ = true;
}

void ScrollRect::OnDrag(const PointerEventData& data) {
  if (data.button != PointerButton::Left || !IsActiveAndEnabled() || !content) return;
  const Canvas* root = Canvas::RootCanvasOf(gameObject());
  const Vector2 step = data.delta / (root ? root->ScaleFactor() : 1.0f);
  const Vector2 wanted{horizontal ? step.x : 0.0f, vertical ? step.y : 0.0f};
  const Vector2 before = content->anchoredPosition;
  const Vector2 reached = MoveTo(before + wanted);
  const float dt = Time::UnscaledDeltaTime();
  velocity = dt > 0 ? (reached - before) / dt : Vector2{};
}

void ScrollRect::OnEndDrag(const PointerEventData&) { dragging_ = false; }

void ScrollRect::LateUpdate() {
  if (dragging_ || !content || velocity == Vector2{}) return;
  const float dt = Time::UnscaledDeltaTime();
  if (!inertia || dt <= 0) {
    if (!inertia) velocity = {};
    return;
  }
  velocity *= Mathf::Pow(decelerationRate, dt);
  if (Mathf::Abs(velocity.x) < 1.0f) velocity.x = 0;
  if (Mathf::Abs(velocity.y) < 1.0f) velocity.y = 0;
  const Vector2 target = content->anchoredPosition + velocity * dt;
  const Vector2 reached = MoveTo(target);
  // Stopped by an end of the range.
  if (reached.x != target.x) velocity.x = 0;
  if (reached.y != target.y) velocity.y = 0;
}

}  // namespace engine
