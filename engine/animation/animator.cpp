/*
 * Runs an animator controller's state machines for one object and keeps the parameters that drive
 * them. Setters change live values, which transition conditions read directly; Animate first
 * copies them to the applied values, then advances every layer, and only then sends the collected
 * events and the inverse-kinematics calls. SyncController brings the parameters and layer states
 * in line with the assigned controller, and it runs lazily from the lookups, even const ones.
 * Enabling and disabling the component joins it to and removes it from the AnimationSystem, which
 * calls Animate once a frame.
 */
#include "engine/animation/animator.hpp"

#include <algorithm>
#include <cmath>

#include "engine/animation/animation_system.hpp"
#include "engine/animation/animator_controller.hpp"
#include "engine/log/log.hpp"
#include "engine/core/world.hpp"

namespace engine {

std::string_view AnimatorParameterTypeName(AnimatorParameterType type) {
  switch (type) {
    case AnimatorParameterType::Float: return "Float";
    case AnimatorParameterType::Int: return "Int";
    case AnimatorParameterType::Bool: return "Bool";
    case AnimatorParameterType::Trigger: return "Trigger";
  }
  return "?";
}

// The controller is taken up first, so a name it declares already counts as taken. Names are
// unique across all types: a Float and a Bool cannot share one.
bool Animator::AddParameter(std::string parameterName, AnimatorParameterType type) {
  SyncController();
  if (HasParameter(parameterName)) {
    Log::Error("Animator: parameter '" + parameterName + "' is already declared");
    return false;
  }
  Parameter& p = parameters_.emplace_back();
  p.name = std::move(parameterName);
  p.type = type;
  return true;
}

bool Animator::HasParameter(std::string_view parameterName) const { return FindAny(parameterName) != nullptr; }

// Finds a parameter by name whatever its type, and stays silent when there is none. The pointer
// leads into parameters_, so adding a parameter can invalidate it; use it at once.
const Animator::Parameter* Animator::FindAny(std::string_view parameterName) const {
  SyncController();
  for (const Parameter& p : parameters_)
    if (p.name == parameterName) return &p;
  return nullptr;
}

// The typed lookup behind the getters and setters. A missing name or a wrong type gives null,
// which makes setters do nothing and getters return 0 or false. Types are not converted: GetFloat
// on an Int parameter warns and returns 0.
const Animator::Parameter* Animator::Find(std::string_view parameterName, AnimatorParameterType type) const {
  SyncController();
  for (const Parameter& p : parameters_) {
    if (p.name != parameterName) continue;
    if (p.type == type) return &p;
    WarnOnce(parameterName, "Animator: parameter '" + std::string(parameterName) + "' is " +
                                std::string(AnimatorParameterTypeName(p.type)) + ", used as " +
                                std::string(AnimatorParameterTypeName(type)));
    return nullptr;
  }
  WarnOnce(parameterName, "Animator: parameter '" + std::string(parameterName) + "' does not exist");
  return nullptr;
}

Animator::Parameter* Animator::Find(std::string_view parameterName, AnimatorParameterType type) {
  // Casting const away is allowed here because this overload runs on a non-const animator, whose
  // parameters are not const either.
  return const_cast<Parameter*>(static_cast<const Animator&>(*this).Find(parameterName, type));
}

// Game code sets parameters every frame; a missing one would otherwise flood the log.
void Animator::WarnOnce(std::string_view parameterName, std::string text) const {
  // emplace reports whether the key was new, so only the first problem with a name is logged; a
  // later problem of another kind under the same name stays quiet. State names get a "state "
  // prefix to keep them apart from parameters.
  if (warned_.emplace(parameterName).second) Log::Warning(text);
}

void Animator::SetFloat(std::string_view parameterName, float value) {
  if (Parameter* p = Find(parameterName, AnimatorParameterType::Float)) p->floatValue = value;
}
float Animator::GetFloat(std::string_view parameterName) const {
  const Parameter* p = Find(parameterName, AnimatorParameterType::Float);
  return p ? p->floatValue : 0.0f;
}

void Animator::SetInteger(std::string_view parameterName, int value) {
  if (Parameter* p = Find(parameterName, AnimatorParameterType::Int)) p->intValue = value;
}
int Animator::GetInteger(std::string_view parameterName) const {
  const Parameter* p = Find(parameterName, AnimatorParameterType::Int);
  return p ? p->intValue : 0;
}

void Animator::SetBool(std::string_view parameterName, bool value) {
  if (Parameter* p = Find(parameterName, AnimatorParameterType::Bool)) p->boolValue = value;
}
bool Animator::GetBool(std::string_view parameterName) const {
  const Parameter* p = Find(parameterName, AnimatorParameterType::Bool);
  return p && p->boolValue;
}

// A trigger is a bool that stays set until a transition conditioned on it fires or ResetTrigger
// clears it. Setting it twice before then still counts as one.
void Animator::SetTrigger(std::string_view parameterName) {
  if (Parameter* p = Find(parameterName, AnimatorParameterType::Trigger)) p->boolValue = true;
}
void Animator::ResetTrigger(std::string_view parameterName) {
  if (Parameter* p = Find(parameterName, AnimatorParameterType::Trigger)) p->boolValue = false;
}
bool Animator::IsTriggerSet(std::string_view parameterName) const {
  const Parameter* p = Find(parameterName, AnimatorParameterType::Trigger);
  return p && p->boolValue;
}

// Reads the value as copied by the last ApplyPose, so a SetFloat made after that does not show
// here until the next one.
float Animator::AppliedFloat(std::string_view parameterName) const {
  const Parameter* p = Find(parameterName, AnimatorParameterType::Float);
  return p ? p->appliedFloat : 0.0f;
}
int Animator::AppliedInteger(std::string_view parameterName) const {
  const Parameter* p = Find(parameterName, AnimatorParameterType::Int);
  return p ? p->appliedInt : 0;
}
bool Animator::AppliedBool(std::string_view parameterName) const {
  const Parameter* p = Find(parameterName, AnimatorParameterType::Bool);
  return p && p->appliedBool;
}

// Copies all three fields whatever the type, since only the one matching the type is read back.
// Animate does this before the layers advance and even when no controller is assigned.
void Animator::ApplyPose() {
  for (Parameter& p : parameters_) {
    p.appliedFloat = p.floatValue;
    p.appliedInt = p.intValue;
    p.appliedBool = p.boolValue;
  }
}

// ---- controller --------------------------------------------------------------------------

struct Animator::PendingEvent {
  std::string name;
  MessageArg arg;
};

// Changing the controller drops all layer states but keeps the parameters, including those that
// came from the previous controller. Once this has run, layers_ has at least one entry for each
// layer of the controller, and the methods that index it by layer rely on that.
void Animator::SyncController() const {
  const AnimatorController* controller = runtimeAnimatorController.Get();
  if (syncedController_ != controller) {
    syncedController_ = runtimeAnimatorController;
    layers_.clear();
    if (!controller) return;
    if (controller->layers.empty())
      Log::Warning("Animator: controller '" + controller->name + "' has no layer");
    for (const AnimatorControllerParameter& declared : controller->parameters) {
      auto same = [&](const Parameter& p) { return p.name == declared.name; };
      // A parameter that already exists keeps its current value and its type, even when the
      // controller declares another type; that case is only logged. The declared defaults go to
      // new parameters alone.
      if (auto it = std::find_if(parameters_.begin(), parameters_.end(), same); it != parameters_.end()) {
        if (it->type != declared.type)
          Log::Error("Animator: parameter '" + declared.name + "' of controller '" + controller->name +
                     "' is " + std::string(AnimatorParameterTypeName(declared.type)) +
                     ", already declared as " + std::string(AnimatorParameterTypeName(it->type)));
        continue;
      }
      Parameter& p = parameters_.emplace_back();
      p.name = declared.name;
      p.type = declared.type;
      p.floatValue = declared.defaultFloat;
      p.intValue = declared.defaultInt;
      p.boolValue = declared.defaultBool;
    }
  }
  if (!controller) return;
  // Layers added to the controller after it was taken up start in their default state too.
  while (layers_.size() < controller->layers.size()) {
    const AnimatorControllerLayer& layer = controller->layers[layers_.size()];
    LayerRun& run = layers_.emplace_back();
    run.state = layer.DefaultStateIndex();
    // A layer with no states keeps its negative index, which AdvanceLayer and GetCurrentState take
    // as nothing to play.
    if (run.state < 0 && !layer.states.empty()) {
      Log::Error("Animator: default state '" + layer.defaultState + "' of layer '" + layer.name +
                 "' does not exist; the first state is used");
      run.state = 0;
    }
  }
}

const AnimatorController* Animator::Controller() const {
  SyncController();
  return syncedController_.Get();
}

int Animator::LayerCount() const {
  const AnimatorController* controller = Controller();
  return controller ? static_cast<int>(controller->layers.size()) : 0;
}

// A negative layer means the first one that has the state. The state restarts from 0 even if it is
// already playing, and is marked fresh so that its events at time 0 go out on the next advance.
// Called from an event handler, it takes effect in the next frame, as the layers have already
// advanced by then.
void Animator::Play(std::string_view stateName, int layer) {
  const AnimatorController* controller = Controller();
  const int count = LayerCount();
  for (int i = 0; i < count; ++i) {
    if (layer >= 0 && i != layer) continue;
    const int state = controller->layers[static_cast<std::size_t>(i)].FindState(stateName);
    if (state < 0) continue;
    layers_[static_cast<std::size_t>(i)] = LayerRun{state, 0.0, true};
    return;
  }
  WarnOnce("state " + std::string(stateName), "Animator: no state '" + std::string(stateName) +
                                                  "' to play on layer " + std::to_string(layer));
}

namespace {

double NormalizedOf(const AnimatorState& state, double elapsed) {
  // Not wrapped for loops: 3 seconds into a 2-second state reads 1.5. A state without length
  // counts as finished at once, which also avoids dividing by zero.
  return state.length > 0.0f ? elapsed / state.length : 1.0;
}

// Whether the advance from `before` to `after` (normalised) reaches the exit time: a looping
// state at each pass over it, a one-shot state from then on.
bool ExitTimeReached(const AnimatorState& state, double before, double after, float exitTime) {
  if (!state.loop || state.length <= 0.0f) return after >= exitTime;
  // Finds the first pass whose exit point lies strictly after `before`. With exitTime 0.75, going
  // from 1.5 to 1.8 gives pass 1, and 1.75 has been reached; starting at exactly 0.75 also gives
  // pass 1, so one crossing does not count twice. The max keeps an exit time of 2.5 from being met
  // early, at 0.5 or 1.5.
  const double firstAfter = std::max(0.0, std::floor(before - exitTime) + 1.0);
  return exitTime + firstAfter <= after;
}

}  // namespace

// Returns a default-constructed info when there is no controller, no such layer or no state in it.
// normalizedTime keeps growing past 1 while the state goes on.
AnimatorStateInfo Animator::GetCurrentState(int layer) const {
  AnimatorStateInfo info;
  const AnimatorController* controller = Controller();
  if (!controller || layer < 0 || layer >= LayerCount()) return info;
  const LayerRun& run = layers_[static_cast<std::size_t>(layer)];
  const AnimatorControllerLayer& l = controller->layers[static_cast<std::size_t>(layer)];
  if (run.state < 0 || run.state >= static_cast<int>(l.states.size())) return info;
  const AnimatorState& state = l.states[static_cast<std::size_t>(run.state)];
  info.name = state.name;
  info.normalizedTime = static_cast<float>(NormalizedOf(state, run.elapsed));
  info.length = state.length;
  info.speed = state.speed;
  info.loop = state.loop;
  return info;
}

namespace {

// The events of `state` whose times lie in (before, after] seconds since it was entered, or
// [before, after] when its start has not fired yet; a looping state repeats them every pass.
void CollectEvents(const AnimatorState& state, double before, double after, bool includeStart,
                   std::vector<AnimationEvent>& out) {
  if (state.events.empty()) return;
  std::vector<const AnimationEvent*> byTime;
  for (const AnimationEvent& e : state.events) byTime.push_back(&e);
  // Sorted through pointers, so the controller's own list keeps its order. The stable sort sends
  // events at equal times in the order they were declared.
  std::stable_sort(byTime.begin(), byTime.end(),
                   [](const AnimationEvent* a, const AnimationEvent* b) { return a->time < b->time; });
  const double length = std::max(0.0f, state.length);
  // The open lower end keeps an event that fell exactly on the last frame's time from firing
  // again. includeStart closes it for a state just entered, where nothing has fired at `before`
  // yet.
  auto inWindow = [&](double at) { return at <= after && (at > before || (includeStart && at >= before)); };
  if (!state.loop || length <= 0.0) {
    for (const AnimationEvent* e : byTime) {
      // An event placed beyond the end fires at the end: at 2.3 in a 2-second state it fires at 2.
      const double at = std::clamp<double>(e->time, 0.0, length);
      if (inWindow(at)) out.push_back(*e);
    }
    return;
  }
  // For length 2, advancing from 3.5 to 4.5 covers passes 1 and 2. An event at 0.5 is tried at 2.5
  // and at 4.5, and only the second lies in the window.
  double firstPass = std::floor(before / length);
  const double lastPass = std::floor(after / length);
  // A frame far longer than a tiny looping state would repeat its events without end.
  constexpr double kMaxPassesPerFrame = 64.0;
  // Keeps the latest passes and drops the older ones, so after a very long frame some repeats are
  // lost on purpose.
  firstPass = std::max(firstPass, lastPass - kMaxPassesPerFrame);
  for (double pass = firstPass; pass <= lastPass; pass += 1.0)
    for (const AnimationEvent* e : byTime) {
      const double at = pass * length + std::clamp<double>(e->time, 0.0, length);
      if (inWindow(at)) out.push_back(*e);
    }
}

}  // namespace

// Tests the live values, not the applied ones. An unknown parameter, or a mode that does not suit
// the type, such as Equals on a Float, warns once and counts as false, which blocks the
// transition.
bool Animator::ConditionHolds(const AnimatorCondition& condition) const {
  const Parameter* p = FindAny(condition.parameter);
  if (!p) {
    WarnOnce(condition.parameter, "Animator: parameter '" + condition.parameter + "' does not exist");
    return false;
  }
  using Mode = AnimatorConditionMode;
  const Mode mode = condition.mode;
  switch (p->type) {
    case AnimatorParameterType::Float:
      if (mode == Mode::Greater) return p->floatValue > condition.threshold;
      if (mode == Mode::Less) return p->floatValue < condition.threshold;
      break;
    case AnimatorParameterType::Int: {
      // The threshold is stored as a float and truncated for integers: 2.7 compares as 2, so
      // Greater holds from 3 up.
      const int threshold = static_cast<int>(condition.threshold);
      if (mode == Mode::Greater) return p->intValue > threshold;
      if (mode == Mode::Less) return p->intValue < threshold;
      if (mode == Mode::Equals) return p->intValue == threshold;
      if (mode == Mode::NotEqual) return p->intValue != threshold;
      break;
    }
    case AnimatorParameterType::Bool:
    case AnimatorParameterType::Trigger:
      if (mode == Mode::If) return p->boolValue;
      if (mode == Mode::IfNot) return !p->boolValue;
      break;
  }
  WarnOnce(condition.parameter, "Animator: a condition on '" + condition.parameter +
                                    "' does not apply to a " +
                                    std::string(AnimatorParameterTypeName(p->type)));
  return false;
}

// Moves one layer forward and takes at most one transition. It calls no handlers; events are only
// appended to `events`, those of the state being left before those of the state being entered.
void Animator::AdvanceLayer(const AnimatorController& controller, int layerIndex, float deltaTime,
                            std::vector<PendingEvent>& events) {
  const AnimatorControllerLayer& layer = controller.layers[static_cast<std::size_t>(layerIndex)];
  LayerRun& run = layers_[static_cast<std::size_t>(layerIndex)];
  if (run.state < 0 || run.state >= static_cast<int>(layer.states.size())) return;
  const AnimatorState& state = layer.states[static_cast<std::size_t>(run.state)];

  const double before = run.elapsed;
  const bool fresh = run.fresh;
  run.fresh = false;
  // A negative speed counts as 0, so time inside a state never runs backwards.
  run.elapsed += static_cast<double>(deltaTime) * std::max(0.0f, state.speed);
  std::vector<AnimationEvent> crossed;
  CollectEvents(state, before, run.elapsed, fresh, crossed);

  // Any-state transitions first, then the state's own, each in the order they were added.
  const AnimatorStateTransition* fired = nullptr;
  int target = -1;
  for (int pass = 0; pass < 2 && !fired; ++pass) {
    for (const AnimatorStateTransition& t : layer.transitions) {
      const bool anyState = t.from.empty();
      // Pass 0 looks only at transitions with an empty `from`, pass 1 only at those leaving the
      // current state.
      if (anyState != (pass == 0) || (!anyState && t.from != state.name)) continue;
      const int to = layer.FindState(t.to);
      if (to < 0) {
        WarnOnce("state " + t.to, "Animator: transition to unknown state '" + t.to + "' in layer '" +
                                      layer.name + "'");
        continue;
      }
      // Without this, an any-state transition whose conditions stay true would restart its own
      // target every frame. A transition that names its state as both source and target is still
      // allowed.
      if (anyState && to == run.state) continue;
      if (t.hasExitTime && !ExitTimeReached(state, NormalizedOf(state, before),
                                            NormalizedOf(state, run.elapsed), t.exitTime))
        continue;
      // all_of is true for an empty list, so a transition without conditions needs nothing beyond
      // its exit time, if it has one.
      if (!std::all_of(t.conditions.begin(), t.conditions.end(),
                       [this](const AnimatorCondition& c) { return ConditionHolds(c); }))
        continue;
      fired = &t;
      target = to;
      break;
    }
  }
  if (fired) {
    // Uses up only the triggers that this transition names; others stay pending. Layers advance in
    // index order, so a later layer already sees these cleared in the same frame.
    for (const AnimatorCondition& c : fired->conditions)
      for (Parameter& p : parameters_)
        if (p.name == c.parameter && p.type == AnimatorParameterType::Trigger) p.boolValue = false;
    // The new state starts at 0 this frame and goes on from the next.
    run = LayerRun{target, 0.0, false};
    CollectEvents(layer.states[static_cast<std::size_t>(target)], 0.0, 0.0, true, crossed);
  }
  for (AnimationEvent& e : crossed) events.push_back({std::move(e.name), std::move(e.arg)});
}

// All layers advance before any handler runs, so handlers see every layer in its new state and
// parameters they set count from the next frame.
void Animator::Animate(float deltaTime) {
  ApplyPose();
  const AnimatorController* controller = Controller();
  if (!controller) return;
  std::vector<PendingEvent> events;
  std::vector<int> ikLayers;
  for (int i = 0; i < LayerCount(); ++i) {
    AdvanceLayer(*controller, i, deltaTime, events);
    if (controller->layers[static_cast<std::size_t>(i)].ikPass) ikLayers.push_back(i);
  }

  // Handlers may disable this animator, destroy its object or change the controller: hold a
  // handle, touch no member from here on, and stop as soon as the animator no longer runs.
  const Ref<Animator> self(this);
  // Checked before each call out, because any handler may have ended the animator. The events and
  // layer numbers are locals, so they remain valid even if it is gone.
  auto runs = [&self] {
    const Animator* a = self.Get();
    return a && !a->DestroyPending() && a->IsActiveAndEnabled();
  };
  for (const PendingEvent& e : events) {
    if (!runs()) return;
    self->gameObject().SendMessage(e.name, e.arg);
  }
  for (int layer : ikLayers) {
    if (!runs()) return;
    // The components are listed as handles first, since a handler may add or remove some while the
    // loop runs. Those destroyed meanwhile are skipped, and those added wait for the next layer's
    // pass.
    std::vector<Ref<Component>> targets;
    for (const auto& c : self->gameObject().Components()) targets.emplace_back(c.get());
    for (const Ref<Component>& ref : targets) {
      if (!runs()) return;
      if (Component* c = ref.Get(); c && !c->DestroyPending() && c->IsActiveAndEnabled()) c->OnAnimatorIK(layer);
    }
  }
}

// ---- inverse kinematics -------------------------------------------------------------------

namespace {
float Weight(float w) { return std::clamp(w, 0.0f, 1.0f); }
}  // namespace

void Animator::SetIKPosition(AvatarIKGoal goal, const Vector3& position) { goals_[Index(goal)].position = position; }
// Weights are held to 0..1 on the way in, so 1.5 is stored as 1. Position and weight are kept
// apart, and setting one leaves the other as it was.
void Animator::SetIKPositionWeight(AvatarIKGoal goal, float weight) { goals_[Index(goal)].positionWeight = Weight(weight); }
void Animator::SetIKRotation(AvatarIKGoal goal, const Quaternion& rotation) { goals_[Index(goal)].rotation = rotation; }
void Animator::SetIKRotationWeight(AvatarIKGoal goal, float weight) { goals_[Index(goal)].rotationWeight = Weight(weight); }
void Animator::SetIKHintPosition(AvatarIKHint hint, const Vector3& position) { hints_[Index(hint)].position = position; }
void Animator::SetIKHintPositionWeight(AvatarIKHint hint, float weight) { hints_[Index(hint)].weight = Weight(weight); }
void Animator::SetLookAtPosition(const Vector3& position) { lookAtPosition_ = position; }
void Animator::SetLookAtWeight(float weight) { lookAtWeight_ = Weight(weight); }

// Add ignores an animator already listed. Remove empties the slot at once, so an animator disabled
// by a handler during the pass is not animated later in it.
void Animator::OnEnable() { World::Current().GetSystem<AnimationSystem>().Add(*this); }
void Animator::OnDisable() { World::Current().GetSystem<AnimationSystem>().Remove(*this); }

}  // namespace engine
