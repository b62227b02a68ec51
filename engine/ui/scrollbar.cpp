/*
 * Keeps a scrollbar's value and handle size within 0..1 and turns drags into value changes,
 * measured from the value at which the drag began.
 */
#include "engine/ui/scrollbar.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/log/log.hpp"

namespace engine {

void Scrollbar::Set(float value, bool notify) {
  if (std::isnan(value)) {
    Log::Warning("Scrollbar \"" + gameObject().name + "\": value NaN refused");
    return;
  }
  const float v = Mathf::Clamp01(value);
  if (v == value_) return;
  value_ = v;
  if (notify) onValueChanged.Invoke(value_);
}

void Scrollbar::SetSize(float size) {
  if (!std::isnan(size)) size_ = Mathf::Clamp01(size);
}

void Scrollbar::OnBeginDrag(const PointerEventData& data) {
  if (MayAct(data)) drag_.Begin(value_);
}

void Scrollbar::OnDrag(const PointerEventData& data) {
  // A full-size handle would make the divisor below zero.
  if (!MayAct(data) || size_ >= 1.0f) return;
  const float covered = drag_.Move(gameObject(), direction, data.delta, value_);
  // With size 0.2, a start of 0.5 and 0.2 of the bar covered, the value becomes 0.5 + 0.2 / 0.8 =
  // 0.75.
  SetValue(drag_.Start() + covered / (1.0f - size_));
}

void Scrollbar::OnEndDrag(const PointerEventData&) { drag_.End(); }

}  // namespace engine
