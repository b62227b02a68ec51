#include "game/frontend/color_space_convert.hpp"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// The channel as a whole 0..255, truncated: 0.999 is 254. The product is taken in float, so that
// k / 255.0f reads back as k for every byte k.
double Byte(float channel) {
  if (!(channel > 0.0f)) return 0.0;  // NaN too
  if (channel >= 1.0f) return 255.0;
  return static_cast<double>(static_cast<int>(channel * 255.0f));
}

}  // namespace

HsvValue ColorSpaceConvert::RgbToHsv(const engine::Color& color) {
  const double r = Byte(color.r);
  const double g = Byte(color.g);
  const double b = Byte(color.b);
  const double max = std::max({r, g, b});
  const double min = std::min({r, g, b});
  const double d = max - min;
  const double s = max == 0.0 ? 0.0 : d / max;
  double h = 360.0;
  if (s != 0.0) {
    // The order of the tests decides the hue of colours with two equal top channels.
    if (r == max) {
      h = (b - g) / d;
    } else if (b == max) {
      h = 2.0 + (g - r) / d;
    } else {
      h = 4.0 + (r - b) / d;
    }
    h *= 60.0;
    if (h <= 0.0) h += 360.0;
  }
  // h is measured the other way round the circle, hence 360 - h: red 0, green 120, blue 240.
  return HsvValue(360.0 - h, s, max / 255.0);
}

engine::Color ColorSpaceConvert::HsvToRgb(double h, double s, double v, float alpha) {
  if (s == 0.0) {
    const float grey = static_cast<float>(v);
    return engine::Color(grey, grey, grey, alpha);
  }
  const double x = h == 360.0 ? 0.0 : h / 60.0;
  // Kept a double: a huge or NaN hue never goes through an integer conversion.
  const double i = std::trunc(x);
  const double f = x - i;
  const double p = v * (1.0 - s);
  const double q = v * (1.0 - s * f);
  const double t = v * (1.0 - s * (1.0 - f));
  double r = v, g = p, b = q;
  if (i == 0.0) {
    r = v, g = t, b = p;
  } else if (i == 1.0) {
    r = q, g = v, b = p;
  } else if (i == 2.0) {
    r = p, g = v, b = t;
  } else if (i == 3.0) {
    r = p, g = q, b = v;
  } else if (i == 4.0) {
    r = t, g = p, b = v;
  }
  return engine::Color(static_cast<float>(r), static_cast<float>(g), static_cast<float>(b), alpha);
}

}  // namespace game
