#pragma once
// A loaded scene: it owns its objects. Scenes are made by builder functions registered by name.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/game_object.hpp"

namespace engine {

class Scene;
// One part of a scene's build (see Scene::AddBuildPart).
using SceneBuildPart = std::function<void(Scene&)>;

class Scene {
 public:
  explicit Scene(std::string sceneName);

  const std::string& Name() const { return name_; }
  // Unique among the scenes of the process: a scene unloaded and loaded again gets a new one, so
  // state kept per scene elsewhere (render settings) cannot outlive its scene by mistake.
  std::uint64_t Id() const { return id_; }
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

  // A builder may split its work into parts that run after it, in the order added, inside the same
  // build: every object of every part wakes with the scene, in one batch. A load that is not
  // asynchronous runs them straight after the builder; an asynchronous additive load runs one part
  // at each frame end while it prepares, so a large scene never costs one frame much. A part may add
  // parts of its own; they run after the ones already added.
  void AddBuildPart(SceneBuildPart part) { parts_.push_back(std::move(part)); }
  std::size_t PendingBuildParts() const { return parts_.size(); }

 private:
  friend class World;
  friend class GameObject;
  friend class Transform;
  // Runs the next part; false when none is left.
  bool RunNextBuildPart();

  std::string name_;
  std::uint64_t id_;
  std::deque<SceneBuildPart> parts_;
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
