#pragma once
// An animator controller (an asset, World::CreateAsset<AnimatorController>(name)): the
// parameters an animator gets from it and, per layer, states with a length, timed events and
// the transitions between them. Data only; Animator runs it.

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator.hpp"
#include "engine/core/message.hpp"
#include "engine/core/object.hpp"

namespace engine {

// Sent as a message to the animator's object when the state's time crosses `time`.
struct AnimationEvent {
  std::string name;
  float time = 0.0f;  // seconds from the state's start
  MessageArg arg;     // nothing, an int, a float or a text
};

struct AnimatorState {
  std::string name;
  float length = 1.0f;  // seconds at speed 1
  bool loop = false;
  float speed = 1.0f;   // below 0 reads as 0
  std::vector<AnimationEvent> events;

  AnimatorState& AddEvent(std::string eventName, float time, MessageArg arg = {});
};

// If / IfNot on bools and triggers; Greater / Less on floats and ints; Equals / NotEqual on ints.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  std::string parameter;
  float threshold = 0.0f;  // an int parameter compares with the threshold cast to int
};

struct AnimatorStateTransition {
  std::string from;  // empty: from any state (except the target itself)
  std::string to;
  std::vector<AnimatorCondition> conditions;  // all must hold
  bool hasExitTime = false;
  // Normalised time of the source state: 0.5 is half its length. A looping state may leave at
  // every pass over it; a one-shot state from then on.
  float exitTime = 1.0f;
  float duration = 0.0f;  // kept with the data; transitions are instant

  AnimatorStateTransition& AddCondition(AnimatorConditionMode mode, std::string parameterName,
                                        float threshold = 0.0f);
  AnimatorStateTransition& SetExitTime(float normalizedTime);
};

struct AnimatorControllerLayer {
  std::string name;
  std::string defaultState;  // empty: the first state
  // When set, the animator calls OnAnimatorIK(layer) on its object's components every frame.
  bool ikPass = false;
  std::vector<AnimatorState> states;
  std::vector<AnimatorStateTransition> transitions;  // checked any-state ones first, then in order

  // The references stay valid until the next AddState / AddTransition of this layer.
  AnimatorState& AddState(std::string stateName, float length, bool loop = false);
  AnimatorStateTransition& AddTransition(std::string from, std::string to);
  AnimatorStateTransition& AddAnyStateTransition(std::string to);

  // Index into `states`, or -1.
  int FindState(std::string_view stateName) const;
  int DefaultStateIndex() const;
};

struct AnimatorControllerParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Float;
  float defaultFloat = 0.0f;
  int defaultInt = 0;
  bool defaultBool = false;
};

class AnimatorController final : public Object {
 public:
  AnimatorController() = default;
  explicit AnimatorController(std::string controllerName) { name = std::move(controllerName); }

  std::vector<AnimatorControllerParameter> parameters;
  std::vector<AnimatorControllerLayer> layers;

  // The references stay valid until the next add of the same kind.
  AnimatorControllerParameter& AddParameter(std::string parameterName, AnimatorParameterType type);
  AnimatorControllerLayer& AddLayer(std::string layerName);
};

}  // namespace engine
