/*
 * Checks the gradient textures drawn behind the picker's sliders: their size, direction, end
 * colours, redrawing and lifetime. Nova builds a control for one channel, steps the world so that
 * it draws, and leaves its RawImage in raw, which Entrada reads pixel by pixel. Expected colours
 * come from bytes or from ColorSpaceConvert, depending on the channel.
 */
#include "game/frontend/color_slider_image.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "color_picker_fixture.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/raw_image.hpp"
#include "game/frontend/color_space_convert.hpp"

namespace game::test {
namespace {

// The picker's hue is a float share of the circle: 120 degrees come back a hair off.
void ExpectNear(const engine::Color& a, const engine::Color& b) {
  EXPECT_NEAR(a.r, b.r, 1e-6);
  EXPECT_NEAR(a.g, b.g, 1e-6);
  EXPECT_NEAR(a.b, b.b, 1e-6);
  EXPECT_EQ(a.a, b.a);
}

class ColorSliderImageTest : public ColorPickerTeste {
 protected:
  // Each call points raw at the newest control, so Entrada reads that one even though earlier
  // controls may still be in the world.
  ColorSliderImage* Nova(ColorChannel canal, engine::UiDirection direcao) {
    engine::GameObject* go = Objeto("Gradiente", canvasObject, {200, 20});
    raw = go->AddComponent<engine::RawImage>();
    auto* imagem = go->AddComponent<ColorSliderImage>();
    imagem->picker = picker;
    imagem->type = canal;
    imagem->direction = direcao;
    world.Step(kPasso);  // wired after its wake: it takes up the picker and draws at its start
    return imagem;
  }
  // Entry i of the gradient, read along its length.
  engine::Color Entrada(int i) const {
    // A gradient is one pixel thick, so a width above 1 means that it runs along x; otherwise it
    // runs along y.
    const engine::Texture* t = raw->texture.Get();
    return t->width > 1 ? t->UploadedPixel(i, 0) : t->UploadedPixel(0, i);
  }

  engine::RawImage* raw = nullptr;
};

TEST_F(ColorSliderImageTest, SizeDirectionAndUvRectByChannelAndDirection) {
  using D = engine::UiDirection;
  struct Case {
    ColorChannel canal;
    D direcao;
    int largura, altura;
    // The rect spans 2 units across the side that is one pixel thick and 1 unit along the
    // gradient.
    engine::Rect uv;
    // Position 0 is the left or bottom end, so the reversed directions begin with the highest
    // entry.
    engine::Color primeira, ultima;  // at position 0 and at the far end
  };
  // The picker holds (0.2, 0.4, 0.6): 8-bit 51, 102, 153.
  const engine::Color32 base{51, 102, 153, 255};
  const auto c32 = [](int r, int g, int b) {
    return engine::Color32{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b), 255}.ToColor();
  };
  // The byte channels have 255 entries, 0 to 254, so the far end is 254 and not 255. Hue has one
  // entry per degree, 0 to 359. The alpha gradient is an opaque grey ramp that ignores the
  // picker's colour.
  const std::vector<Case> cases = {
      {ColorChannel::R, D::LeftToRight, 255, 1, {0, 0, 1, 2}, c32(0, base.g, base.b), c32(254, base.g, base.b)},
      {ColorChannel::G, D::RightToLeft, 255, 1, {0, 0, 1, 2}, c32(base.r, 254, base.b), c32(base.r, 0, base.b)},
      {ColorChannel::B, D::BottomToTop, 1, 255, {0, 0, 2, 1}, c32(base.r, base.g, 0), c32(base.r, base.g, 254)},
      {ColorChannel::A, D::TopToBottom, 1, 255, {0, 0, 2, 1}, c32(254, 254, 254), c32(0, 0, 0)},
      {ColorChannel::Hue, D::LeftToRight, 360, 1, {0, 0, 1, 2}, engine::Color::Red(), ColorSpaceConvert::HsvToRgb(359, 1, 1, 1)},
      {ColorChannel::Hue, D::TopToBottom, 1, 360, {0, 0, 2, 1}, ColorSpaceConvert::HsvToRgb(359, 1, 1, 1), engine::Color::Red()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "channel " << static_cast<int>(c.canal) << " direction " << static_cast<int>(c.direcao));
    picker->SetCurrentColor(engine::Color(0.2f, 0.4f, 0.6f, 1));
    Nova(c.canal, c.direcao);
    const engine::Texture* t = raw->texture.Get();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->width, c.largura);
    EXPECT_EQ(t->height, c.altura);
    EXPECT_EQ(raw->uvRect, c.uv);
    // One side is 1, so the product is the gradient's length.
    const int n = c.largura * c.altura;
    EXPECT_EQ(Entrada(0), c.primeira);
    EXPECT_EQ(Entrada(n - 1), c.ultima);
  }
}

// Entry i stands for i / 100: entry 50 is 0.5 and the last one, 99, is 0.99, so full strength
// itself is not drawn.
TEST_F(ColorSliderImageTest, SaturationAndValueGradientsSpanTheirHundredSteps) {
  picker->SetCurrentColor(engine::Color(0, 1, 0, 1));  // hue 120
  Nova(ColorChannel::Saturation, engine::UiDirection::LeftToRight);
  EXPECT_EQ(raw->texture->width, 100);
  EXPECT_EQ(Entrada(0), engine::Color(1, 1, 1, 1));
  ExpectNear(Entrada(50), ColorSpaceConvert::HsvToRgb(120, 0.5, 1, 1));
  Nova(ColorChannel::Value, engine::UiDirection::LeftToRight);
  EXPECT_EQ(Entrada(0), engine::Color(0, 0, 0, 1));
  ExpectNear(Entrada(99), ColorSpaceConvert::HsvToRgb(120, 1, 0.99, 1));
}

TEST_F(ColorSliderImageTest, OnlyTheGradientsThatDependOnTheColourAreDrawnAgain) {
  struct Case {
    ColorChannel canal;
    bool redesenha;
  };
  // The R, G and B ramps contain the other two channels, and saturation and value are drawn in the
  // current hue. Alpha and hue look the same for every colour, so redrawing them would be wasted
  // work.
  const std::vector<Case> cases = {{ColorChannel::R, true},          {ColorChannel::G, true},   {ColorChannel::B, true},
                                   {ColorChannel::Saturation, true}, {ColorChannel::Value, true}, {ColorChannel::A, false},
                                   {ColorChannel::Hue, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.canal));
    ColorSliderImage* imagem = Nova(c.canal, engine::UiDirection::LeftToRight);
    // A Ref reads as false once its target is destroyed, which is how the old texture's end is
    // observed.
    const engine::Ref<engine::Texture> antes = raw->texture;
    // Moves red on every pass so that the colour really changes; Repeat keeps it below 1. From the
    // starting red, 1 + 0.3 wraps to 0.3.
    picker->SetCurrentColor(engine::Color(engine::Mathf::Repeat(picker->R() + 0.3f, 1), 0.5f, 0.25f, 1));
    if (c.redesenha) {
      EXPECT_NE(raw->texture.Get(), antes.Get());
      EXPECT_FALSE(antes) << "the old texture is destroyed";
    } else {
      EXPECT_EQ(raw->texture.Get(), antes.Get());
    }
    engine::Destroy(&imagem->gameObject());
    // Destroy takes effect during the next step, so raw can still be read here.
    const engine::Ref<engine::Texture> ultima = raw->texture;
    world.Step(kPasso);
    EXPECT_FALSE(ultima) << "the control's texture goes with it";
  }
}

TEST_F(ColorSliderImageTest, WithoutAPickerTheGradientIsDrawnFromBlack) {
  engine::GameObject* go = Objeto("Sozinho", canvasObject, {200, 20});
  raw = go->AddComponent<engine::RawImage>();
  auto* imagem = go->AddComponent<ColorSliderImage>();
  imagem->type = ColorChannel::G;
  imagem->direction = engine::UiDirection::LeftToRight;
  // Called directly, with no step, so the drawing must cope without a picker: red and blue count
  // as 0 while green climbs to 254/255.
  imagem->RegenerateTexture();
  EXPECT_EQ(Entrada(0), engine::Color(0, 0, 0, 1));
  EXPECT_EQ(Entrada(254), engine::Color(0, 254.0f / 255.0f, 0, 1));
}

}  // namespace
}  // namespace game::test
