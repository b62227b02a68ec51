#pragma once
// Keeps at most one of its toggles on (exactly one unless allowSwitchOff). Toggles belong to
// it while they are active and enabled, in the order they joined.

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace engine {

class Toggle;

class ToggleGroup final : public Component {
 public:
  bool allowSwitchOff = false;

  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;  // the ones on, in joining order
  // Turns every toggle off, even when switching off is not allowed.
  void SetAllTogglesOff(bool notify = true);
  // Turns every toggle but `on` off (notified when asked); `on` itself is not touched.
  void NotifyToggleOn(Toggle& on, bool notify = true);
  // Several on: the first that joined stays on. None on while switching off is not allowed:
  // the first that joined is turned on. Runs when the group is enabled and at Start (toggles
  // of a new scene join after their group is enabled).
  void EnsureValidState();

  void RegisterToggle(Toggle& toggle);
  void UnregisterToggle(Toggle& toggle);
  int ToggleCount() const;

  void OnEnable() override { EnsureValidState(); }
  void Start() override { EnsureValidState(); }

 private:
  friend class Toggle;
  bool AnyOtherToggleOn(const Toggle& toggle) const;

  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
