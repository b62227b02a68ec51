#pragma once
// A loaded scene: it owns its objects. Scenes are made by builder functions registered by name.

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/game_object.hpp"

namespace engine {

class Scene {
 public:
  explicit Scene(std::string sceneName) : name_(std::move(sceneName)) {}

  const std::string& Name() const { return name_; }
  bool IsLoaded() const { return loaded_; }
  int BuildIndex() const { return buildIndex_; }
  std::vector<GameObject*> RootObjects() const;
  const std::vector<std::unique_ptr<GameObject>>& Objects() const { return objects_; }

  // Start order by type: lower priorities start first; unlisted types are 0.
  template <class T>
  void SetExecutionOrder(int priority) {
    executionOrder_[std::type_index(typeid(T))] = priority;
  }
  int ExecutionOrderOf(const Component& c) const;

 private:
  friend class World;
  friend class GameObject;
  friend class Transform;
  std::string name_;
  int buildIndex_ = -1;
  bool loaded_ = true;
  std::vector<std::unique_ptr<GameObject>> objects_;  // roots and children, in creation order
  std::unordered_map<std::type_index, int> executionOrder_;
};

using SceneBuilder = std::function<void(Scene&)>;
// Fills a fresh root object with the template's tree.
using TemplateBuilder = std::function<void(GameObject& root)>;

enum class LoadSceneMode { Single, Additive };

}  // namespace engine
