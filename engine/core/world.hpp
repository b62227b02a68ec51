#pragma once
// The running game: loaded scenes, time, the frame loop, delayed calls, routines,
// scene and template registries, device settings and the preferences store.
// One world is current at a time; game code reaches it through World::Current().

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/async_operation.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/prefs/prefs_store.hpp"

namespace engine {

// What the device reports; tests and the program set it.
struct DeviceSettings {
  int systemMemorySizeMB = 4096;
  std::string systemLanguage = "English";
};

// Engine systems that run inside the frame at fixed places (physics, animation, audio).
enum class FramePhase { Physics, Animation, Audio };

// Base of an engine-level system (the animation system): one of each type
// per world, made on first use by World::GetSystem<T>(), whose constructor takes the world
// (to add its phase hooks). Systems are freed after every object, so components may still
// reach them from their disable and destroy callbacks while the world ends.
class WorldSystem {
 public:
  virtual ~WorldSystem() = default;
};

class World {
 public:
  World();   // becomes the current world
  // Destroys every object. When this world was current, the newest world still alive becomes
  // current again (none when it was the last); otherwise the current world stays.
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& Current();
  static World* CurrentOrNull();

  // ---- frame -------------------------------------------------------------------------
  // Advances one frame of `unscaledDelta` real seconds (see engine/README.md for the order).
  void Step(float unscaledDelta);
  // Advances frames of 1/fps until `seconds` of real time have passed.
  void RunFor(double seconds, float fps = 60.0f);
  void RunFrames(int frames, float fps = 60.0f);
  TimeState& GetTime() { return time_; }
  const TimeState& GetTime() const { return time_; }
  bool InFrame() const { return inFrame_; }

  // A hook the world calls in its phase of every frame (physics: every fixed step).
  void AddPhaseHook(FramePhase phase, std::function<void()> hook);

  // This world's system of type T, made (with T(World&)) on first use.
  template <class T>
  T& GetSystem() {
    static_assert(std::is_base_of_v<WorldSystem, T>);
    std::unique_ptr<WorldSystem>& slot = systems_[std::type_index(typeid(T))];
    if (!slot) slot = std::make_unique<T>(*this);
    return static_cast<T&>(*slot);
  }

  // The cached handle of a one-per-world game object of type T ("the store found in the scene",
  // "the current car"). Each world keeps its own, so with two worlds alive neither hands out the
  // other's object, and a world's handles end with it.
  template <class T>
  Ref<T>& InstanceSlot() {
    static const std::size_t index = NewInstanceSlotIndex();
    if (index >= instanceSlots_.size()) instanceSlots_.resize(index + 1);
    std::unique_ptr<InstanceSlotBase>& slot = instanceSlots_[index];
    if (!slot) slot = std::make_unique<InstanceSlotOf<T>>();
    return static_cast<InstanceSlotOf<T>&>(*slot).ref;
  }
  // The T in this world's slot; when the slot is empty, the first active T of the loaded scenes
  // is cached first. Never creates one.
  template <class T>
  T* CachedObjectOfType() {
    Ref<T>& slot = InstanceSlot<T>();
    if (!slot) slot = FindObjectOfType<T>();
    return slot.Get();
  }

  // ---- objects -----------------------------------------------------------------------
  // In the scene being built, else the active scene.
  GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);
  // Deferred to the end of the frame (immediate outside a frame is still deferred to the
  // next frame's end, or done by FlushDestroyed).
  void Destroy(Object* object);
  void Destroy(Object* object, double delay);
  void DestroyImmediate(Object* object);
  void DontDestroyOnLoad(GameObject* object);
  // Runs pending destruction now (tests and scene changes).
  void FlushDestroyed();

  // First component of type T on an active object, across loaded scenes in load order.
  template <class T>
  T* FindObjectOfType() const {
    T* found = nullptr;
    ForEachActiveObject([&](GameObject& go) {
      found = go.GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType() const {
    std::vector<T*> out;
    ForEachActiveObject([&](GameObject& go) {
      for (T* t : go.GetComponents<T>()) out.push_back(t);
      return true;
    });
    return out;
  }
  // Visits active objects depth first from each root of each loaded scene; stops on false.
  void ForEachActiveObject(const std::function<bool(GameObject&)>& visit) const;

  // ---- scenes and templates ----------------------------------------------------------
  void RegisterScene(std::string name, SceneBuilder builder);
  bool HasScene(std::string_view name) const;
  // The registered scenes' names, sorted.
  std::vector<std::string> SceneNames() const;
  // Unknown names log an error and return false. During a frame the load happens at its end.
  bool LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  // Starts a load spread over frame ends (see AsyncOperation and engine/README.md); never null.
  // An unknown name logs the same error as LoadScene and gives an operation already failed.
  std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                 LoadSceneMode mode = LoadSceneMode::Single);
  bool UnloadScene(std::string_view name);
  // Destroys the scene's objects over frame ends, at most asyncUnloadObjectsPerFrame a frame end
  // (whole trees: at least one root each time), then removes the scene; never null. A scene that is
  // not loaded logs the same error as UnloadScene and gives an operation already failed.
  std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);
  Scene* GetActiveScene() const { return activeScene_; }
  // The active scene is where new objects go and whose render settings are in force.
  bool SetActiveScene(Scene* scene);
  Scene* GetSceneByName(std::string_view name) const;
  std::vector<Scene*> LoadedScenes() const;  // in load order, the surviving-objects scene last
  Scene* DontDestroyScene() const { return dontDestroy_; }

  void RegisterTemplate(std::string path, TemplateBuilder builder);
  bool HasTemplate(std::string_view path) const;
  // Builds a fresh tree; wakes and enables it before returning. Null (and an error) when unknown.
  GameObject* Instantiate(std::string_view path, const Vector3& position = {},
                          const Quaternion& rotation = {}, Transform* parent = nullptr);

  // ---- assets ------------------------------------------------------------------------
  // Textures, materials, clips, mixers...: made once, kept until the world ends, found by
  // type and name. Everything else refers to them through Ref.
  template <class T, class... Args>
  T* CreateAsset(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    assets_.push_back(std::move(owned));
    return raw;
  }
  // Frees an asset made at run time at once: every Ref to it reads empty from here on. False
  // (and nothing happens) for anything that is not one of this world's assets.
  bool DestroyAsset(const Object* asset);
  template <class T>
  T* FindAsset(std::string_view assetName) const {
    for (const auto& a : assets_)
      if (a->name == assetName)
        if (auto* t = dynamic_cast<T*>(a.get())) return t;
    return nullptr;
  }

  // ---- settings ----------------------------------------------------------------------
  // Frame ends an asynchronous load takes to reach 0.9 (below 1 counts as 1); each load reads
  // it when it starts.
  int asyncLoadFrames = 10;
  // Objects an asynchronous unload destroys at one frame end (below 1 counts as 1).
  int asyncUnloadObjectsPerFrame = 200;
  DeviceSettings& Device() { return device_; }
  PrefsStore& Prefs() { return *prefs_; }
  void SetPrefs(std::unique_ptr<PrefsStore> prefs);

  // ---- used by components ------------------------------------------------------------
  void AddDelayedCall(Component& owner, std::string name, double delay, double repeatRate,
                      std::function<void()> call);
  void CancelDelayedCalls(const Component& owner, std::string_view name, bool allNames);
  bool HasDelayedCall(const Component& owner, std::string_view name, bool anyName) const;
  RoutineId StartRoutine(Component& owner, Routine routine);
  void StopRoutine(RoutineId id);
  void StopRoutines(const Component& owner);
  std::size_t RunningRoutineCount() const;

 private:
  friend class GameObject;
  friend class Component;
  friend class Transform;

  // A per-frame list: every component whose class may answer that callback, in attach order,
  // each beside a copy of its runnable flag (kept by Refresh). Entries of destroyed components
  // are emptied at once and removed, with those of components that turned out not to answer,
  // when the lists are compacted.
  struct ListEntry {
    Component* component;
    bool runnable;
  };
  enum FrameList : std::size_t { kUpdateList, kFixedList, kLateList, kFrameLists };

  struct DelayedCall {
    std::shared_ptr<ObjectLife> owner;
    Component* component;
    std::string name;
    double due;
    double repeat;  // <= 0: once
    std::uint64_t order;
    std::function<void()> call;
    bool cancelled = false;
  };
  struct RunningRoutine {
    std::uint64_t id;
    std::shared_ptr<ObjectLife> owner;
    Component* component;
    Routine::Handle handle;
    bool stopped = false;
    bool running = false;
  };
  struct Build {
    Scene* scene;
    std::vector<GameObject*> objects;
  };
  struct TimedDestroy {
    std::shared_ptr<ObjectLife> target;
    double due;
  };

  void OnAttached(Component& c);
  void OnActiveChanged(GameObject& go);
  void OnEnabledChanged(Component& c);
  void EndBuild();
  void NotifyEnable(Component& c);
  void NotifyDisable(Component& c);
  void QueueStart(Component& c);
  void RunStarts();
  template <class Call>
  void RunList(FrameList which, Call call);
  // Empties the component's entries (it is being destroyed).
  void Unlist(Component& c);
  void Refresh(Component& c);
  void CompactLists();
  void RunDelayedCalls();
  void ResumeRoutines(WaitKind phase);
  bool RoutineReady(const RoutineWait& w, WaitKind phase) const;
  void ResumeOne(RunningRoutine& r);
  void PrepareWait(RoutineWait& w) const;
  void FinishRoutine(RunningRoutine& r);
  void RunPendingLoads();
  void AdvanceAsyncLoads();
  // One frame end of an additive load's preparation: the builder, or its next part.
  void PrepareStaged(AsyncOperation& op);
  void ActivateStaged(AsyncOperation& op);
  // Every additive load not yet activated fails, its staged scene freed unwoken.
  void CancelAdditiveLoads(const std::string& singleName);
  void AdvanceUnload(AsyncOperation& op);
  // Runs `run` with the staged scene as the one being built, its objects kept for the wake.
  template <class Run>
  void InStagedBuild(AsyncOperation& op, Run run);
  bool DoLoadScene(const std::string& name, LoadSceneMode mode);
  void RemoveScene(Scene* scene);
  void MarkDestroyPending(GameObject& go);
  void MoveToScene(GameObject& go, Scene* scene);
  Scene* TargetScene() const;

  struct InstanceSlotBase {
    virtual ~InstanceSlotBase() = default;
  };
  template <class T>
  struct InstanceSlotOf final : InstanceSlotBase {
    Ref<T> ref;
  };
  // One index per slot type, the same in every world.
  static std::size_t NewInstanceSlotIndex();

  TimeState time_;
  double fixedAccumulator_ = 0.0;
  bool inFrame_ = false;
  bool flushing_ = false;
  int iterating_ = 0;
  bool listsDirty_ = false;

  std::vector<std::unique_ptr<Scene>> scenes_;  // loaded, in load order
  std::unique_ptr<Scene> dontDestroyOwned_;
  Scene* dontDestroy_ = nullptr;
  Scene* activeScene_ = nullptr;
  std::vector<Build> builds_;
  std::unordered_map<std::string, SceneBuilder> sceneBuilders_;
  std::unordered_map<std::string, TemplateBuilder> templates_;
  std::vector<std::pair<std::string, LoadSceneMode>> pendingLoads_;
  std::vector<std::shared_ptr<AsyncOperation>> asyncLoads_;  // running, in start order

  std::vector<ListEntry> frameLists_[kFrameLists];
  std::vector<Component*> startQueue_;
  std::uint64_t componentSequence_ = 0;

  std::vector<DelayedCall> delayed_;
  std::uint64_t delayedOrder_ = 0;
  std::vector<std::unique_ptr<RunningRoutine>> routines_;
  std::uint64_t routineIds_ = 0;
  std::uint64_t fixedRoutinePhases_ = 0;
  std::uint64_t endOfFramePhases_ = 0;
  int resumeDepth_ = 0;

  std::vector<std::shared_ptr<ObjectLife>> pendingDestroy_;
  std::vector<TimedDestroy> timedDestroy_;
  std::vector<std::function<void()>> physicsHooks_, animationHooks_, audioHooks_;

  DeviceSettings device_;
  std::unique_ptr<PrefsStore> prefs_;
  std::vector<std::unique_ptr<Object>> assets_;  // outlive every scene object (~World frees those first)
  std::unordered_map<std::type_index, std::unique_ptr<WorldSystem>> systems_;  // likewise
  std::vector<std::unique_ptr<InstanceSlotBase>> instanceSlots_;
};

// Shorthands for game code.
inline PrefsStore& Prefs() { return World::Current().Prefs(); }
inline void Destroy(Object* object) { World::Current().Destroy(object); }
inline void Destroy(Object* object, double delay) { World::Current().Destroy(object, delay); }
inline void DontDestroyOnLoad(GameObject* object) { World::Current().DontDestroyOnLoad(object); }
template <class T>
T* FindObjectOfType() {
  return World::Current().FindObjectOfType<T>();
}
// The running world's, or null when no world runs.
template <class T>
Ref<T>* InstanceSlot() {
  World* world = World::CurrentOrNull();
  return world ? &world->InstanceSlot<T>() : nullptr;
}
template <class T>
T* CachedObjectOfType() {
  World* world = World::CurrentOrNull();
  return world ? world->CachedObjectOfType<T>() : nullptr;
}
namespace SystemInfo {
inline int SystemMemorySize() { return World::Current().Device().systemMemorySizeMB; }
inline const std::string& SystemLanguage() { return World::Current().Device().systemLanguage; }
}  // namespace SystemInfo

}  // namespace engine
