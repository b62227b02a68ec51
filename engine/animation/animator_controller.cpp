/*
 * Fills in a controller's data by appending to its vectors. The adders that make a state,
 * transition, layer or parameter return the stored element, while AddEvent, AddCondition and
 * SetExitTime return the object they were called on, so calls can be chained. Transitions hold
 * state names rather than indices, so they may be added before the states they name.
 */
#include "engine/animation/animator_controller.hpp"

namespace engine {

AnimatorState& AnimatorState::AddEvent(std::string eventName, float time, MessageArg arg) {
  events.push_back({std::move(eventName), time, std::move(arg)});
  return *this;
}

AnimatorStateTransition& AnimatorStateTransition::AddCondition(AnimatorConditionMode mode,
                                                               std::string parameterName,
                                                               float threshold) {
  conditions.push_back({mode, std::move(parameterName), threshold});
  return *this;
}

// The flag is needed because exitTime is 1 by default and cannot itself tell whether an exit time
// was asked for.
AnimatorStateTransition& AnimatorStateTransition::SetExitTime(float normalizedTime) {
  hasExitTime = true;
  exitTime = normalizedTime;
  return *this;
}

AnimatorState& AnimatorControllerLayer::AddState(std::string stateName, float length, bool loop) {
  AnimatorState& s = states.emplace_back();
  s.name = std::move(stateName);
  s.length = length;
  s.loop = loop;
  return s;
}

AnimatorStateTransition& AnimatorControllerLayer::AddTransition(std::string from, std::string to) {
  AnimatorStateTransition& t = transitions.emplace_back();
  t.from = std::move(from);
  t.to = std::move(to);
  return t;
}

// The empty source name is the whole mark of an any-state transition.
AnimatorStateTransition& AnimatorControllerLayer::AddAnyStateTransition(std::string to) {
  return AddTransition(std::string(), std::move(to));
}

// Names match exactly, and the first of two equal names wins.
int AnimatorControllerLayer::FindState(std::string_view stateName) const {
  for (std::size_t i = 0; i < states.size(); ++i)
    if (states[i].name == stateName) return static_cast<int>(i);
  return -1;
}

// With states Idle and Run, an empty defaultState gives 0, "Run" gives 1 and "Jump" gives -1, so
// callers must handle -1 even when the layer has states.
int AnimatorControllerLayer::DefaultStateIndex() const {
  if (states.empty()) return -1;
  if (defaultState.empty()) return 0;
  return FindState(defaultState);
}

AnimatorControllerParameter& AnimatorController::AddParameter(std::string parameterName,
                                                              AnimatorParameterType type) {
  AnimatorControllerParameter& p = parameters.emplace_back();
  p.name = std::move(parameterName);
  p.type = type;
  return p;
}

AnimatorControllerLayer& AnimatorController::AddLayer(std::string layerName) {
  AnimatorControllerLayer& l = layers.emplace_back();
  l.name = std::move(layerName);
  return l;
}

}  // namespace engine
