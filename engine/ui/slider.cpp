/*
 * Holds a number inside a range and turns drags into changes of it. The setters and the drag
 * handlers end in Set, which clamps, rounds and compares before it stores, so a changed range
 * takes effect by sending the stored value through it again.
 */
#include "engine/ui/slider.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/log/log.hpp"

namespace engine {

void Slider::Set(float value, bool notify) {
  // NaN compares unequal even to itself, so once stored it would defeat the equality test below.
  if (std::isnan(value)) {
    Log::Warning("Slider \"" + gameObject().name + "\": value NaN refused");
    return;
  }
  float v = Mathf::Clamp(value, minValue_, maxValue_);
  if (wholeNumbers_) v = Mathf::Round(v);
  if (v == value_) return;
  value_ = v;
  if (notify) onValueChanged.Invoke(value_);
}

float Slider::NormalizedValue() const { return Mathf::InverseLerp(minValue_, maxValue_, value_); }

void Slider::SetNormalizedValue(float normalized) { SetValue(Mathf::Lerp(minValue_, maxValue_, normalized)); }

void Slider::SetMinValue(float minValue) {
  minValue_ = minValue;
  SetValue(value_);
}

void Slider::SetMaxValue(float maxValue) {
  maxValue_ = maxValue;
  SetValue(value_);
}

void Slider::SetWholeNumbers(bool wholeNumbers) {
  wholeNumbers_ = wholeNumbers;
  SetValue(value_);
}

void Slider::OnBeginDrag(const PointerEventData& data) {
  if (MayAct(data)) drag_.Begin(NormalizedValue());
}

void Slider::OnDrag(const PointerEventData& data) {
  if (!MayAct(data)) return;
  const float covered = drag_.Move(gameObject(), direction, data.delta, NormalizedValue());
  SetNormalizedValue(drag_.Start() + covered);
}

// Ends the drag without asking MayAct, so a slider switched off in mid-drag does not stay in one.
void Slider::OnEndDrag(const PointerEventData&) { drag_.End(); }

}  // namespace engine
