/*
 * Lays out a rect from its anchors and tells components on the same object when its size changes.
 * Rects are computed on demand: each call climbs through the parents' rects until it meets a root
 * canvas or a parent with neither rect nor canvas, so nothing goes stale. Only the handler list
 * and the last seen size are kept between calls.
 */
#include "engine/ui/rect_transform.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/canvas.hpp"

namespace engine {
namespace {

Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

engine::Rect WholeCanvas(const Canvas& canvas) {
  const Vector2 size = canvas.CanvasSize();
  return {0, 0, size.x, size.y};
}

}  // namespace

engine::Rect RectTransform::ParentCanvasRect() const {
  const Transform* parent = transform().Parent();
  if (!parent) return {};
  const GameObject& up = parent->gameObject();
  // Tried before the canvas, so that a nested canvas with its own rect transform gives its
  // laid-out rect.
  if (const RectTransform* rt = up.GetComponent<RectTransform>()) return rt->CanvasRect();
  if (const Canvas* canvas = up.GetComponent<Canvas>()) return WholeCanvas(*canvas);
  return {};
}

engine::Rect RectTransform::CanvasRect() const {
  if (const Canvas* canvas = gameObject().GetComponent<Canvas>(); canvas && Canvas::RootCanvasOf(gameObject()) == canvas)
    return WholeCanvas(*canvas);
  const engine::Rect parent = ParentCanvasRect();
  const Vector2 spanMin = parent.Position() + Scale(anchorMin, parent.Size());
  const Vector2 span = Scale(anchorMax - anchorMin, parent.Size());
  const Vector2 size = span + sizeDelta;
  // Parent 800 wide at 0, anchors and pivot 0.5, sizeDelta 100, anchoredPosition 10: 400 + 0 + 10
  // - 50 puts the left edge at 360.
  const Vector2 min = spanMin + Scale(span, pivot) + anchoredPosition - Scale(size, pivot);
  return {min.x, min.y, size.x, size.y};
}

engine::Rect RectTransform::Rect() const {
  const Vector2 size = CanvasRect().Size();
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

// The anchor span stays the same, so the size changes exactly as sizeDelta does: from 180 to 150
// adds -30.
void RectTransform::SetSize(Vector2 size) { sizeDelta += size - Size(); }

void RectTransform::RefreshHandlers() {
  // A handler being destroyed stays listed until its object lets it go; the call skips it.
  const std::uint64_t revision = gameObject().ComponentsRevision();
  if (handlersKnown_ && revision == componentsRevision_) return;
  handlersKnown_ = true;
  componentsRevision_ = revision;
  handlers_.clear();
  for (const auto& c : gameObject().Components())
    if (!c->DestroyPending() && dynamic_cast<RectSizeChangedHandler*>(c.get())) handlers_.emplace_back(c.get());
}

void RectTransform::CheckSizeChanged() {
  RefreshHandlers();
  if (handlers_.empty()) {
    sizeSeen_ = false;  // nobody listens: the first handler to come starts from a fresh look
    return;
  }
  const Vector2 size = Size();
  const bool changed = sizeSeen_ && size != lastSize_;
  // Stored before the handlers run, so one that calls CheckSizeChanged again at the same size does
  // not set off another round.
  lastSize_ = size;
  sizeSeen_ = true;
  if (!changed) return;
  const std::vector<Ref<Component>> handlers = handlers_;  // a handler may add or remove components
  for (const Ref<Component>& ref : handlers) {
    Component* component = ref.Get();
    // Checked just before each call, since an earlier handler may have destroyed or disabled this
    // one.
    if (component && !component->DestroyPending() && component->IsActiveAndEnabled())
      dynamic_cast<RectSizeChangedHandler*>(component)->OnRectTransformDimensionsChange();
  }
}

engine::Rect RectTransform::ScreenRect() const {
  const engine::Rect r = CanvasRect();
  const Canvas* root = Canvas::RootCanvasOf(gameObject());
  const float scale = root ? root->ScaleFactor() : 1.0f;
  return {r.x * scale, r.y * scale, r.width * scale, r.height * scale};
}

}  // namespace engine
