/*
 * Checks the two colour conversions against tables of known colours, then against each other.
 * RgbToHsv cuts each channel to a byte first and returns hue in degrees, while HsvToRgb works on
 * doubles and does not clamp. The final test chains both and compares bytes.
 */
#include "game/frontend/color_space_convert.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace game {
namespace {

TEST(ColorSpaceConvertTest, RgbToHsvReadsEightBitChannels) {
  struct Caso {
    const char* nome;
    engine::Color cor;
    double h, s, v;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Near the wrap, bytes (255, 0, 1) give 60 * (0 - 1) / 255, a negative angle, and 360 is added
  // to it. Half red becomes bytes 127 and 63, so saturation is 64/127. And 0.0039 * 255 = 0.99 is
  // cut to 0, which is black.
  for (const Caso& c : std::vector<Caso>{
           {"red", {1, 0, 0, 1}, 0, 1, 1},
           {"green", {0, 1, 0, 1}, 120, 1, 1},
           {"blue", {0, 0, 1, 1}, 240, 1, 1},
           {"yellow", {1, 1, 0, 1}, 60, 1, 1},
           {"cyan", {0, 1, 1, 1}, 180, 1, 1},
           {"magenta", {1, 0, 1, 1}, 300, 1, 1},
           {"just short of red's wrap", {1, 0, 1.0f / 255.0f, 1}, 360.0 - 60.0 / 255.0, 1, 1},
           {"black", {0, 0, 0, 1}, 0, 0, 0},
           {"white", {1, 1, 1, 1}, 0, 0, 1},
           {"grey", {0.5f, 0.5f, 0.5f, 1}, 0, 0, 127.0 / 255.0},
           // Truncated, not rounded: 0.999 * 255 = 254.7 reads as 254.
           {"red of 0.999", {0.999f, 0, 0, 1}, 0, 1, 254.0 / 255.0},
           {"a channel just under one step", {0.0039f, 0, 0, 1}, 0, 0, 0},
           {"half red", {0.5f, 0.25f, 0.25f, 1}, 0, (127.0 - 63.0) / 127.0, 127.0 / 255.0},
           {"alpha is ignored", {0, 1, 0, 0}, 120, 1, 1},
           {"out of range channels are clamped", {2, -1, 0, 1}, 0, 1, 1},
           {"NaN reads as 0", {nan, 1, nan, 1}, 120, 1, 1},
       }) {
    SCOPED_TRACE(c.nome);
    const HsvValue hsv = ColorSpaceConvert::RgbToHsv(c.cor);
    EXPECT_DOUBLE_EQ(hsv.h, c.h);
    EXPECT_DOUBLE_EQ(hsv.s, c.s);
    EXPECT_DOUBLE_EQ(hsv.v, c.v);
    EXPECT_GE(hsv.h, 0.0);
    // 360 itself is excluded: red has to read as 0.
    EXPECT_LT(hsv.h, 360.0);
  }
}

// k / 255 as a float may fall just under the true fraction, and cutting it after multiplying by
// 255 must still give k, not k - 1.
TEST(ColorSpaceConvertTest, EveryByteReadsBackAsItself) {
  for (int k = 0; k <= 255; ++k) {
    SCOPED_TRACE(k);
    EXPECT_DOUBLE_EQ(ColorSpaceConvert::RgbToHsv(engine::Color(static_cast<float>(k) / 255.0f, 0, 0, 1)).v, k / 255.0);
  }
}

TEST(ColorSpaceConvertTest, HsvToRgbBySextant) {
  struct Caso {
    const char* nome;
    double h, s, v;
    float alpha;
    engine::Color cor;
  };
  // Hue 345 is 5.75 sextants, so blue has fallen to 1 - 0.75 = 0.25. The pastel's low channels are
  // 0.8 * (1 - 0.5) = 0.4. Hue -30 gives -0.5 sextants, which truncates to sextant 0 and leaves
  // green at -0.5.
  for (const Caso& c : std::vector<Caso>{
           {"red", 0, 1, 1, 1, {1, 0, 0, 1}},
           {"hue 360 is red again", 360, 1, 1, 1, {1, 0, 0, 1}},
           {"orange", 30, 1, 1, 1, {1, 0.5f, 0, 1}},
           {"yellow", 60, 1, 1, 1, {1, 1, 0, 1}},
           {"green", 120, 1, 1, 1, {0, 1, 0, 1}},
           {"cyan", 180, 1, 1, 1, {0, 1, 1, 1}},
           {"blue", 240, 1, 1, 1, {0, 0, 1, 1}},
           {"magenta", 300, 1, 1, 1, {1, 0, 1, 1}},
           {"just before the wrap", 345, 1, 1, 1, {1, 0, 0.25f, 1}},
           {"pastel", 120, 0.5, 0.8, 1, {0.4f, 0.8f, 0.4f, 1}},
           {"no saturation is grey whatever the hue", 200, 0, 0.3, 1, {0.3f, 0.3f, 0.3f, 1}},
           {"alpha passes through", 240, 1, 0.5, 0.25f, {0, 0, 0.5f, 0.25f}},
           // Off the circle the formula is followed as it stands: no wrap, no clamp, no integer overflow.
           {"hue past the circle", 400, 1, 1, 1, {1, 0, 1 - 2.0f / 3.0f, 1}},
           {"hue just below zero", -30, 1, 1, 1, {1, -0.5f, 0, 1}},
       }) {
    SCOPED_TRACE(c.nome);
    const engine::Color cor = ColorSpaceConvert::HsvToRgb(c.h, c.s, c.v, c.alpha);
    EXPECT_NEAR(cor.r, c.cor.r, 1e-6);
    EXPECT_NEAR(cor.g, c.cor.g, 1e-6);
    EXPECT_NEAR(cor.b, c.cor.b, 1e-6);
    EXPECT_EQ(cor.a, c.cor.a);
  }
}

// Only red and alpha are compared, as they do not depend on the position within a sextant.
TEST(ColorSpaceConvertTest, HueOfNaNGivesNoCrash) {
  const engine::Color cor = ColorSpaceConvert::HsvToRgb(std::nan(""), 1, 1, 1);
  EXPECT_EQ(cor.r, 1.0f);
  EXPECT_EQ(cor.a, 1.0f);
}

// Every 8-bit colour survives the trip through HSV and back, to the byte.
TEST(ColorSpaceConvertTest, EightBitColoursRoundTrip) {
  // The steps 15, 17 and 51 all divide 255, so both ends of every channel are reached: 18 * 16 * 6
  // = 1728 colours.
  for (int r = 0; r <= 255; r += 15) {
    for (int g = 0; g <= 255; g += 17) {
      for (int b = 0; b <= 255; b += 51) {
        const engine::Color32 bytes{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                                    static_cast<std::uint8_t>(b), 255};
        const HsvValue hsv = ColorSpaceConvert::RgbToHsv(bytes.ToColor());
        const engine::Color back = ColorSpaceConvert::HsvToRgb(hsv.h, hsv.s, hsv.v, 1);
        ASSERT_EQ(engine::Color32::FromColor(back), bytes) << r << "," << g << "," << b << " via " << hsv.ToString();
      }
    }
  }
}

}  // namespace
}  // namespace game
