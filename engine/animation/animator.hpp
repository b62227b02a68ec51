#pragma once
// An animator's named parameters (float, int, bool, trigger), which the game sets and its
// controller reads, and the pose the object shows from them. A parameter is declared with its
// type before use; a disabled animator keeps its parameters, and values set while it is
// disabled are there when it is enabled again.

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/core/component.hpp"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

std::string_view AnimatorParameterTypeName(AnimatorParameterType type);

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

  // Called by the animation phase.
  void ApplyPose();

  // Null (after a warning) when the name is unknown or of another type.
  Parameter* Find(std::string_view parameterName, AnimatorParameterType type);
  const Parameter* Find(std::string_view parameterName, AnimatorParameterType type) const;
  void WarnOnce(std::string_view parameterName, std::string text) const;

  std::vector<Parameter> parameters_;  // in declaration order
  mutable std::unordered_set<std::string> warned_;
};

}  // namespace engine
