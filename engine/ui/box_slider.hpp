#pragma once
// A two-axis slider: a handle moved over a box, with one value across (x) and one up (y). A press
// off the handle puts the handle under the finger; a press on it grabs it where it was touched, so
// the values do not jump, and a drag then moves it by the finger's travel.

#include "engine/core/object.hpp"
#include "engine/ui/pointer_events.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/ui_event.hpp"

namespace engine {

class Transform;

class BoxSlider final : public Selectable,
                        public PointerDownHandler,
                        public DragHandler,
                        public InitializePotentialDragHandler,
                        public RectSizeChangedHandler {
 public:
  // Raised with (x value, y value) after either of them changes by a notifying set.
  UiEvent<float, float> onValueChanged;

  float Value() const { return value_; }
  float ValueY() const { return valueY_; }
  // Clamped to the range, then rounded (half to even) with whole numbers; notifies only when the
  // stored value changes. NaN is refused.
  void SetValue(float value) { SetX(value, true); }
  void SetValueY(float value) { SetY(value, true); }
  void SetValueWithoutNotify(float value) { SetX(value, false); }
  void SetValueYWithoutNotify(float value) { SetY(value, false); }
  // 0 at the minimum, 1 at the maximum; 0 when the range is (nearly) empty.
  float NormalizedValue() const;
  float NormalizedValueY() const;
  void SetNormalizedValue(float normalized) { SetValue(LerpInRange(normalized)); }
  void SetNormalizedValueY(float normalized) { SetValueY(LerpInRange(normalized)); }
  void SetNormalizedValueWithoutNotify(float normalized) { SetValueWithoutNotify(LerpInRange(normalized)); }
  void SetNormalizedValueYWithoutNotify(float normalized) { SetValueYWithoutNotify(LerpInRange(normalized)); }

  float MinValue() const { return minValue_; }
  float MaxValue() const { return maxValue_; }
  bool WholeNumbers() const { return wholeNumbers_; }
  // A real change sets both values again (notifying when they move) and moves the handle.
  void SetMinValue(float minValue);
  void SetMaxValue(float maxValue);
  void SetWholeNumbers(bool wholeNumbers);

  // The handle sits on a box given by its parent's rect; the handle's anchors follow the values.
  RectTransform* HandleRect() const { return handleRect_.Get(); }
  void SetHandleRect(RectTransform* handle);
  // Whether this slider is moving the handle's anchors now (from enable to disable, with a box).
  bool DrivesHandleAnchors() const { return tracker_.anchors; }

  WidgetKind Kind() const override { return WidgetKind::BoxSlider; }
  // "x,y", each as the shortest text that reads back.
  std::string ValueText() const override;
  std::vector<WidgetEvent> Events() const override { return {{"onValueChanged", &onValueChanged}}; }

  void OnPointerDown(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;
  // The drag starts at the first movement, without the usual threshold.
  void OnInitializePotentialDrag(const PointerEventData& data) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnRectTransformDimensionsChange() override { UpdateHandle(); }

 private:
  // What of the handle this slider drives, cleared when it lets go.
  struct Tracker {
    Ref<RectTransform> handle;
    bool anchors = false;
  };

  void SetX(float value, bool notify);
  void SetY(float value, bool notify);
  void Set(float& stored, float value, bool notify);
  float Constrained(float value) const;
  float LerpInRange(float normalized) const;
  void RefreshReferences();
  void UpdateHandle();
  // Moves the values to the pointer (less the grab offset): x first, then y.
  void DragUpdate(const PointerEventData& data);

  Ref<RectTransform> handleRect_;
  float minValue_ = 0.0f;
  float maxValue_ = 1.0f;
  bool wholeNumbers_ = false;
  float value_ = 1.0f;
  float valueY_ = 1.0f;
  Ref<Transform> handleTransform_;
  Ref<RectTransform> handleContainer_;
  // Where the handle was grabbed, from its pivot, in screen pixels; zero for a press off it.
  Vector2 dragOffset_;
  Tracker tracker_;
};

}  // namespace engine
