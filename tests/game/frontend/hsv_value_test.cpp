/*
 * Checks how an HsvValue is written as text and how its hue in degrees is scaled to a fraction.
 */
#include "game/frontend/hsv_value.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace game {
namespace {

TEST(HsvValueTest, TextHasTwoDecimalsForEachNumber) {
  struct Caso {
    HsvValue hsv;
    const char* texto;
  };
  // Rounding may reach the next whole number: 359.999 is written 360.00, and 254/255, about 0.996,
  // is written 1.00. The null text marks the row whose output is too long to spell out.
  for (const Caso& c : std::vector<Caso>{{HsvValue(0, 0, 0), "{0.00,0.00,0.00}"},
                                         {HsvValue(120, 1, 0.5), "{120.00,1.00,0.50}"},
                                         {HsvValue(359.999, 0.333333, 254.0 / 255.0), "{360.00,0.33,1.00}"},
                                         {HsvValue(1e300, 0, 0), nullptr}}) {
    SCOPED_TRACE(c.hsv.h);
    const std::string texto = c.hsv.ToString();
    if (c.texto) {
      EXPECT_EQ(texto, c.texto);
    } else {
      // A huge number is written out whole, not cut.
      EXPECT_GT(texto.size(), 300u);
      // The last 14 characters are the hue's decimals, the two other numbers and the closing
      // brace.
      EXPECT_EQ(texto.substr(texto.size() - 14), ".00,0.00,0.00}");
    }
  }
}

TEST(HsvValueTest, NormalisedHueIsAFractionOfTheCircle) {
  const HsvValue hsv(270, 0.25, 0.75);
  // 270 / 360 = 0.75; saturation and value are already fractions and pass through unchanged.
  EXPECT_FLOAT_EQ(hsv.NormalizedH(), 0.75f);
  EXPECT_FLOAT_EQ(hsv.NormalizedS(), 0.25f);
  EXPECT_FLOAT_EQ(hsv.NormalizedV(), 0.75f);
}

}  // namespace
}  // namespace game
