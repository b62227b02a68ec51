/*
 * Builds objects around their transform, finds them by name, path or tag, and hands messages to
 * their components. The searches walk the world's active objects; a visitor returning false ends
 * the walk, so single lookups give the first match in the world's order. Activation and attachment
 * update the object first, then notify the world.
 */
#include "engine/core/game_object.hpp"

#include "engine/core/scene.hpp"
#include "engine/core/world.hpp"

namespace engine {

// The transform bypasses Attach: it becomes the first entry of components_ without raising
// componentsRevision_ or calling OnAttached. transform_ points at that owned entry.
GameObject::GameObject(Key, std::string objectName) {
  name = std::move(objectName);
  auto t = std::make_unique<Transform>();
  t->gameObject_ = this;
  t->name = name;
  transform_ = t.get();
  components_.push_back(std::move(t));
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string objectName) { return World::Current().CreateGameObject(std::move(objectName)); }

GameObject* GameObject::Find(std::string_view nameOrPath) {
  // "A/B/C" takes a root named A and looks up "B/C" from it; a plain name matches at any depth.
  const std::size_t slash = nameOrPath.find('/');
  GameObject* found = nullptr;
  World::Current().ForEachActiveObject([&](GameObject& go) {
    if (slash == std::string_view::npos) {
      if (go.name == nameOrPath) found = &go;
    } else if (!go.transform().Parent() && go.name == nameOrPath.substr(0, slash)) {
      Transform* t = go.transform().Find(nameOrPath.substr(slash + 1));
      // An inactive hit is passed over, and the walk goes on to other roots of that name.
      if (t && t->gameObject().ActiveInHierarchy()) found = &t->gameObject();
    }
    return found == nullptr;
  });
  return found;
}

GameObject* GameObject::FindWithTag(std::string_view t) {
  GameObject* found = nullptr;
  World::Current().ForEachActiveObject([&](GameObject& go) {
    if (go.tag == t) found = &go;
    return found == nullptr;
  });
  return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view t) {
  std::vector<GameObject*> out;
  World::Current().ForEachActiveObject([&](GameObject& go) {
    if (go.tag == t) out.push_back(&go);
    return true;
  });
  return out;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  World::Current().OnActiveChanged(*this);
}

void GameObject::SendMessage(std::string_view message, const MessageArg& arg) {
  // Handlers may add or remove components: walk a snapshot of live handles.
  std::vector<Ref<Component>> targets;
  targets.reserve(components_.size());
  for (const auto& c : components_) targets.emplace_back(c.get());
  for (const auto& ref : targets)
    if (Component* c = ref.Get(); c && !c->DestroyPending()) c->HandleMessage(message, arg);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  c.gameObject_ = this;
  c.name = name;
  components_.push_back(std::move(component));
  // Raised before OnAttached, so code run from there already sees the new revision.
  ++componentsRevision_;
  World::Current().OnAttached(c);
}

}  // namespace engine
