#pragma once
// ColorSpaceConvert: the colour picker's own RGB <-> HSV conversions. They differ from the engine's
// Color::RGBToHSV on purpose: the RGB side is read as 8-bit channels (a red of 0.999 is 254/255),
// hue is in degrees, and the picker's sliders and labels show exactly these numbers.

#include "engine/core/math.hpp"
#include "game/frontend/hsv_value.hpp"

namespace game {

class ColorSpaceConvert {
 public:
  // Each channel is truncated to 0..255 first (out-of-range and NaN channels are clamped, NaN to 0);
  // alpha is ignored. Greys and black give hue 0 and saturation 0; hue is always in [0, 360).
  static HsvValue RgbToHsv(const engine::Color& color);

  // h in degrees: 360 is the same as 0. Saturation 0 gives the grey (v, v, v); alpha passes through.
  // A hue off the circle (or NaN) is not wrapped: the formula gives what it gives, without a crash.
  static engine::Color HsvToRgb(double h, double s, double v, float alpha);
};

}  // namespace game
