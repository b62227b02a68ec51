/*
 * Runs a world: it steps frames, calls component callbacks, and creates, wakes and destroys
 * objects along with their scenes. Objects made during a build gather in builds_ and wake together
 * in EndBuild; Destroy marks its target at once, and FlushDestroyed later runs the callbacks and
 * frees memory. Step runs starts, fixed steps, updates, delayed calls, routines and late updates,
 * then flushes destruction and advances scene loads. Callbacks can re-enter these methods, so
 * queues are moved out before they are worked through, and passes go by index up to a size taken
 * at their start.
 */
#include "engine/core/world.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/log/log.hpp"
#include "engine/prefs/memory_prefs_store.hpp"

namespace engine {
namespace {
World* currentWorld = nullptr;
// Every world alive, oldest first: when the current one ends, the newest one left takes over,
// whichever order the worlds end in.
std::vector<World*>& LiveWorlds() {
  static std::vector<World*> worlds;
  return worlds;
}

// Depth first, parent before children.
void CollectTree(GameObject& go, std::vector<GameObject*>& out) {
  out.push_back(&go);
  for (Transform* child : go.transform().Children()) CollectTree(child->gameObject(), out);
}

void LogUnknownScene(const std::string& name) {
  Log::Error("Scene '" + name + "' couldn't be loaded: no scene of that name is registered");
}

// Components lie wherever their objects were allocated, so a frame pass would wait on memory for
// each one it calls; asking for the one this many entries ahead overlaps those waits.
constexpr std::size_t kPrefetchAhead = 8;

// Where an asynchronous load waits for activation.
constexpr float kAsyncPrepared = 0.9f;
}  // namespace

// The new world becomes current at once and has an empty active scene, so objects can be created
// right away. The DontDestroyOnLoad scene is kept outside scenes_, which is why a single load that
// clears scenes_ leaves it standing.
World::World() {
  LiveWorlds().push_back(this);
  currentWorld = this;
  prefs_ = std::make_unique<MemoryPrefsStore>();
  scenes_.push_back(std::make_unique<Scene>("Untitled"));
  activeScene_ = scenes_.back().get();
  dontDestroyOwned_ = std::make_unique<Scene>("DontDestroyOnLoad");
  dontDestroy_ = dontDestroyOwned_.get();
}

World::~World() {
  World* outer = currentWorld;
  currentWorld = this;  // teardown callbacks still see this world
  pendingLoads_.clear();
  for (Scene* scene : LoadedScenes())
    for (GameObject* root : scene->RootObjects()) Destroy(root);
  // Scenes still being built out of sight: their objects never woke, but they are listed.
  for (auto& op : asyncLoads_)
    if (op->staged_)
      for (GameObject* root : op->staged_->RootObjects()) Destroy(root);
  FlushDestroyed();
  // The staged scenes are freed after the flush, because the flush still goes through their object
  // lists.
  for (auto& op : asyncLoads_) op->staged_.reset();
  for (auto& r : routines_)
    if (r->handle) r->handle.destroy();
  routines_.clear();
  delayed_.clear();
  // Callers may still hold their operations; they read as failed rather than waiting forever.
  for (auto& op : asyncLoads_) op->Fail("scene '" + op->sceneName_ + "' was not loaded: the world ended first");
  asyncLoads_.clear();
  std::vector<World*>& live = LiveWorlds();
  live.erase(std::remove(live.begin(), live.end(), this), live.end());
  currentWorld = (outer != this) ? outer : (live.empty() ? nullptr : live.back());
}

World& World::Current() {
  if (!currentWorld) {
    std::fputs("engine: no current world\n", stderr);
    std::abort();
  }
  return *currentWorld;
}

World* World::CurrentOrNull() { return currentWorld; }

// The counter belongs to the process, not to a world, so two worlds do not get the same index from
// it.
std::size_t World::NewInstanceSlotIndex() {
  static std::size_t next = 0;
  return next++;
}

void World::SetPrefs(std::unique_ptr<PrefsStore> prefs) {
  // A null store is ignored, so the previous one stays in use.
  if (prefs) prefs_ = std::move(prefs);
}

// ---- frame ---------------------------------------------------------------------------

void World::AddPhaseHook(FramePhase phase, std::function<void()> hook) {
  switch (phase) {
    case FramePhase::Physics: physicsHooks_.push_back(std::move(hook)); break;
    case FramePhase::Animation: animationHooks_.push_back(std::move(hook)); break;
    case FramePhase::Audio: audioHooks_.push_back(std::move(hook)); break;
  }
}

void World::Step(float unscaledDelta) {
  // A NaN, infinite or negative delta counts as a frame of zero length: callbacks still run, but
  // time stands still.
  if (!std::isfinite(unscaledDelta) || unscaledDelta < 0.0f) unscaledDelta = 0.0f;
  // While this is set, LoadScene queues its request instead of tearing down scenes whose callbacks
  // are on the stack.
  inFrame_ = true;
  TimeState& t = time_;
  t.frameCount++;
  t.unscaledDeltaTime = unscaledDelta;
  t.unscaledTime += unscaledDelta;
  // The cut comes before the scale: a delta of 1 s with a maximum of 1/3 s and a scale of 2 gives
  // about 0.67 s of game time, while unscaledTime still moves by the full second.
  const float scaled = std::min(unscaledDelta, t.maximumDeltaTime) * t.timeScale;
  t.deltaTime = scaled;
  t.time += scaled;

  // Components woken since the last frame get Start before their first FixedUpdate.
  RunStarts();

  // Fixed steps: as many as the frame's game time holds. The small slack keeps 0.02 s
  // steps from slipping a frame through rounding.
  fixedAccumulator_ += scaled;
  // A 0.05 s frame with 0.02 s steps runs two and carries 0.01 s over to the next frame. The check
  // on fixedDeltaTime keeps a zero step from looping forever.
  while (t.fixedDeltaTime > 0.0f && fixedAccumulator_ + 1e-9 >= t.fixedDeltaTime) {
    fixedAccumulator_ -= t.fixedDeltaTime;
    t.fixedStepCount++;
    t.fixedTime += t.fixedDeltaTime;
    t.inFixedStep = true;
    // FixedUpdate code that reads the delta time sees the step's length; the frame's value is put
    // back after each step.
    t.deltaTime = t.fixedDeltaTime;
    RunList(kFixedList, [](Component& c) { c.FixedUpdate(); });
    for (std::size_t i = 0; i < physicsHooks_.size(); ++i) physicsHooks_[i]();
    ResumeRoutines(WaitKind::FixedStep);
    t.inFixedStep = false;
    t.deltaTime = scaled;
  }

  // A second round, so that components enabled during the fixed steps get Start before this
  // frame's Update.
  RunStarts();
  RunList(kUpdateList, [](Component& c) { c.Update(); });
  RunDelayedCalls();
  ResumeRoutines(WaitKind::NextFrame);
  for (std::size_t i = 0; i < animationHooks_.size(); ++i) animationHooks_[i]();
  RunList(kLateList, [](Component& c) { c.LateUpdate(); });
  for (std::size_t i = 0; i < audioHooks_.size(); ++i) audioHooks_[i]();
  ResumeRoutines(WaitKind::EndOfFrame);

  if (!timedDestroy_.empty()) {
    // Entries not yet due go to the front and the due tail is moved out, so the list is settled
    // before any Destroy call. Due times are game time, so a time scale of 0 holds them back.
    auto due = std::partition(timedDestroy_.begin(), timedDestroy_.end(),
                              [&](const TimedDestroy& d) { return d.due > t.time; });
    std::vector<TimedDestroy> now(std::make_move_iterator(due), std::make_move_iterator(timedDestroy_.end()));
    timedDestroy_.erase(due, timedDestroy_.end());
    for (auto& d : now)
      if (d.target->object) Destroy(d.target->object);
  }
  // Objects destroyed during the frame are freed here, before any scene change begins.
  FlushDestroyed();
  inFrame_ = false;
  RunPendingLoads();
  AdvanceAsyncLoads();
  RunPendingLoads();  // loads asked for by the scenes just activated
}

void World::RunFor(double seconds, float fps) {
  if (fps <= 0.0f) return;
  // Rounded to the nearest whole frame: 0.25 s at 30 fps is 7.5, which runs 8 frames.
  const long long frames = std::llround(seconds * fps);
  for (long long i = 0; i < frames; ++i) Step(1.0f / fps);
}

void World::RunFrames(int frames, float fps) {
  for (int i = 0; i < frames; ++i) Step(1.0f / fps);
}

// Calls one callback on each runnable entry. iterating_ counts nested passes; while it is above
// zero, removals leave holes in the list and compaction waits for the outermost pass to finish, so
// indices keep their meaning.
template <class Call>
void World::RunList(FrameList which, Call call) {
  ++iterating_;
  // Components added during the pass join from the next one. A component whose callback is
  // the empty default marks itself (MarkUnused) and leaves the list when it is compacted. The
  // list may grow during the pass, so each entry is looked up afresh.
  std::vector<ListEntry>& list = frameLists_[which];
  const std::size_t n = list.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (i + kPrefetchAhead < n) {
      // Its virtual table pointer, and the first of its own fields (after the engine's part).
      const char* ahead = reinterpret_cast<const char*>(list[i + kPrefetchAhead].component);
      // A prefetch is a hint that does not fault on a bad address, so holes need no check here.
      __builtin_prefetch(ahead);
      __builtin_prefetch(ahead + sizeof(Component));
    }
    const ListEntry& entry = list[i];
    // Unlist clears runnable together with the pointer, so a hole is skipped and its null
    // component is not dereferenced.
    if (entry.runnable) call(*entry.component);
  }
  --iterating_;
  if (iterating_ == 0 && listsDirty_) CompactLists();
}

// Closes holes in place while keeping order: [A, null, B] becomes [A, B], and B's slot goes from 2
// to 1. Slots must be rewritten along with the move because Refresh and Unlist find entries
// through them. It must not run during a pass, as it shifts entries.
void World::CompactLists() {
  // These bits must stand in the same order as the frame lists they are matched with by index.
  static constexpr std::uint32_t kBits[kFrameLists] = {kCallUpdate, kCallFixedUpdate, kCallLateUpdate};
  for (std::size_t k = 0; k < kFrameLists; ++k) {
    std::vector<ListEntry>& list = frameLists_[k];
    std::size_t kept = 0;
    for (const ListEntry& entry : list) {
      Component* c = entry.component;
      if (!c) continue;
      if (c->unusedCallbacks_ & kBits[k]) {
        // With no slot, Refresh and Unlist pass over this list for the component from now on.
        c->listSlots_[k] = Component::kNotListed;
        continue;
      }
      c->listSlots_[k] = static_cast<std::uint32_t>(kept);
      list[kept++] = entry;
    }
    list.resize(kept);
  }
  listsDirty_ = false;
}

void World::Unlist(Component& c) {
  for (std::size_t k = 0; k < kFrameLists; ++k) {
    const std::uint32_t slot = c.listSlots_[k];
    if (slot == Component::kNotListed) continue;
    // A hole, not an erase: erasing would shift later entries under a running pass and make their
    // stored slots wrong.
    frameLists_[k][slot] = {nullptr, false};
    c.listSlots_[k] = Component::kNotListed;
    listsDirty_ = true;
  }
}

// ---- lifecycle -----------------------------------------------------------------------

void World::OnAttached(Component& c) {
  c.sequence_ = ++componentSequence_;
  // Transforms take no part in the lifecycle: they are not listed, woken or enabled.
  if (dynamic_cast<Transform*>(&c)) return;
  for (std::size_t k = 0; k < kFrameLists; ++k) {
    // Components are listed as soon as they are attached, so callback order follows attach order.
    // The entry becomes runnable later, once RunStarts has marked the component as started.
    c.listSlots_[k] = static_cast<std::uint32_t>(frameLists_[k].size());
    frameLists_[k].push_back({&c, c.runnable_});
  }
  GameObject& go = *c.gameObject_;
  if (go.building_ || !go.activeInHierarchy_) return;  // wakes with its build or on activation
  // Set before the call, so an activation change inside Awake does not wake the component a second
  // time.
  c.awoken_ = true;
  c.Awake();
  // Checked after Awake, which may itself have disabled, destroyed or deactivated the component.
  if (c.enabled_ && !c.destroyPending_ && go.activeInHierarchy_) NotifyEnable(c);
}

void World::NotifyEnable(Component& c) {
  if (c.enableNotified_) return;
  // The flag pairs the callbacks: a second OnEnable needs an OnDisable in between. It is set
  // before the call so that re-entry sees the new state.
  c.enableNotified_ = true;
  c.OnEnable();
  QueueStart(c);
}

void World::NotifyDisable(Component& c) {
  if (!c.enableNotified_) return;
  c.enableNotified_ = false;
  c.OnDisable();
}

void World::QueueStart(Component& c) {
  // A component starts once. startQueued_ prevents a duplicate entry when it is disabled and
  // enabled again before its start comes up.
  if (c.started_ || c.startQueued_) return;
  c.startQueued_ = true;
  startQueue_.push_back(&c);
}

void World::RunStarts() {
  // Start may enable further components; they form the next batch and start within this same call.
  while (!startQueue_.empty()) {
    std::vector<Component*> batch = std::move(startQueue_);
    startQueue_.clear();
    // The sort is stable: priorities 0, -10, 0 run the -10 first and then the two zeros in the
    // order they were queued. Priorities apply within a batch, not across batches.
    std::stable_sort(batch.begin(), batch.end(), [](const Component* a, const Component* b) {
      const Scene* sa = a->gameObject_->GetScene();
      const Scene* sb = b->gameObject_->GetScene();
      return (sa ? sa->ExecutionOrderOf(*a) : 0) < (sb ? sb->ExecutionOrderOf(*b) : 0);
    });
    for (Component* c : batch) {
      // Cleared before the checks, so a component skipped for being disabled is queued again when
      // it is next enabled.
      c->startQueued_ = false;
      if (c->started_ || c->destroyPending_ || !c->IsActiveAndEnabled()) continue;
      c->started_ = true;
      // Makes the component runnable in the frame lists; until now its Update calls were held
      // back.
      Refresh(*c);
      c->Start();
    }
  }
}

// Folds four conditions into one flag and copies it to the list entries, so a frame pass has a
// single value to test. It must be called after a change to any of those four, or the lists go on
// using the old answer.
void World::Refresh(Component& c) {
  c.runnable_ = c.started_ && c.enabled_ && !c.destroyPending_ && c.gameObject_->activeInHierarchy_;
  for (std::size_t k = 0; k < kFrameLists; ++k)
    if (const std::uint32_t slot = c.listSlots_[k]; slot != Component::kNotListed)
      frameLists_[k][slot].runnable = c.runnable_;
}

void World::OnEnabledChanged(Component& c) {
  Refresh(c);
  // Before waking, during a build or on an inactive object the flag alone changes; EndBuild or
  // OnActiveChanged reads it later and sends the callback.
  if (!c.awoken_ || c.gameObject_->building_ || !c.gameObject_->activeInHierarchy_) return;
  if (c.enabled_) NotifyEnable(c);
  else NotifyDisable(c);
}

// Called after a change of active state or of parent. It first brings the flags of the whole
// subtree up to date, then runs callbacks for the objects whose state really changed, so callbacks
// see a consistent hierarchy.
void World::OnActiveChanged(GameObject& root) {
  std::vector<GameObject*> changed;
  auto recompute = [&](auto&& self, GameObject& go) -> void {
    const Transform* parent = go.transform().Parent();
    // A parent must be handled before its children, as their result rests on its flag. When the
    // root goes inactive, a child whose own activeSelf_ is already false does not change and gets
    // no callback.
    const bool now = go.activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
    if (now != go.activeInHierarchy_) {
      go.activeInHierarchy_ = now;
      changed.push_back(&go);
      for (auto& c : go.components_) Refresh(*c);
    }
    for (Transform* child : go.transform().Children()) self(self, child->gameObject());
  };
  recompute(recompute, root);
  if (changed.empty()) return;

  // Handles rather than pointers, because one component's callback may destroy another that is
  // still waiting in this list.
  std::vector<Ref<Component>> comps;
  for (GameObject* go : changed) {
    // Objects in an open build are woken by EndBuild, so just their flags are updated here.
    if (go->building_) continue;
    for (const auto& c : go->components_)
      if (!dynamic_cast<Transform*>(c.get())) comps.emplace_back(c.get());
  }
  // Two passes, so that every Awake in the subtree has had its turn before the first OnEnable. The
  // state is tested again per component, since earlier callbacks may have changed it.
  if (root.activeInHierarchy_) {
    for (auto& ref : comps)
      if (Component* c = ref.Get(); c && !c->awoken_ && !c->destroyPending_ && c->gameObject_->activeInHierarchy_) {
        c->awoken_ = true;
        c->Awake();
      }
    for (auto& ref : comps)
      if (Component* c = ref.Get(); c && c->awoken_ && c->enabled_ && !c->destroyPending_ && c->gameObject_->activeInHierarchy_)
        NotifyEnable(*c);
  } else {
    for (auto& ref : comps)
      if (Component* c = ref.Get(); c && !c->gameObject_->activeInHierarchy_) {
        NotifyDisable(*c);
        StopRoutines(*c);  // routines end with their object's deactivation
      }
  }
}

void World::EndBuild() {
  // The build is closed before anything wakes, so objects made inside Awake do not join it. They
  // belong to an enclosing build if there is one, and otherwise wake as their components are
  // attached.
  Build build = std::move(builds_.back());
  builds_.pop_back();
  std::vector<Component*> comps;
  // Cleared for the whole batch first; otherwise a callback that touches a sibling object would
  // still find it under construction.
  for (GameObject* go : build.objects) go->building_ = false;
  for (GameObject* go : build.objects) {
    // Inactive objects are left unwoken; OnActiveChanged wakes them when they are first activated.
    if (go->destroyPending_ || !go->activeInHierarchy_) continue;
    for (const auto& c : go->components_)
      if (!dynamic_cast<Transform*>(c.get()) && !c->awoken_) comps.push_back(c.get());
  }
  if (build.scene) {
    // Components of equal priority keep the order in which their objects were created and they
    // were attached.
    std::stable_sort(comps.begin(), comps.end(), [&](const Component* a, const Component* b) {
      return build.scene->ExecutionOrderOf(*a) < build.scene->ExecutionOrderOf(*b);
    });
  }
  std::vector<Ref<Component>> refs(comps.begin(), comps.end());
  // Everything built together wakes first, then everything is enabled.
  for (auto& ref : refs)
    if (Component* c = ref.Get(); c && !c->awoken_ && !c->destroyPending_ && c->gameObject_->activeInHierarchy_) {
      c->awoken_ = true;
      c->Awake();
    }
  for (auto& ref : refs)
    if (Component* c = ref.Get(); c && c->awoken_ && c->enabled_ && !c->destroyPending_ && c->gameObject_->activeInHierarchy_)
      NotifyEnable(*c);
}

// ---- objects -------------------------------------------------------------------------

Scene* World::TargetScene() const { return builds_.empty() ? activeScene_ : builds_.back().scene; }

// A parent's scene comes first, then that of the innermost build, then the active one. The parent
// link is set directly instead of through SetParent, so the local pose keeps its defaults and no
// world position is preserved.
GameObject* World::CreateGameObject(std::string name, Transform* parent) {
  Scene* scene = parent ? parent->gameObject().GetScene() : TargetScene();
  if (!scene) scene = activeScene_;
  auto owned = std::make_unique<GameObject>(GameObject::Key{}, std::move(name));
  GameObject* go = owned.get();
  go->scene_ = scene;
  scene->objects_.push_back(std::move(owned));
  if (parent) {
    go->transform_->parent_ = parent;
    parent->children_.push_back(go->transform_);
    // Taken from the parent, so components attached under an inactive parent do not wake.
    go->activeInHierarchy_ = parent->gameObject().activeInHierarchy_;
  }
  if (!builds_.empty()) {
    // Holds back Awake in OnAttached until EndBuild releases the whole batch.
    go->building_ = true;
    builds_.back().objects.push_back(go);
  }
  return go;
}

void World::MarkDestroyPending(GameObject& go) {
  std::vector<GameObject*> tree;
  CollectTree(go, tree);
  for (GameObject* g : tree) {
    g->destroyPending_ = true;
    for (auto& c : g->components_) {
      c->destroyPending_ = true;
      // Takes the component out of the frame passes at once, although its memory lasts until the
      // flush.
      Refresh(*c);
    }
  }
}

// Marks the target now and leaves callbacks and freeing to FlushDestroyed. Null and already marked
// targets are ignored, so repeated calls queue one entry.
void World::Destroy(Object* object) {
  if (!object || object->destroyPending_) return;
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    MarkDestroyPending(*go);
  } else if (dynamic_cast<Transform*>(object)) {
    Log::Error("Can't destroy Transform component of '" + object->name + "'; destroy its object instead");
    return;
  } else {
    object->destroyPending_ = true;
    // The static cast relies on the target being a component here; assets go through DestroyAsset
    // instead.
    Refresh(static_cast<Component&>(*object));
  }
  // The life record is queued, not the pointer: the target may be freed along with an ancestor
  // before its own entry is reached, and the record then reads empty.
  pendingDestroy_.push_back(object->Life());
}

void World::Destroy(Object* object, double delay) {
  if (!object) return;
  if (delay <= 0.0) return Destroy(object);
  // Due in game time: a delay of 2.5 asked for at time 10 falls in the first frame whose time
  // reaches 12.5.
  timedDestroy_.push_back({object->Life(), time_.time + delay});
}

void World::DestroyImmediate(Object* object) {
  Destroy(object);
  // When called from a destruction callback this returns at once, and the flush already running
  // picks the entry up in its next batch.
  FlushDestroyed();
}

// Works in two stages. The loop marks objects as dying and runs their callbacks until no more
// destruction is queued, with all the memory still in place. The second stage then removes the
// dying from queues, routines, parents and builds, and erases the owning pointers last.
void World::FlushDestroyed() {
  if (flushing_) return;
  flushing_ = true;
  std::vector<GameObject*> deadObjects;
  std::vector<Component*> deadComponents;  // removed from objects that live on
  while (!pendingDestroy_.empty()) {
    std::vector<std::shared_ptr<ObjectLife>> batch = std::move(pendingDestroy_);
    pendingDestroy_.clear();
    for (auto& life : batch) {
      Object* o = life->object;
      if (!o) continue;
      std::vector<Component*> comps;
      if (auto* go = dynamic_cast<GameObject*>(o)) {
        // Already collected, for example through an ancestor in the same batch, so its callbacks
        // must not run twice.
        if (go->dying_) continue;
        std::vector<GameObject*> tree;
        CollectTree(*go, tree);
        for (GameObject* g : tree) {
          if (g->dying_) continue;
          g->dying_ = true;
          deadObjects.push_back(g);
          for (auto& c : g->components_) comps.push_back(c.get());
        }
      } else if (auto* c = dynamic_cast<Component*>(o)) {
        if (c->dying_ || c->gameObject_->dying_) continue;
        deadComponents.push_back(c);
        comps.push_back(c);
      }
      for (Component* c : comps) {
        c->dying_ = true;
        // Done before the callbacks, so the frame lists hold no pointer to something about to be
        // freed.
        Unlist(*c);
      }
      // Disable callbacks first, then destroy callbacks; both may queue more destruction.
      for (Component* c : comps) NotifyDisable(*c);
      // OnDestroy goes to components that had their Awake; those that did not wake are dropped
      // silently.
      for (Component* c : comps)
        if (c->awoken_) c->OnDestroy();
    }
  }

  if (!deadObjects.empty() || !deadComponents.empty()) {
    auto dying = [](Component* c) { return c && c->dying_; };
    // The start queue holds plain pointers, which would dangle once the components are freed.
    startQueue_.erase(std::remove_if(startQueue_.begin(), startQueue_.end(), dying), startQueue_.end());
    for (auto& r : routines_)
      if (r->handle && r->component->dying_) {
        // A coroutine frame can't be destroyed while it is executing. A running routine is just
        // marked, and ResumeOne frees it when it next suspends.
        r->stopped = true;
        if (!r->running) FinishRoutine(*r);
      }
    // The life record is tested first, since d.component may point to freed memory once the record
    // is empty. RunDelayedCalls looks its entries up again by number, so erasing during its pass
    // does not upset it.
    delayed_.erase(std::remove_if(delayed_.begin(), delayed_.end(),
                                  [](const DelayedCall& d) { return !d.owner->object || d.component->dying_; }),
                   delayed_.end());
    for (GameObject* go : deadObjects) {
      Transform* parent = go->transform_->parent_;
      // A dying parent goes away together with its child list, so just surviving parents need
      // theirs trimmed.
      if (parent && !parent->gameObject().dying_) {
        auto& v = parent->children_;
        v.erase(std::remove(v.begin(), v.end(), go->transform_), v.end());
      }
    }
    for (Component* c : deadComponents) {
      GameObject& owner = *c->gameObject_;  // erasing frees c
      auto& v = owner.components_;
      v.erase(std::remove_if(v.begin(), v.end(), [c](const auto& p) { return p.get() == c; }), v.end());
      ++owner.componentsRevision_;
    }
    // An object destroyed at once while its scene or template is still being built leaves the
    // build: it never wakes.
    auto dead = [](const GameObject* g) { return g->dying_; };
    for (Build& build : builds_)
      build.objects.erase(std::remove_if(build.objects.begin(), build.objects.end(), dead), build.objects.end());
    // Staged scenes are not among the loaded ones but own objects too, so they are added to the
    // sweep.
    std::vector<Scene*> scenes = LoadedScenes();
    for (auto& op : asyncLoads_)
      if (op->staged_) {
        scenes.push_back(op->staged_.get());
        auto& v = op->stagedObjects_;
        v.erase(std::remove_if(v.begin(), v.end(), dead), v.end());
      }
    // This frees the objects and their components, so it has to follow the steps above, which
    // still read their flags and links.
    for (Scene* scene : scenes) {
      auto& v = scene->objects_;
      v.erase(std::remove_if(v.begin(), v.end(), [](const auto& p) { return p->dying_; }), v.end());
    }
    // Inside a frame pass this is left to RunList, which compacts when the outermost pass ends.
    if (iterating_ == 0 && listsDirty_) CompactLists();
  }
  flushing_ = false;
}

// Moves ownership and keeps the objects at their addresses, so pointers and handles to them stay
// valid. The whole subtree goes along, and its objects are added at the end of the new scene's
// list.
void World::MoveToScene(GameObject& go, Scene* scene) {
  std::vector<GameObject*> tree;
  CollectTree(go, tree);
  for (GameObject* g : tree) {
    Scene* from = g->scene_;
    if (from == scene) continue;
    auto& v = from->objects_;
    auto it = std::find_if(v.begin(), v.end(), [g](const auto& p) { return p.get() == g; });
    if (it == v.end()) continue;
    // Ownership is taken out before the erase; otherwise erasing the slot would delete the object.
    std::unique_ptr<GameObject> owned = std::move(*it);
    v.erase(it);
    g->scene_ = scene;
    scene->objects_.push_back(std::move(owned));
  }
}

void World::DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  if (object->transform().Parent()) {
    Log::Warning("DontDestroyOnLoad only works for root objects: '" + object->name + "' is a child");
    return;
  }
  MoveToScene(*object, dontDestroy_);
}

void World::ForEachActiveObject(const std::function<bool(GameObject&)>& visit) const {
  // Visits parents before children. True means carry on, including past an inactive object whose
  // subtree is left out; false comes from the visitor and ends the whole walk.
  auto walk = [&](auto&& self, GameObject& go) -> bool {
    if (!go.activeInHierarchy_ || go.destroyPending_) return true;
    if (!visit(go)) return false;
    for (Transform* child : go.transform().Children())
      if (!self(self, child->gameObject())) return false;
    return true;
  };
  for (Scene* scene : LoadedScenes())
    for (const auto& go : scene->objects_)
      if (!go->transform().Parent() && !walk(walk, *go)) return;
}

// ---- scenes and templates ------------------------------------------------------------

void World::RegisterScene(std::string name, SceneBuilder builder) { sceneBuilders_[std::move(name)] = std::move(builder); }

bool World::HasScene(std::string_view name) const { return sceneBuilders_.count(std::string(name)) != 0; }

std::vector<std::string> World::SceneNames() const {
  std::vector<std::string> names;
  for (const auto& [name, builder] : sceneBuilders_) names.push_back(name);
  std::sort(names.begin(), names.end());
  return names;
}

bool World::LoadScene(std::string_view name, LoadSceneMode mode) {
  const std::string key(name);
  if (!HasScene(key)) {
    LogUnknownScene(key);
    return false;
  }
  // Inside a frame (or a build) the change waits for the end of the frame.
  if (inFrame_ || flushing_ || !builds_.empty()) {
    pendingLoads_.emplace_back(key, mode);
    // Here true means the request was accepted; the scene itself is not there until the queue
    // runs.
    return true;
  }
  return DoLoadScene(key, mode);
}

void World::RunPendingLoads() {
  // Loads may queue further loads, so this repeats until none is left.
  while (!pendingLoads_.empty()) {
    auto loads = std::move(pendingLoads_);
    pendingLoads_.clear();
    for (auto& [name, mode] : loads) DoLoadScene(name, mode);
  }
}

std::shared_ptr<AsyncOperation> World::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
  std::string key(name);
  std::shared_ptr<AsyncOperation> op(new AsyncOperation(key, mode, asyncLoadFrames));
  if (!HasScene(key)) {
    LogUnknownScene(key);
    // The caller gets a failed operation instead of null, and it is not put in the list.
    op->Fail("no scene named '" + key + "'");
    return op;
  }
  asyncLoads_.push_back(op);
  return op;
}

void World::AdvanceAsyncLoads() {
  // Loads started from here on (by the scenes being built) count from the next frame end.
  const std::size_t n = asyncLoads_.size();
  for (std::size_t i = 0; i < n; ++i) {
    std::shared_ptr<AsyncOperation> op = asyncLoads_[i];  // a copy: a build may add loads
    if (op->done_) continue;
    if (op->unload_) {
      AdvanceUnload(*op);
      continue;
    }
    // An additive load is built out of sight over several frame ends. A single load just counts
    // frames and then does its whole build in one go, because it must first tear down the current
    // scenes.
    if (op->mode_ == LoadSceneMode::Additive) {
      const bool prepared = op->builderRan_ && op->staged_->PendingBuildParts() == 0 && op->step_ >= op->frames_;
      if (!prepared) {
        PrepareStaged(*op);
        continue;
      }
      // Fully prepared, the load stays at 0.9 until the caller allows activation.
      if (!op->allowSceneActivation) continue;
      ActivateStaged(*op);
      continue;
    }
    // With frames_ at 3 the progress reads 0.3, 0.6 and 0.9, and the scene is loaded at the fourth
    // frame end.
    if (op->step_ < op->frames_) {
      ++op->step_;
      // From the step count, so the last step lands on 0.9 exactly.
      op->progress_ = op->step_ == op->frames_
                          ? kAsyncPrepared
                          : static_cast<float>(0.9 * op->step_ / op->frames_);
      continue;
    }
    if (!op->allowSceneActivation) continue;
    if (!DoLoadScene(op->sceneName_, op->mode_)) {
      op->Fail("no scene named '" + op->sceneName_ + "'");
      continue;
    }
    op->progress_ = 1.0f;
    op->done_ = true;
  }
  // Finished operations are removed after the loop, so its indices stay true while builds and
  // cancellations run.
  asyncLoads_.erase(std::remove_if(asyncLoads_.begin(), asyncLoads_.end(), [](const auto& op) { return op->done_; }),
                    asyncLoads_.end());
}

bool World::DoLoadScene(const std::string& name, LoadSceneMode mode) {
  auto it = sceneBuilders_.find(name);
  if (it == sceneBuilders_.end()) return false;
  if (mode == LoadSceneMode::Single) {
    // An additive scene still being built out of sight belongs to the scenes being replaced: built
    // on, it would wake on top of the new one. Its unwoken objects go without callbacks.
    CancelAdditiveLoads(name);
    for (auto& scene : scenes_)
      for (GameObject* root : scene->RootObjects()) Destroy(root);
    // Flushed while the old scenes still exist, so OnDisable and OnDestroy callbacks can still
    // reach them.
    FlushDestroyed();
    for (auto& scene : scenes_) scene->loaded_ = false;
    scenes_.clear();
    activeScene_ = nullptr;
  }
  scenes_.push_back(std::make_unique<Scene>(name));
  Scene* scene = scenes_.back().get();
  // After a single load the new scene becomes active, since the pointer was just cleared; an
  // additive one leaves the active scene alone.
  if (!activeScene_) activeScene_ = scene;
  SceneBuilder builder = it->second;  // the builder may register scenes
  // From here until EndBuild, objects made by the builder and its parts gather in this entry and
  // do not wake.
  builds_.push_back({scene, {}});
  builder(*scene);
  while (scene->RunNextBuildPart()) {
  }
  EndBuild();
  return true;
}

void World::CancelAdditiveLoads(const std::string& singleName) {
  std::vector<std::shared_ptr<AsyncOperation>> cancelled;
  for (auto& op : asyncLoads_)
    if (!op->done_ && !op->unload_ && op->mode_ == LoadSceneMode::Additive) cancelled.push_back(op);
  if (cancelled.empty()) return;
  for (auto& op : cancelled)
    if (op->staged_)
      for (GameObject* root : op->staged_->RootObjects()) Destroy(root);
  FlushDestroyed();
  for (auto& op : cancelled) {
    op->staged_.reset();
    op->stagedObjects_.clear();
    op->Fail("scene '" + op->sceneName_ + "' was not loaded: the single load of '" + singleName + "' replaced the scenes first");
  }
  // The operations stay listed until the frame end's pass drops them as done, so a pass walking
  // the list by index is not disturbed.
}

// Reopens the staged scene's build for one slice of work. The object list moves into builds_ and
// back out without EndBuild, so nothing wakes between slices.
template <class Run>
void World::InStagedBuild(AsyncOperation& op, Run run) {
  builds_.push_back({op.staged_.get(), std::move(op.stagedObjects_)});
  run(*op.staged_);
  // Read back through builds_, because nested builds may have made the vector move its entries.
  op.stagedObjects_ = std::move(builds_.back().objects);
  builds_.pop_back();
}

// Does one frame end's share of an additive load: the builder on the first call, then one build
// part per call.
void World::PrepareStaged(AsyncOperation& op) {
  if (!op.builderRan_) {
    auto it = sceneBuilders_.find(op.sceneName_);
    if (it == sceneBuilders_.end()) {
      op.Fail("no scene named '" + op.sceneName_ + "'");
      return;
    }
    op.staged_ = std::make_unique<Scene>(op.sceneName_);
    // The scene stays out of scenes_ as well, so a search by name does not find it before
    // activation.
    op.staged_->loaded_ = false;
    SceneBuilder builder = it->second;  // the builder may register scenes
    op.builderRan_ = true;
    InStagedBuild(op, [&](Scene& scene) { builder(scene); });
  } else {
    // When no part is left this builds nothing, and the call just uses up one of the minimum
    // frames.
    InStagedBuild(op, [](Scene& scene) { scene.RunNextBuildPart(); });
  }
  ++op.step_;
  // The parts left may grow as parts add parts; progress never goes back.
  const std::size_t left = op.staged_->PendingBuildParts();
  // With frames_ at 2 and three parts left after the builder, total is max(2, 1 + 3) = 4, so
  // progress goes 0.225, 0.45, 0.675, 0.9.
  const int total = std::max(op.frames_, op.step_ + static_cast<int>(left));
  const float now = (left == 0 && op.step_ >= op.frames_) ? kAsyncPrepared
                                                            : static_cast<float>(0.9 * op.step_ / total);
  op.progress_ = std::max(op.progress_, now);
}

void World::ActivateStaged(AsyncOperation& op) {
  op.staged_->loaded_ = true;
  Scene* scene = op.staged_.get();
  // The scene joins the loaded ones before EndBuild wakes it, so its Awake callbacks can find it
  // by name.
  scenes_.push_back(std::move(op.staged_));
  builds_.push_back({scene, std::move(op.stagedObjects_)});
  op.stagedObjects_.clear();
  EndBuild();
  op.progress_ = 1.0f;
  op.done_ = true;
}

std::shared_ptr<AsyncOperation> World::UnloadSceneAsync(std::string_view name) {
  // The mode and frame count given here play no part in an unload, which works from object counts.
  std::shared_ptr<AsyncOperation> op(new AsyncOperation(std::string(name), LoadSceneMode::Additive, 1));
  op->unload_ = true;
  Scene* scene = GetSceneByName(name);
  if (!scene || scene == dontDestroy_) {
    Log::Error("Scene '" + std::string(name) + "' can't be unloaded: it is not loaded");
    op->Fail("scene '" + std::string(name) + "' is not loaded");
    return op;
  }
  // Kept by id, not by pointer or name: the scene may be gone by the time its turn comes, and a
  // reload under the same name has another id.
  op->unloadSceneId_ = scene->Id();
  op->unloadTotal_ = scene->objects_.size();
  asyncLoads_.push_back(op);
  return op;
}

void World::AdvanceUnload(AsyncOperation& op) {
  Scene* scene = nullptr;
  for (const auto& s : scenes_)
    if (s->Id() == op.unloadSceneId_) scene = s.get();
  if (scene) {
    // At least one object, so a setting of zero or less still makes headway.
    const std::size_t budget = static_cast<std::size_t>(std::max(1, asyncUnloadObjectsPerFrame));
    std::size_t destroyed = 0;
    for (GameObject* root : scene->RootObjects()) {
      // Tested before each root, and a tree is not split. With a budget of 50 and roots of 30, 40
      // and 10 objects, the first two go now (70) and the third waits for the next frame end.
      if (destroyed >= budget) break;
      std::vector<GameObject*> tree;
      CollectTree(*root, tree);
      destroyed += tree.size();
      Destroy(root);
    }
    FlushDestroyed();
    if (!scene->RootObjects().empty()) {
      const std::size_t left = scene->objects_.size();
      // Callbacks may have added objects since the unload began; the larger total keeps the
      // subtraction from wrapping below zero. With 150 of 200 left, progress is 0.25.
      const std::size_t total = std::max(op.unloadTotal_, left);
      op.progress_ = std::max(op.progress_, total ? static_cast<float>(total - left) / static_cast<float>(total) : 0.0f);
      return;
    }
    RemoveScene(scene);
  }
  // Gone by other means (unloaded, or replaced by a single load) counts as done as well.
  op.progress_ = 1.0f;
  op.done_ = true;
}

bool World::UnloadScene(std::string_view name) {
  Scene* scene = GetSceneByName(name);
  if (!scene || scene == dontDestroy_) {
    Log::Error("Scene '" + std::string(name) + "' can't be unloaded: it is not loaded");
    return false;
  }
  for (GameObject* root : scene->RootObjects()) Destroy(root);
  FlushDestroyed();
  RemoveScene(scene);
  return true;
}

void World::RemoveScene(Scene* scene) {
  scene->loaded_ = false;
  const auto it = std::find_if(scenes_.begin(), scenes_.end(), [scene](const auto& p) { return p.get() == scene; });
  if (it == scenes_.end()) return;
  scenes_.erase(it);
  // The oldest scene still loaded takes over as the active one.
  if (activeScene_ == scene) activeScene_ = scenes_.empty() ? nullptr : scenes_.front().get();
  if (!activeScene_) {
    // An empty scene stands in for the last one removed, so new objects still have somewhere to
    // go.
    scenes_.push_back(std::make_unique<Scene>("Untitled"));
    activeScene_ = scenes_.back().get();
  }
}

bool World::SetActiveScene(Scene* scene) {
  // DontDestroyOnLoad is not in scenes_, so it can't be made active.
  for (auto& s : scenes_)
    if (s.get() == scene) {
      activeScene_ = scene;
      return true;
    }
  return false;
}

Scene* World::GetSceneByName(std::string_view name) const {
  // When a name is loaded more than once, the one loaded first is found.
  for (const auto& s : scenes_)
    if (s->Name() == name) return s.get();
  if (dontDestroy_->Name() == name) return dontDestroy_;
  return nullptr;
}

std::vector<Scene*> World::LoadedScenes() const {
  std::vector<Scene*> out;
  for (const auto& s : scenes_) out.push_back(s.get());
  out.push_back(dontDestroy_);
  return out;
}

bool World::DestroyAsset(const Object* asset) {
  if (!asset) return false;
  const auto it = std::find_if(assets_.begin(), assets_.end(), [asset](const auto& a) { return a.get() == asset; });
  if (it == assets_.end()) return false;
  // Assets skip the pending queue and are freed here at once; handles to them then read empty.
  assets_.erase(it);
  return true;
}

void World::RegisterTemplate(std::string path, TemplateBuilder builder) { templates_[std::move(path)] = std::move(builder); }

bool World::HasTemplate(std::string_view path) const { return templates_.count(std::string(path)) != 0; }

GameObject* World::Instantiate(std::string_view path, const Vector3& position, const Quaternion& rotation,
                               Transform* parent) {
  auto it = templates_.find(std::string(path));
  if (it == templates_.end()) {
    Log::Error("Template '" + std::string(path) + "' not found");
    return nullptr;
  }
  // A copy, since the builder may register templates and so replace the stored function while it
  // runs.
  TemplateBuilder builder = it->second;
  // Inside a scene build the copy wakes with the scene; otherwise it wakes before we return.
  const bool own = builds_.empty();
  if (own) builds_.push_back({parent ? parent->gameObject().GetScene() : activeScene_, {}});
  // The object is named after the last part of the path: "cars/taxi" ends up as "taxi(Clone)".
  const std::size_t slash = path.rfind('/');
  GameObject* root = CreateGameObject(std::string(slash == std::string_view::npos ? path : path.substr(slash + 1)), parent);
  builder(*root);
  root->name += "(Clone)";
  // Set before EndBuild, so when this call owns the build, Awake already sees the final pose.
  root->transform().SetPositionAndRotation(position, rotation);
  if (own) EndBuild();
  return root;
}

// ---- delayed calls -------------------------------------------------------------------

void World::AddDelayedCall(Component& owner, std::string name, double delay, double repeatRate,
                           std::function<void()> call) {
  if (owner.destroyPending_) return;
  // A negative delay counts as none. Rising order numbers and adding at the end keep the list
  // sorted by order, which the binary search in RunDelayedCalls depends on.
  delayed_.push_back({owner.Life(), &owner, std::move(name), time_.time + std::max(0.0, delay), repeatRate,
                      ++delayedOrder_, std::move(call)});
}

void World::CancelDelayedCalls(const Component& owner, std::string_view name, bool allNames) {
  // Entries are marked here and erased by RunDelayedCalls, which may be in the middle of its pass.
  // The life check goes with the address because a new component may occupy a dead one's memory.
  for (auto& d : delayed_)
    if (d.component == &owner && d.owner->object && (allNames || d.name == name)) d.cancelled = true;
}

bool World::HasDelayedCall(const Component& owner, std::string_view name, bool anyName) const {
  return std::any_of(delayed_.begin(), delayed_.end(), [&](const DelayedCall& d) {
    return !d.cancelled && d.component == &owner && d.owner->object && (anyName || d.name == name);
  });
}

void World::RunDelayedCalls() {
  const double now = time_.time;
  // The due calls are fixed at the start and sorted by time, then by the order they were added.
  // Calls added by these calls wait for a later frame, even with no delay.
  std::vector<std::pair<double, std::uint64_t>> due;
  for (const auto& d : delayed_)
    if (!d.cancelled && d.due <= now) due.emplace_back(d.due, d.order);
  if (due.empty()) return;
  std::sort(due.begin(), due.end());
  for (const auto& [when, order] : due) {
    // The list is ordered by `order`; calls may add entries, so look it up each time.
    auto it = std::lower_bound(delayed_.begin(), delayed_.end(), order,
                               [](const DelayedCall& d, std::uint64_t o) { return d.order < o; });
    // An earlier call in this pass may have cancelled this entry, or a flush may have erased it.
    if (it == delayed_.end() || it->order != order || it->cancelled) continue;
    if (!it->owner->object || it->component->destroyPending_) {
      it->cancelled = true;
      continue;
    }
    // Copied out because the call may add entries, and a growing vector would move the function
    // while it runs.
    std::function<void()> call = it->call;
    if (it->repeat > 0.0) {
      // Counting from the old due time avoids drift: due 1.0, repeat 0.5 and now 1.1 give 1.5. If
      // now is 2.0, then 1.5 has already passed and the next is 2.5.
      it->due += it->repeat;
      if (it->due <= now) it->due = now + it->repeat;  // at most once a frame
    } else {
      it->cancelled = true;  // a one-shot is no longer pending while it runs
    }
    call();
  }
  delayed_.erase(std::remove_if(delayed_.begin(), delayed_.end(), [](const DelayedCall& d) { return d.cancelled; }),
                 delayed_.end());
}

// ---- routines ------------------------------------------------------------------------

RoutineId World::StartRoutine(Component& owner, Routine routine) {
  // The coroutine frame is ours from here on, so each way out must destroy it or store it.
  Routine::Handle h = routine.Release();
  if (!h) return {};
  if (owner.destroyPending_ || !owner.gameObject_->activeInHierarchy_) {
    Log::Error("Routine couldn't be started because the object '" + owner.gameObject_->name + "' is inactive");
    h.destroy();
    return {};
  }
  routines_.push_back(std::make_unique<RunningRoutine>(RunningRoutine{++routineIds_, owner.Life(), &owner, h}));
  // Entries are held by unique_ptr, so this reference stays good if the routine starts others and
  // the vector grows.
  RunningRoutine& r = *routines_.back();
  const RoutineId id{r.id};
  // The first part runs before we return, up to its first wait. A routine without waits has
  // already finished when the caller gets its id.
  ResumeOne(r);
  return id;
}

// Destroys the coroutine frame and its locals. The emptied entry stays in the list until
// ResumeRoutines sweeps it, so passes going by index are not disturbed.
void World::FinishRoutine(RunningRoutine& r) {
  if (r.handle) r.handle.destroy();
  r.handle = {};
  r.stopped = true;
}

void World::ResumeOne(RunningRoutine& r) {
  // Tells StopRoutine and the flush that the frame is executing: they set stopped, and the check
  // after the resume then frees it.
  r.running = true;
  ++resumeDepth_;
  r.handle.resume();
  --resumeDepth_;
  r.running = false;
  if (r.stopped || r.handle.done()) FinishRoutine(r);
  else PrepareWait(r.handle.promise().wait);
}

void World::PrepareWait(RoutineWait& w) const {
  switch (w.kind) {
    // Turns the relative wait into a moment: 2 s asked for at time 10 becomes 12. This must happen
    // once per suspension, or the wait would be lengthened again.
    case WaitKind::Seconds: w.until += time_.time; break;
    case WaitKind::RealSeconds: w.until += time_.unscaledTime; break;
    case WaitKind::NextFrame: w.mark = time_.frameCount; break;
    // The counter waits store the present count and are met once it has moved on.
    case WaitKind::FixedStep: w.mark = fixedRoutinePhases_; break;
    case WaitKind::EndOfFrame: w.mark = endOfFramePhases_; break;
    case WaitKind::Condition:
    case WaitKind::None: break;
  }
}

bool World::RoutineReady(const RoutineWait& w, WaitKind phase) const {
  // Fixed steps and frame ends each have a phase of their own; the other kinds are checked in the
  // NextFrame phase.
  switch (phase) {
    case WaitKind::FixedStep: return w.kind == WaitKind::FixedStep && fixedRoutinePhases_ > w.mark;
    case WaitKind::EndOfFrame: return w.kind == WaitKind::EndOfFrame && endOfFramePhases_ > w.mark;
    default: break;
  }
  switch (w.kind) {
    case WaitKind::None: return true;
    case WaitKind::Seconds: return time_.time >= w.until;
    case WaitKind::RealSeconds: return time_.unscaledTime >= w.until;
    // A wait begun in frame 5 is marked 5 and passes in frame 6, even if it began before frame 5's
    // routine phase.
    case WaitKind::NextFrame: return time_.frameCount > w.mark;
    // An empty condition counts as met, so the routine is not stuck on it.
    case WaitKind::Condition: return !w.condition || w.condition();
    default: return false;
  }
}

void World::ResumeRoutines(WaitKind phase) {
  if (phase == WaitKind::FixedStep) ++fixedRoutinePhases_;
  // Counted before the pass: a wait marked 7 is met once the count is 8, while a routine that
  // waits again during the pass is marked 8 and stays until the next one.
  if (phase == WaitKind::EndOfFrame) ++endOfFramePhases_;
  // Routines started during this pass ran their first part already; they wait for the next.
  const std::size_t n = routines_.size();
  for (std::size_t i = 0; i < n; ++i) {
    RunningRoutine& r = *routines_[i];
    // A routine may trigger a nested pass; one that is already running must not be resumed again.
    if (!r.handle || r.stopped || r.running) continue;
    // The life record comes first, as the component pointer can't be used once its owner is gone.
    if (!r.owner->object || r.component->destroyPending_ || !r.component->gameObject_->activeInHierarchy_) {
      FinishRoutine(r);
      continue;
    }
    if (RoutineReady(r.handle.promise().wait, phase)) ResumeOne(r);
  }
  // Swept at depth zero, because callers further up the stack may still hold references to
  // entries.
  if (resumeDepth_ == 0)
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(), [](const auto& r) { return !r->handle; }),
                    routines_.end());
}

void World::StopRoutine(RoutineId id) {
  for (auto& r : routines_)
    if (r->id == id.value && r->handle) {
      r->stopped = true;
      if (!r->running) FinishRoutine(*r);
    }
}

void World::StopRoutines(const Component& owner) {
  for (auto& r : routines_)
    if (r->component == &owner && r->handle) {
      // A routine may stop its own component's routines, itself included; it then runs on to its
      // next suspension before it is freed.
      r->stopped = true;
      if (!r->running) FinishRoutine(*r);
    }
}

std::size_t World::RunningRoutineCount() const {
  return static_cast<std::size_t>(
      std::count_if(routines_.begin(), routines_.end(), [](const auto& r) { return r->handle && !r->stopped; }));
}

}  // namespace engine
