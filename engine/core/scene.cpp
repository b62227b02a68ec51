#include "engine/core/scene.hpp"

namespace engine {

std::vector<GameObject*> Scene::RootObjects() const {
  std::vector<GameObject*> roots;
  for (const auto& go : objects_)
    if (!go->transform().Parent() && !go->DestroyPending()) roots.push_back(go.get());
  return roots;
}

int Scene::ExecutionOrderOf(const Component& c) const {
  auto it = executionOrder_.find(std::type_index(typeid(c)));
  return it == executionOrder_.end() ? 0 : it->second;
}

}  // namespace engine
