#include "engine/ui/ui_events.hpp"

#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {
namespace {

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

}  // namespace

GameObject* UiEvents::HandlerObject(PointerEventKind kind, GameObject& target) {
  if (!Reachable(target)) return nullptr;
  for (Transform* t = &target.transform(); t; t = t->Parent())
    if (HasHandler(kind, t->gameObject())) return &t->gameObject();
  return nullptr;
}

bool UiEvents::SendTo(PointerEventKind kind, GameObject& object, const PointerEventData& data) {
  if (!Reachable(object)) return false;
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
  return to && SendTo(kind, *to, data) ? to : nullptr;
}

bool UiEvents::Press(GameObject& target) {
  const Ref<GameObject> keep(target);
  PointerEventData data;
  data.position = data.pressPosition = CentreOf(target);
  Send(PointerEventKind::Down, target, data);
  if (!keep) return false;
  if (GameObject* dragObject = HandlerObject(PointerEventKind::Drag, target))
    SendTo(PointerEventKind::InitializePotentialDrag, *dragObject, data);
  if (!keep) return false;
  Send(PointerEventKind::Up, target, data);
  if (!keep) return false;
  return Send(PointerEventKind::Click, target, data) != nullptr;
}

bool UiEvents::Drag(GameObject& target, Vector2 delta) {
  const Ref<GameObject> keep(target);
  PointerEventData data;
  data.position = data.pressPosition = CentreOf(target);
  Send(PointerEventKind::Down, target, data);
  if (!keep) return false;
  const Ref<GameObject> dragObject = HandlerObject(PointerEventKind::Drag, target);
  const bool reached = static_cast<bool>(dragObject);
  // Any step may destroy the object: the handle is asked before each one.
  if (reached) {
    SendTo(PointerEventKind::InitializePotentialDrag, *dragObject, data);
    data.dragging = true;
    if (dragObject) SendTo(PointerEventKind::BeginDrag, *dragObject, data);
    data.position += delta;
    data.delta = delta;
    if (dragObject) SendTo(PointerEventKind::Drag, *dragObject, data);
    data.delta = Vector2{};
    if (dragObject) SendTo(PointerEventKind::EndDrag, *dragObject, data);
    data.dragging = false;
  }
  if (keep) Send(PointerEventKind::Up, target, data);
  return reached;
}

bool UiEvents::Type(GameObject& target, std::string text) {
  const Ref<InputField> field = target.GetComponent<InputField>();
  if (!field || !field->IsUsable()) return false;
  Press(target);
  if (!field) return false;
  field->SetText(std::move(text));
  if (field) field->DeactivateInputField();
  return true;
}

}  // namespace engine
