#include "engine/ui/scroll_rect.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/canvas.hpp"

namespace engine {

Vector2 ScrollRect::Range() const {
  const RectTransform* view = viewport ? viewport.Get() : gameObject().GetComponent<RectTransform>();
  if (!content || !view) return {};
  const Vector2 c = content->Size();
  const Vector2 v = view->Size();
  return {Mathf::Max(0.0f, c.x - v.x), Mathf::Max(0.0f, c.y - v.y)};
}

Vector2 ScrollRect::ClampOffset(Vector2 offset) const {
  const Vector2 range = Range();
  return {Mathf::Clamp(offset.x, -range.x, 0.0f), Mathf::Clamp(offset.y, 0.0f, range.y)};
}

Vector2 ScrollRect::NormalizedPosition() const {
  const Vector2 range = Range();
  const Vector2 offset = content ? content->anchoredPosition : Vector2{};
  return {range.x > 0 ? Mathf::Clamp01(-offset.x / range.x) : 0.0f,
          range.y > 0 ? Mathf::Clamp01(1.0f - offset.y / range.y) : 1.0f};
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
  const Vector2 range = Range();
  Vector2 offset = content->anchoredPosition;
  if (range.x > 0) offset.x = -Mathf::Clamp01(position.x) * range.x;
  if (range.y > 0) offset.y = (1.0f - Mathf::Clamp01(position.y)) * range.y;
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
