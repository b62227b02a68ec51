#pragma once
// A bar with a handle for scrolling: value 0..1 is where the handle is, size 0..1 how much of
// the bar it covers. Dragging moves the handle over the bar's free length.

#include "engine/ui/drag_axis.hpp"
#include "engine/ui/pointer_events.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/ui_event.hpp"

namespace engine {

class Scrollbar final : public Selectable, public BeginDragHandler, public DragHandler, public EndDragHandler {
 public:
  UiEvent<float> onValueChanged;
  UiDirection direction = UiDirection::LeftToRight;

  float Value() const { return value_; }
  // Clamped to 0..1; notifies only when it changes. NaN is refused with a warning.
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  float Size() const { return size_; }
  void SetSize(float size);  // clamped to 0..1

  WidgetKind Kind() const override { return WidgetKind::Scrollbar; }
  std::string ValueText() const override { return FloatText(value_); }
  std::vector<WidgetEvent> Events() const override { return {{"onValueChanged", &onValueChanged}}; }

  void OnBeginDrag(const PointerEventData& data) override;
  // A handle as long as the bar cannot move.
  void OnDrag(const PointerEventData& data) override;
  void OnEndDrag(const PointerEventData& data) override;

 private:
  void Set(float value, bool notify);

  float value_ = 0.0f;
  float size_ = 0.2f;
  DragTracker drag_;
};

}  // namespace engine
