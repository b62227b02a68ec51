#pragma once
// A behaviour attached to a scene object. The world calls its callbacks (empty by default);
// a callback a class does not override costs nothing after the first frame.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/message.hpp"
#include "engine/core/object.hpp"
#include "engine/core/routine.hpp"

namespace engine {

class Collider;
struct Collision;
class GameObject;
class Transform;
class World;

// Bits for the per-frame callbacks a component answers (cleared when the default runs).
enum CallbackBits : std::uint32_t {
  kCallUpdate = 1u << 0,
  kCallFixedUpdate = 1u << 1,
  kCallLateUpdate = 1u << 2,
  kCallAll = kCallUpdate | kCallFixedUpdate | kCallLateUpdate,
};

class Component : public Object {
 public:
  Component() = default;
  ~Component() override = default;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on an object active in the hierarchy, and woken.
  bool IsActiveAndEnabled() const;

  // Every message sent to this object comes here; return true when the name is answered.
  virtual bool HandleMessage(std::string_view name, const MessageArg& arg);

  // Delayed calls by name, in scaled time. They go on while disabled and end with the component.
  void Invoke(std::string name, double delay, std::function<void()> call);
  void InvokeRepeating(std::string name, double delay, double rate, std::function<void()> call);
  void CancelInvoke(std::string_view name);
  void CancelInvoke();
  bool IsInvoking(std::string_view name) const;
  bool IsInvoking() const;

  // Runs the routine at once up to its first wait, then from the scheduler.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

  // The engine's callbacks. Overrides must not call these defaults.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() { MarkUnused(kCallUpdate); }
  virtual void FixedUpdate() { MarkUnused(kCallFixedUpdate); }
  virtual void LateUpdate() { MarkUnused(kCallLateUpdate); }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // Physics callbacks, after the fixed step that found the change (engine/physics/). The
  // collider and the collision are the other side's; they live only for the call.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionStay(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}
  // The object's animator's inverse-kinematics pass, once a frame for each layer that asks
  // for it (after its states advance): set the animator's hand, foot and look-at goals here.
  virtual void OnAnimatorIK(int /*layerIndex*/) {}

 private:
  friend class World;
  friend class GameObject;
  // The default callback ran: the world drops this component from that list.
  void MarkUnused(std::uint32_t bit);
  // Per-frame callbacks run only while this is set: started, enabled, not waiting for
  // destruction, object active in the hierarchy. The world keeps a copy of it beside this
  // component's entry in each of its per-frame lists, so the frame loop reads the flag from the
  // list and touches only the components it calls.
  bool runnable_ = false;
  // This component's entry in the world's update, fixed-update and late-update lists, or
  // kNotListed once it has left that list.
  static constexpr std::uint32_t kNotListed = ~std::uint32_t{0};
  std::uint32_t listSlots_[3] = {kNotListed, kNotListed, kNotListed};
  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool enableNotified_ = false;  // OnEnable ran and OnDisable has not yet
  bool dying_ = false;           // collected by the destruction pass
  std::uint32_t unusedCallbacks_ = 0;
  std::uint64_t sequence_ = 0;  // creation order, for stable ordering
};

}  // namespace engine
