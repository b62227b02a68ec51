/*
 * Keeps the list of joined toggles and corrects their states by calling back into Toggle::Set,
 * which in turn asks this group whether a switch-off is allowed. List entries can go empty when a
 * toggle is destroyed, so queries skip those and registration sweeps them out.
 */
#include "engine/ui/toggle_group.hpp"

#include <algorithm>

#include "engine/ui/toggle.hpp"

namespace engine {

void ToggleGroup::RegisterToggle(Toggle& toggle) {
  std::erase_if(toggles_, [](const Ref<Toggle>& t) { return !t; });
  if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end()) toggles_.emplace_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
  std::erase_if(toggles_, [&toggle](const Ref<Toggle>& t) { return !t || t == &toggle; });
}

int ToggleGroup::ToggleCount() const {
  return static_cast<int>(std::count_if(toggles_.begin(), toggles_.end(), [](const Ref<Toggle>& t) { return bool(t); }));
}

// Toggle::Set asks this before a switch-off; the toggle itself is left out because it still reads
// on at that moment.
bool ToggleGroup::AnyOtherToggleOn(const Toggle& toggle) const {
  return std::any_of(toggles_.begin(), toggles_.end(),
                     [&toggle](const Ref<Toggle>& t) { return t && t.Get() != &toggle && t->IsOn(); });
}

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(), [](const Ref<Toggle>& t) { return t && t->IsOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> on;
  for (const Ref<Toggle>& t : toggles_)
    if (t && t->IsOn()) on.push_back(t.Get());
  return on;
}

void ToggleGroup::NotifyToggleOn(Toggle& on, bool notify) {
  // A callback may move toggles between groups: walk a copy, skip the ones gone meanwhile.
  const std::vector<Ref<Toggle>> members = toggles_;
  for (const Ref<Toggle>& t : members)
    if (t && t.Get() != &on) t->Set(false, notify);
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
  const bool allowed = allowSwitchOff;
  // Raised for the loop, since Toggle::Set would otherwise refuse to turn off the last toggle that
  // is on. The former setting comes back afterwards.
  allowSwitchOff = true;
  const std::vector<Ref<Toggle>> members = toggles_;
  for (const Ref<Toggle>& t : members)
    if (t) t->Set(false, notify);
  allowSwitchOff = allowed;
}

void ToggleGroup::EnsureValidState() {
  std::erase_if(toggles_, [](const Ref<Toggle>& t) { return !t; });
  if (!allowSwitchOff && !AnyTogglesOn() && !toggles_.empty()) {
    toggles_.front()->SetIsOn(true);
    return;
  }
  // Held as references because a listener run by SetIsOn may destroy a later toggle. Starting at 1
  // spares the first: with A off and B and C on, only C is turned off.
  std::vector<Ref<Toggle>> on;
  for (Toggle* t : ActiveToggles()) on.emplace_back(t);
  for (std::size_t i = 1; i < on.size(); ++i)
    if (on[i]) on[i]->SetIsOn(false);
}

}  // namespace engine
