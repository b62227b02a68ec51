/*
 * Holds a scene's queue of build parts and its per-type priorities, which World reads when it
 * builds scenes and orders Awake and Start.
 */
#include "engine/core/scene.hpp"

namespace engine {
namespace {
std::uint64_t NextSceneId() {
  static std::uint64_t next = 0;
  return ++next;
}
}  // namespace

Scene::Scene(std::string sceneName) : name_(std::move(sceneName)), id_(NextSceneId()) {}

bool Scene::RunNextBuildPart() {
  if (parts_.empty()) return false;
  // The part leaves the queue before it runs, since it may add parts to the same deque.
  SceneBuildPart part = std::move(parts_.front());
  parts_.pop_front();
  part(*this);
  return true;
}

std::vector<GameObject*> Scene::RootObjects() const {
  std::vector<GameObject*> roots;
  for (const auto& go : objects_)
    if (!go->transform().Parent() && !go->DestroyPending()) roots.push_back(go.get());
  return roots;
}

int Scene::ExecutionOrderOf(const Component& c) const {
  // typeid gives the dynamic type, so a priority set for a base class does not reach its
  // subclasses.
  auto it = executionOrder_.find(std::type_index(typeid(c)));
  return it == executionOrder_.end() ? 0 : it->second;
}

}  // namespace engine
