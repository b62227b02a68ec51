#pragma once
// An animator's named parameters (float, int, bool, trigger), which the game sets and its
// controller reads, the pose the object shows from them, the controller's current states and
// the inverse-kinematics goals its object's components set. A parameter is declared with its
// type before use (or by the controller); a disabled animator keeps its parameters and states,
// and values set while it is disabled are there when it is enabled again.

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace engine {

class AnimatorController;
struct AnimatorCondition;

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

std::string_view AnimatorParameterTypeName(AnimatorParameterType type);

enum class AvatarIKGoal { LeftHand, RightHand, LeftFoot, RightFoot };
enum class AvatarIKHint { LeftElbow, RightElbow, LeftKnee, RightKnee };

// A layer's current state. Normalised time is the time in the state over its length; it
// goes past 1 (a looping state counts its passes, a one-shot state stays on its last pose).
struct AnimatorStateInfo {
  std::string name;  // empty without a controller or for a bad layer
  float normalizedTime = 0.0f;
  float length = 0.0f;
  float speed = 1.0f;
  bool loop = false;
  bool IsName(std::string_view stateName) const { return !name.empty() && name == stateName; }
};

class Animator final : public Component {
 public:
  // False (and an error in the log) when the name is already declared.
  bool AddParameter(std::string parameterName, AnimatorParameterType type);
  bool HasParameter(std::string_view parameterName) const;

  // An unknown name or a parameter of another type is ignored by the setters and reads as
  // 0 / false from the getters, with one warning per animator and name.
  void SetFloat(std::string_view parameterName, float value);
  float GetFloat(std::string_view parameterName) const;
  void SetInteger(std::string_view parameterName, int value);
  int GetInteger(std::string_view parameterName) const;
  void SetBool(std::string_view parameterName, bool value);
  bool GetBool(std::string_view parameterName) const;
  // A trigger stays set until ResetTrigger (or, once there are transitions, the one it fires).
  void SetTrigger(std::string_view parameterName);
  void ResetTrigger(std::string_view parameterName);
  bool IsTriggerSet(std::string_view parameterName) const;

  // The applied pose: the values the object shows. The world's animation phase copies the
  // parameters into it once a frame while the animator is enabled on an active object; while
  // disabled (or inactive) the pose stays as it was, and the first animation phase after it is
  // enabled again applies the kept parameters. A fresh animator shows 0 / false until its first
  // animation phase. Unknown names and wrong types read as the getters do.
  float AppliedFloat(std::string_view parameterName) const;
  int AppliedInteger(std::string_view parameterName) const;
  bool AppliedBool(std::string_view parameterName) const;

  // ---- controller ----------------------------------------------------------------------
  // Read on the animator's next use after it is assigned: the controller's parameters that
  // the animator lacks are declared then (with their defaults), and every layer starts in its
  // default state. Parameters declared earlier keep their values.
  Ref<AnimatorController> runtimeAnimatorController;

  // Enters the named state at time 0 on `layer` (-1: the first layer that has it); its time-0
  // events fire in the next animation phase. Unknown names are ignored with one warning.
  void Play(std::string_view stateName, int layer = -1);
  AnimatorStateInfo GetCurrentState(int layer = 0) const;
  int LayerCount() const;

  // ---- inverse kinematics -------------------------------------------------------------
  // Set by components from OnAnimatorIK. The animator keeps the last value set per goal; a
  // rig reads them. Weights are clamped to [0, 1].
  void SetIKPosition(AvatarIKGoal goal, const Vector3& position);
  void SetIKPositionWeight(AvatarIKGoal goal, float weight);
  void SetIKRotation(AvatarIKGoal goal, const Quaternion& rotation);
  void SetIKRotationWeight(AvatarIKGoal goal, float weight);
  void SetIKHintPosition(AvatarIKHint hint, const Vector3& position);
  void SetIKHintPositionWeight(AvatarIKHint hint, float weight);
  void SetLookAtPosition(const Vector3& position);
  void SetLookAtWeight(float weight);
  Vector3 GetIKPosition(AvatarIKGoal goal) const { return goals_[Index(goal)].position; }
  float GetIKPositionWeight(AvatarIKGoal goal) const { return goals_[Index(goal)].positionWeight; }
  Quaternion GetIKRotation(AvatarIKGoal goal) const { return goals_[Index(goal)].rotation; }
  float GetIKRotationWeight(AvatarIKGoal goal) const { return goals_[Index(goal)].rotationWeight; }
  Vector3 GetIKHintPosition(AvatarIKHint hint) const { return hints_[Index(hint)].position; }
  float GetIKHintPositionWeight(AvatarIKHint hint) const { return hints_[Index(hint)].weight; }
  Vector3 LookAtPosition() const { return lookAtPosition_; }
  float LookAtWeight() const { return lookAtWeight_; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class AnimationSystem;

  struct Parameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float floatValue = 0.0f;
    int intValue = 0;
    bool boolValue = false;  // bools and triggers
    float appliedFloat = 0.0f;
    int appliedInt = 0;
    bool appliedBool = false;
  };

  struct LayerRun {
    int state = -1;        // index into the layer's states; -1: none
    double elapsed = 0.0;  // seconds in the state since it was entered, at its speed
    bool fresh = true;     // entered and its time-0 events not yet fired
  };
  struct GoalValues {
    Vector3 position;
    Quaternion rotation;
    float positionWeight = 0.0f;
    float rotationWeight = 0.0f;
  };
  struct HintValues {
    Vector3 position;
    float weight = 0.0f;
  };
  struct PendingEvent;

  // The animation phase: pose, states and transitions, then events, then the IK pass.
  void Animate(float deltaTime);
  void ApplyPose();
  void AdvanceLayer(const AnimatorController& controller, int layer, float deltaTime,
                    std::vector<PendingEvent>& events);
  bool ConditionHolds(const AnimatorCondition& condition) const;
  // Takes up a newly assigned controller (see runtimeAnimatorController).
  void SyncController() const;
  const AnimatorController* Controller() const;

  template <class E>
  static std::size_t Index(E e) { return static_cast<std::size_t>(e); }

  // Null when the name is unknown; no warning.
  const Parameter* FindAny(std::string_view parameterName) const;
  // Null (after a warning) when the name is unknown or of another type.
  Parameter* Find(std::string_view parameterName, AnimatorParameterType type);
  const Parameter* Find(std::string_view parameterName, AnimatorParameterType type) const;
  void WarnOnce(std::string_view parameterName, std::string text) const;

  // Mutable because a controller is taken up lazily, by const reads too.
  mutable std::vector<Parameter> parameters_;  // in declaration order
  mutable std::vector<LayerRun> layers_;       // one per controller layer
  mutable Ref<AnimatorController> syncedController_;
  mutable std::unordered_set<std::string> warned_;
  GoalValues goals_[4];
  HintValues hints_[4];
  Vector3 lookAtPosition_;
  float lookAtWeight_ = 0.0f;
};

}  // namespace engine
