#include "engine/ui/box_slider.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/log/log.hpp"

namespace engine {

float BoxSlider::Constrained(float value) const {
  float v = Mathf::Clamp(value, minValue_, maxValue_);
  if (wholeNumbers_) v = Mathf::Round(v);
  return v;
}

float BoxSlider::LerpInRange(float normalized) const { return Mathf::Lerp(minValue_, maxValue_, normalized); }

void BoxSlider::SetX(float value, bool notify) { Set(value_, value, notify); }
void BoxSlider::SetY(float value, bool notify) { Set(valueY_, value, notify); }

void BoxSlider::Set(float& stored, float value, bool notify) {
  if (std::isnan(value)) {
    Log::Warning("BoxSlider \"" + gameObject().name + "\": value NaN refused");
    return;
  }
  const float v = Constrained(value);
  if (v == stored) return;
  stored = v;
  UpdateHandle();
  if (notify) onValueChanged.Invoke(value_, valueY_);
}

float BoxSlider::NormalizedValue() const {
  if (Mathf::Approximately(minValue_, maxValue_)) return 0.0f;
  return Mathf::InverseLerp(minValue_, maxValue_, value_);
}

float BoxSlider::NormalizedValueY() const {
  if (Mathf::Approximately(minValue_, maxValue_)) return 0.0f;
  return Mathf::InverseLerp(minValue_, maxValue_, valueY_);
}

void BoxSlider::SetMinValue(float minValue) {
  if (minValue == minValue_) return;
  minValue_ = minValue;
  SetValue(value_);
  SetValueY(valueY_);
  UpdateHandle();
}

void BoxSlider::SetMaxValue(float maxValue) {
  if (maxValue == maxValue_) return;
  maxValue_ = maxValue;
  SetValue(value_);
  SetValueY(valueY_);
  UpdateHandle();
}

void BoxSlider::SetWholeNumbers(bool wholeNumbers) {
  if (wholeNumbers == wholeNumbers_) return;
  wholeNumbers_ = wholeNumbers;
  SetValue(value_);
  SetValueY(valueY_);
  UpdateHandle();
}

void BoxSlider::SetHandleRect(RectTransform* handle) {
  if (handle == handleRect_.Get()) return;
  handleRect_ = handle;
  RefreshReferences();
  UpdateHandle();
}

std::string BoxSlider::ValueText() const { return FloatText(value_) + "," + FloatText(valueY_); }

void BoxSlider::RefreshReferences() {
  handleTransform_ = {};
  handleContainer_ = {};
  RectTransform* handle = handleRect_.Get();
  if (!handle) return;
  handleTransform_ = &handle->transform();
  if (Transform* parent = handle->transform().Parent())
    handleContainer_ = parent->gameObject().GetComponent<RectTransform>();
}

void BoxSlider::UpdateHandle() {
  RectTransform* handle = handleRect_.Get();
  if (!handle || !handleContainer_) return;
  tracker_.handle = handle;
  tracker_.anchors = true;
  const Vector2 at{NormalizedValue(), NormalizedValueY()};
  handle->anchorMin = at;
  handle->anchorMax = at;
}

void BoxSlider::DragUpdate(const PointerEventData& data) {
  RectTransform* box = handleContainer_.Get();
  if (!box) return;
  const Rect area = box->ScreenRect();
  if (area.width <= 0 || area.height <= 0) return;
  // Screen pixels stand in for the box's local space: the share of its size is the same.
  const Vector2 local = data.position - area.Position() - dragOffset_;
  SetNormalizedValue(Mathf::Clamp01(local.x / area.width));
  SetNormalizedValueY(Mathf::Clamp01(local.y / area.height));
}

void BoxSlider::OnPointerDown(const PointerEventData& data) {
  if (!MayAct(data)) return;
  dragOffset_ = Vector2::Zero();
  if (RectTransform* handle = handleRect_.Get(); handle && handle->Contains(data.position)) {
    // Grabbed where it was touched: the handle's pivot stays where it is. Both axes keep their
    // sign, so the grab holds along y as it does along x.
    const Rect r = handle->ScreenRect();
    const Vector2 pivotPoint{r.x + r.width * handle->pivot.x, r.y + r.height * handle->pivot.y};
    dragOffset_ = data.position - pivotPoint;
    return;
  }
  DragUpdate(data);
}

void BoxSlider::OnDrag(const PointerEventData& data) {
  if (MayAct(data)) DragUpdate(data);
}

void BoxSlider::OnInitializePotentialDrag(const PointerEventData&) {}

void BoxSlider::OnEnable() {
  RefreshReferences();
  SetValueWithoutNotify(value_);
  SetValueYWithoutNotify(valueY_);
  UpdateHandle();
}

void BoxSlider::OnDisable() { tracker_ = {}; }

}  // namespace engine
