#pragma once
// A widget that does something when clicked: onClick runs when a click reaches it while it is
// interactable, active and enabled.

#include "engine/ui/pointer_events.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/ui_event.hpp"

namespace engine {

class Button final : public Selectable, public PointerClickHandler {
 public:
  UiEvent<> onClick;

  WidgetKind Kind() const override { return WidgetKind::Button; }
  std::vector<WidgetEvent> Events() const override { return {{"onClick", &onClick}}; }

  void OnPointerClick(const PointerEventData& data) override;
};

}  // namespace engine
