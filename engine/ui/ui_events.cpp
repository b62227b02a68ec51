/*
 * Finds what lies under a screen point and delivers pointer events to the components that handle
 * them. A raycast picks the topmost graphic, HandlerObject climbs from there to the nearest object
 * with a handler, and SendTo calls the handlers on that one object. Press, Hold, Drag, TouchAt and
 * Type build whole gestures from these steps, starting from a target object instead of a finger.
 * Since a handler may destroy what it was called on, the gestures check their references between
 * events.
 */
#include "engine/ui/ui_events.hpp"

#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/screen_cover.hpp"

namespace engine {
namespace {

// Null data makes this a question only: it reports whether the component implements the handler
// interface without calling it.
template <class H, void (H::*Fn)(const PointerEventData&)>
bool Visit(Component& c, const PointerEventData* data) {
  auto* h = dynamic_cast<H*>(&c);
  if (h && data) (h->*Fn)(*data);
  return h != nullptr;
}

// True when the component answers the kind; with data, also calls it.
bool Handle(PointerEventKind kind, Component& c, const PointerEventData* data) {
  switch (kind) {
    case PointerEventKind::Down: return Visit<PointerDownHandler, &PointerDownHandler::OnPointerDown>(c, data);
    case PointerEventKind::Up: return Visit<PointerUpHandler, &PointerUpHandler::OnPointerUp>(c, data);
    case PointerEventKind::Click: return Visit<PointerClickHandler, &PointerClickHandler::OnPointerClick>(c, data);
    case PointerEventKind::InitializePotentialDrag:
      return Visit<InitializePotentialDragHandler, &InitializePotentialDragHandler::OnInitializePotentialDrag>(c, data);
    case PointerEventKind::BeginDrag: return Visit<BeginDragHandler, &BeginDragHandler::OnBeginDrag>(c, data);
    case PointerEventKind::Drag: return Visit<DragHandler, &DragHandler::OnDrag>(c, data);
    case PointerEventKind::EndDrag: return Visit<EndDragHandler, &EndDragHandler::OnEndDrag>(c, data);
  }
  return false;
}

// An object that is inactive, about to be destroyed or not shown by its canvas gets no events of
// any kind, releases included.
bool Reachable(const GameObject& go) {
  return go.ActiveInHierarchy() && !go.DestroyPending() && Canvas::IsShown(go);
}

bool Answers(const Component& c) { return !c.DestroyPending() && c.IsActiveAndEnabled(); }

bool HasHandler(PointerEventKind kind, const GameObject& go) {
  for (const auto& c : go.Components())
    if (Answers(*c) && Handle(kind, *c, nullptr)) return true;
  return false;
}

Vector2 CentreOf(const GameObject& go) {
  const RectTransform* rt = go.GetComponent<RectTransform>();
  return rt ? rt->ScreenRect().Center() : Vector2{};
}

// A release always gets through, so that nothing stays held under a full-screen ad.
bool StartsOrMovesAPress(PointerEventKind kind) { return kind != PointerEventKind::Up && kind != PointerEventKind::EndDrag; }

bool ScreenCovered() { return ScreenCover::Current().IsUp(); }

int SortingOrderOf(const GameObject& go) {
  const Canvas* root = Canvas::RootCanvasOf(go);
  return root ? root->sortingOrder : 0;
}

// The object needs a rectangle containing the point, a root canvas that shows it, and at least one
// enabled graphic that accepts raycasts.
bool IsRaycastTargetAt(const GameObject& go, Vector2 point) {
  const RectTransform* rt = go.GetComponent<RectTransform>();
  if (!rt || !Canvas::RootCanvasOf(go) || !Canvas::IsShown(go) || !rt->Contains(point)) return false;
  for (const Graphic* g : go.GetComponents<Graphic>())
    if (g->raycastTarget && g->IsActiveAndEnabled()) return true;
  return false;
}

// Draw order, bottom to top: the root canvas's sorting order, then the place in the hierarchy.
struct Layer {
  // The defaulted comparison goes in declaration order, so this field must stay first: sorting
  // order 1 at index 0 lies above sorting order 0 at index 50.
  int sortingOrder;
  int hierarchyIndex;
  auto operator<=>(const Layer&) const = default;
};

// The topmost raycast target under the point, with `alsoHit` (when it is visited) counted as hit.
GameObject* Topmost(Vector2 point, const GameObject* alsoHit) {
  GameObject* best = nullptr;
  Layer bestLayer{};
  int index = 0;
  World::Current().ForEachActiveObject([&](GameObject& go) {
    // The index advances for each visited object, hit or not, so it reflects the place in the
    // walk. Later objects win within the same sorting order.
    const Layer layer{SortingOrderOf(go), index++};
    if ((&go == alsoHit || IsRaycastTargetAt(go, point)) && (!best || bestLayer < layer)) {
      best = &go;
      bestLayer = layer;
    }
    return true;
  });
  return best;
}

bool WithinSubtree(const GameObject& go, const GameObject& root) {
  for (const Transform* t = &go.transform(); t; t = t->Parent())
    if (&t->gameObject() == &root) return true;
  return false;
}

}  // namespace

GameObject* UiEvents::RaycastAt(Vector2 screenPoint) { return Topmost(screenPoint, nullptr); }

// Works out what a press at the target's centre would really hit. Under a screen cover the object
// stays null, which callers take as no press at all.
PressLanding UiEvents::Landing(GameObject& target) {
  PressLanding landing;
  if (const ScreenCover& cover = ScreenCover::Current(); cover.IsUp()) {
    landing.screenCover = cover.What();
    return landing;
  }
  // Stays the target itself when it has no rectangle or is not reachable, as there is then no
  // point to test for something on top.
  landing.object = &target;
  if (target.GetComponent<RectTransform>() && Reachable(target))
    if (GameObject* top = Topmost(CentreOf(target), &target)) landing.object = top;
  // Hitting a child still reaches the target, since events climb from the child; hitting a sibling
  // or an overlay does not.
  landing.reachesTarget = WithinSubtree(*landing.object, target);
  return landing;
}

// Climbs from the target itself to the root and stops at the first object with an enabled handler
// of this kind. Reachability is tested on the target only; SendTo tests the object found.
GameObject* UiEvents::HandlerObject(PointerEventKind kind, GameObject& target) {
  if (!Reachable(target)) return nullptr;
  for (Transform* t = &target.transform(); t; t = t->Parent())
    if (HasHandler(kind, t->gameObject())) return &t->gameObject();
  return nullptr;
}

bool UiEvents::SendTo(PointerEventKind kind, GameObject& object, const PointerEventData& data) {
  // Up and EndDrag pass a screen cover, while the other kinds are dropped.
  if (!Reachable(object) || (StartsOrMovesAPress(kind) && ScreenCovered())) return false;
  // A handler may add, remove or disable components: take the answering ones first, and ask
  // again before each call.
  std::vector<Ref<Component>> handlers;
  for (const auto& c : object.Components())
    if (Answers(*c) && Handle(kind, *c, nullptr)) handlers.emplace_back(c.get());
  bool delivered = false;
  for (const Ref<Component>& h : handlers)
    if (h && Answers(*h)) delivered = Handle(kind, *h, &data) || delivered;
  return delivered;
}

GameObject* UiEvents::Send(PointerEventKind kind, GameObject& target, const PointerEventData& data) {
  GameObject* to = HandlerObject(kind, target);
  // Null means nothing was delivered, either for want of a handler or because SendTo turned the
  // event away.
  return to && SendTo(kind, *to, data) ? to : nullptr;
}

bool UiEvents::Press(GameObject& target) {
  const PressLanding landing = Landing(target);
  if (!landing.object) return false;
  // Watches the hit object through the sequence. Each handler may destroy it, and the plain
  // reference below must not be used after that.
  const Ref<GameObject> keep(*landing.object);
  GameObject& hit = *landing.object;
  PointerEventData data;
  data.position = data.pressPosition = CentreOf(target);
  Send(PointerEventKind::Down, hit, data);
  if (!keep) return false;
  if (GameObject* dragObject = HandlerObject(PointerEventKind::Drag, hit))
    SendTo(PointerEventKind::InitializePotentialDrag, *dragObject, data);
  if (!keep) return false;
  Send(PointerEventKind::Up, hit, data);
  if (!keep) return false;
  // The click goes to whatever was hit, even an object covering the target, but success is
  // reported only when the hit lies within the target.
  return Send(PointerEventKind::Click, hit, data) != nullptr && landing.reachesTarget;
}

// Sends the down without a release; the result is the object that took it, or null.
GameObject* UiEvents::Hold(GameObject& target) {
  const PressLanding landing = Landing(target);
  if (!landing.object) return nullptr;
  PointerEventData data;
  data.position = data.pressPosition = CentreOf(target);
  return Send(PointerEventKind::Down, *landing.object, data);
}

bool UiEvents::Drag(GameObject& target, Vector2 delta) {
  DragGesture gesture(target);
  gesture.Move(delta);
  gesture.End();
  return gesture.Reaches();
}

// Performs the whole start of a drag: down, potential drag, then begin drag. A covered screen
// marks the gesture as ended at once, so later Move and End calls do nothing.
DragGesture::DragGesture(GameObject& target) {
  const PressLanding landing = UiEvents::Landing(target);
  if (!landing.object) {
    ended_ = true;
    return;
  }
  hit_ = landing.object;
  data_.position = data_.pressPosition = CentreOf(target);
  UiEvents::Send(PointerEventKind::Down, *hit_, data_);
  // Checked again because the down may have destroyed the object. The drag handler can be another
  // object than the one that took the down, for example a scroll area around a button.
  if (hit_) dragObject_ = UiEvents::HandlerObject(PointerEventKind::Drag, *hit_);
  reaches_ = dragObject_ && landing.reachesTarget;
  if (dragObject_) UiEvents::SendTo(PointerEventKind::InitializePotentialDrag, *dragObject_, data_);
  data_.dragging = true;
  if (dragObject_) UiEvents::SendTo(PointerEventKind::BeginDrag, *dragObject_, data_);
}

DragGesture::~DragGesture() { End(); }

void DragGesture::Move(Vector2 delta) {
  if (ended_ || !dragObject_) return;
  data_.position += delta;
  data_.delta = delta;
  UiEvents::SendTo(PointerEventKind::Drag, *dragObject_, data_);
  // Cleared so that the end events do not carry the last step as a movement.
  data_.delta = Vector2{};
}

void DragGesture::End() {
  if (ended_) return;
  // Set before the events go out, so the destructor, or a handler calling End, does not release
  // twice.
  ended_ = true;
  if (dragObject_) UiEvents::SendTo(PointerEventKind::EndDrag, *dragObject_, data_);
  data_.dragging = false;
  if (hit_) UiEvents::Send(PointerEventKind::Up, *hit_, data_);
}

// Unlike Press, it touches a given point and refuses when something outside the target lies on top
// there. True means the touch landed, not that a handler answered it.
bool UiEvents::TouchAt(GameObject& target, Vector2 point, Vector2 delta) {
  const RectTransform* rt = target.GetComponent<RectTransform>();
  if (!rt || !rt->Contains(point) || !Reachable(target) || ScreenCovered()) return false;
  GameObject* top = Topmost(point, &target);
  if (!top || !WithinSubtree(*top, target)) return false;
  const Ref<GameObject> keep(*top);
  PointerEventData data;
  data.position = data.pressPosition = point;
  Send(PointerEventKind::Down, *top, data);
  // The touch did land, so it counts even though its object is gone and gets no further events.
  if (!keep) return true;
  const Ref<GameObject> dragObject = HandlerObject(PointerEventKind::Drag, *top);
  if (dragObject) SendTo(PointerEventKind::InitializePotentialDrag, *dragObject, data);
  const bool moves = delta.x != 0 || delta.y != 0;
  if (moves && dragObject) {
    data.dragging = true;
    SendTo(PointerEventKind::BeginDrag, *dragObject, data);
    data.position += delta;
    data.delta = delta;
    if (dragObject) SendTo(PointerEventKind::Drag, *dragObject, data);
    data.delta = Vector2{};
    if (dragObject) SendTo(PointerEventKind::EndDrag, *dragObject, data);
    data.dragging = false;
  }
  if (keep) Send(PointerEventKind::Up, *top, data);
  // Any movement rules out the click, even when no object handles the drag: a delta of (0, 0) is a
  // tap, (0, 5) is not.
  if (keep && !moves) Send(PointerEventKind::Click, *top, data);
  return true;
}

bool UiEvents::Type(GameObject& target, std::string text) {
  const Ref<InputField> field = target.GetComponent<InputField>();
  if (!field || !field->IsUsable()) return false;
  // The press comes first, as it would from a user, and its handlers may destroy the field, hence
  // the second test.
  if (!Press(target) || !field) return false;
  field->SetText(std::move(text));
  if (field) field->DeactivateInputField();
  return true;
}

}  // namespace engine
