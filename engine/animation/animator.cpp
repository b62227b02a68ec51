#include "engine/animation/animator.hpp"

#include "engine/animation/animation_system.hpp"
#include "engine/core/log.hpp"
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

bool Animator::AddParameter(std::string parameterName, AnimatorParameterType type) {
  if (HasParameter(parameterName)) {
    Log::Error("Animator: parameter '" + parameterName + "' is already declared");
    return false;
  }
  Parameter& p = parameters_.emplace_back();
  p.name = std::move(parameterName);
  p.type = type;
  return true;
}

bool Animator::HasParameter(std::string_view parameterName) const {
  for (const Parameter& p : parameters_)
    if (p.name == parameterName) return true;
  return false;
}

const Animator::Parameter* Animator::Find(std::string_view parameterName, AnimatorParameterType type) const {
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
  return const_cast<Parameter*>(static_cast<const Animator&>(*this).Find(parameterName, type));
}

// Game code sets parameters every frame; a missing one would otherwise flood the log.
void Animator::WarnOnce(std::string_view parameterName, std::string text) const {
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

void Animator::ApplyPose() {
  for (Parameter& p : parameters_) {
    p.appliedFloat = p.floatValue;
    p.appliedInt = p.intValue;
    p.appliedBool = p.boolValue;
  }
}

void Animator::OnEnable() { World::Current().GetSystem<AnimationSystem>().Add(*this); }
void Animator::OnDisable() { World::Current().GetSystem<AnimationSystem>().Remove(*this); }

}  // namespace engine
