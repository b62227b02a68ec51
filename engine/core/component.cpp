/*
 * Passes a component's requests on to the current world, which keeps the per-frame lists, delayed
 * calls and routines. The component holds its own flags, so a change to them has to reach the
 * world as well.
 */
#include "engine/core/component.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"

namespace engine {

Transform& Component::transform() const { return gameObject_->transform(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Without an object the world is not told: the flag alone changes, and runnable_ stays false
  // even when enabling.
  if (gameObject_) World::Current().OnEnabledChanged(*this);
  else runnable_ = false;
}

bool Component::IsActiveAndEnabled() const {
  return enabled_ && awoken_ && gameObject_ && gameObject_->ActiveInHierarchy();
}

void Component::MarkUnused(std::uint32_t bit) {
  // Bits add up: once the default Update and LateUpdate have both run, the mask is 1 | 4 = 5.
  unusedCallbacks_ |= bit;
  World::Current().listsDirty_ = true;
}

bool Component::HandleMessage(std::string_view, const MessageArg&) { return false; }

void Component::Invoke(std::string name, double delay, std::function<void()> call) {
  World::Current().AddDelayedCall(*this, std::move(name), delay, -1.0, std::move(call));
}
void Component::InvokeRepeating(std::string name, double delay, double rate, std::function<void()> call) {
  World::Current().AddDelayedCall(*this, std::move(name), delay, rate, std::move(call));
}
void Component::CancelInvoke(std::string_view name) { World::Current().CancelDelayedCalls(*this, name, false); }
void Component::CancelInvoke() { World::Current().CancelDelayedCalls(*this, {}, true); }
bool Component::IsInvoking(std::string_view name) const { return World::Current().HasDelayedCall(*this, name, false); }
bool Component::IsInvoking() const { return World::Current().HasDelayedCall(*this, {}, true); }

RoutineId Component::StartRoutine(Routine routine) { return World::Current().StartRoutine(*this, std::move(routine)); }
// The id alone picks the routine; unlike StopAllRoutines, this does not pass the component along.
void Component::StopRoutine(RoutineId id) { World::Current().StopRoutine(id); }
void Component::StopAllRoutines() { World::Current().StopRoutines(*this); }

}  // namespace engine
