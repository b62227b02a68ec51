#pragma once
// An on/off widget. A click flips it; in a ToggleGroup only one toggle is on at a time.

#include "engine/core/object.hpp"
#include "engine/ui/pointer_events.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/ui_event.hpp"

namespace engine {

class ToggleGroup;

class Toggle final : public Selectable, public PointerClickHandler {
 public:
  UiEvent<bool> onValueChanged;

  bool IsOn() const { return isOn_; }
  // Notifies only when the value changes. In an active group: turning on turns the group's
  // other toggles off first (each notified; this one already reads on meanwhile), then
  // notifies this one; turning off the only toggle on is refused unless the group allows it.
  void SetIsOn(bool on) { Set(on, true); }
  // The same rules, without any notification (the others' neither).
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }

  ToggleGroup* Group() const { return group_.Get(); }
  // Joins the group (null leaves); joining while on turns the group's others off.
  void SetGroup(ToggleGroup* group);

  WidgetKind Kind() const override { return WidgetKind::Toggle; }
  std::string ValueText() const override { return isOn_ ? "on" : "off"; }
  std::vector<WidgetEvent> Events() const override { return {{"onValueChanged", &onValueChanged}}; }

  void OnPointerClick(const PointerEventData& data) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class ToggleGroup;
  void Set(bool on, bool notify);
  bool InActiveGroup() const;
  void JoinGroup();

  bool isOn_ = false;
  Ref<ToggleGroup> group_;
};

}  // namespace engine
