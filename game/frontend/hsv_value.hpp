#pragma once
// HsvValue: a colour as hue in degrees (0..360), saturation and value (0..1), in doubles so that a
// conversion keeps the exact ratios of 8-bit channels.

#include <string>

namespace game {

struct HsvValue {
  double h = 0;  // degrees
  double s = 0;
  double v = 0;

  constexpr HsvValue() = default;
  constexpr HsvValue(double h, double s, double v) : h(h), s(s), v(v) {}

  // Hue 0..1 as the picker holds it.
  float NormalizedH() const { return static_cast<float>(h / 360.0); }
  float NormalizedS() const { return static_cast<float>(s); }
  float NormalizedV() const { return static_cast<float>(v); }

  // "{120.00,1.00,0.50}": two decimals each.
  std::string ToString() const;
};

}  // namespace game
