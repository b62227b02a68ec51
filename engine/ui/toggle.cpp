/*
 * Flips an on/off state, and lets an active group refuse a switch-off or turn its other members
 * off.
 */
#include "engine/ui/toggle.hpp"

#include "engine/ui/toggle_group.hpp"

namespace engine {

bool Toggle::InActiveGroup() const { return group_ && group_->IsActiveAndEnabled() && IsActiveAndEnabled(); }

void Toggle::Set(bool on, bool notify) {
  if (isOn_ == on) return;
  const bool grouped = InActiveGroup();
  if (grouped && !on && !group_->allowSwitchOff && !group_->AnyOtherToggleOn(*this)) return;
  // Stored before the group is told: each other member's Set(false) then finds this toggle on, so
  // AnyOtherToggleOn does not refuse it.
  isOn_ = on;
  if (grouped && on) group_->NotifyToggleOn(*this, notify);
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::JoinGroup() {
  if (!group_ || !IsActiveAndEnabled()) return;
  group_->RegisterToggle(*this);
  // An inactive group still registers the toggle, but does not turn the others off.
  if (isOn_ && group_->IsActiveAndEnabled()) group_->NotifyToggleOn(*this, true);
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (group_) group_->UnregisterToggle(*this);
  group_ = group;
  JoinGroup();
}

void Toggle::OnPointerClick(const PointerEventData& data) {
  if (!MayAct(data)) return;
  SetIsOn(!isOn_);
}

void Toggle::OnEnable() { JoinGroup(); }

void Toggle::OnDisable() {
  if (group_) group_->UnregisterToggle(*this);
}

}  // namespace engine
