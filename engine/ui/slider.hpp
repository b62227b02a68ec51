#pragma once
// A value in a range set by dragging a handle along the widget. Dragging the widget's full
// length moves the value from one end of the range to the other; a press alone does not move
// it (there is no handle to aim at here).

#include "engine/ui/drag_axis.hpp"
#include "engine/ui/pointer_events.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/ui_event.hpp"

namespace engine {

class Slider final : public Selectable, public BeginDragHandler, public DragHandler, public EndDragHandler {
 public:
  UiEvent<float> onValueChanged;
  UiDirection direction = UiDirection::LeftToRight;

  float Value() const { return value_; }
  // Clamped to the range, then rounded (half to even) when wholeNumbers; notifies only when
  // the stored value changes. NaN is refused with a warning.
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  // 0 at minValue, 1 at maxValue; 0 when the range is empty.
  float NormalizedValue() const;
  void SetNormalizedValue(float normalized);

  float MinValue() const { return minValue_; }
  float MaxValue() const { return maxValue_; }
  bool WholeNumbers() const { return wholeNumbers_; }
  // These keep the value valid: it is clamped (and rounded) again, notified if it moves.
  void SetMinValue(float minValue);
  void SetMaxValue(float maxValue);
  void SetWholeNumbers(bool wholeNumbers);

  WidgetKind Kind() const override { return WidgetKind::Slider; }
  std::string ValueText() const override { return FloatText(value_); }
  std::vector<WidgetEvent> Events() const override { return {{"onValueChanged", &onValueChanged}}; }

  void OnBeginDrag(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;
  void OnEndDrag(const PointerEventData& data) override;

 private:
  void Set(float value, bool notify);

  float minValue_ = 0.0f;
  float maxValue_ = 1.0f;
  bool wholeNumbers_ = false;
  float value_ = 0.0f;
  DragTracker drag_;  // in normalized value
};

}  // namespace engine
