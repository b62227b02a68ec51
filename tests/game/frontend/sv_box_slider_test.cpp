/*
 * Exercises the link between a colour picker and a two-axis box slider from both ends. The fixture
 * places the slider and its handle on a canvas and hands the component the picker; the tests then
 * either set the picker and look at handle and texture, or send touches and read saturation and
 * value back. The lists `cores` and `hsvs` record the picker's change notifications, so their
 * sizes show how many went out.
 */
#include "game/frontend/sv_box_slider.hpp"

#include <gtest/gtest.h>

#include "color_picker_fixture.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/box_slider.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/raw_image.hpp"
#include "engine/ui/ui_events.hpp"
#include "game/frontend/color_space_convert.hpp"

namespace game::test {
namespace {

// A 200 x 200 box at the canvas's centre: (300, 200) to (500, 400) on screen, handle 20 x 20.
class SVBoxSliderTest : public ColorPickerTeste {
 protected:
  SVBoxSliderTest() {
    engine::GameObject* go = Objeto("SV", canvasObject, {200, 200});
    raw = go->AddComponent<engine::RawImage>();
    box = go->AddComponent<engine::BoxSlider>();
    engine::GameObject* alca = Objeto("Alca", go, {20, 20});
    alca->AddComponent<engine::Image>();
    box->SetHandleRect(alca->GetComponent<engine::RectTransform>());
    sv = go->AddComponent<SVBoxSlider>();
    sv->picker = picker;
    Iniciar();
  }
  // Screen position of the handle's centre: saturation runs along x and value along y, so 0.5 and
  // 0.5 give (400, 300).
  engine::Vector2 Alca() const { return {300 + 200 * box->NormalizedValue(), 200 + 200 * box->NormalizedValueY()}; }

  engine::RawImage* raw;
  engine::BoxSlider* box;
  SVBoxSlider* sv;
};

TEST_F(SVBoxSliderTest, TheSquareIsDrawnAgainOnlyWhenTheHueMoves) {
  // Taken as a baseline because setup may already have drawn the square; only the difference
  // counts.
  const int antes = sv->Regenerations();
  picker->SetS(0.5f);
  picker->SetV(0.25f);
  picker->AssignColor(ColorChannel::A, 0.5f);
  EXPECT_EQ(sv->Regenerations(), antes);
  picker->SetH(0.5f);
  EXPECT_EQ(sv->Regenerations(), antes + 1);
  const engine::Texture* t = raw->texture.Get();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->width, 100);
  EXPECT_EQ(t->height, 100);
  // In a 100 x 100 texture column 30 is saturation 0.3 and row 70 is value 0.7; hue 0.5 is 180
  // degrees.
  EXPECT_EQ(t->UploadedPixel(30, 70), ColorSpaceConvert::HsvToRgb(180, 0.3, 0.7, 1));
  picker->SetCurrentColor(engine::Color(0, 0.5f, 0.5f, 1));  // the same hue
  EXPECT_EQ(sv->Regenerations(), antes + 1);
}

TEST_F(SVBoxSliderTest, ThePickerMovesTheHandleWithoutAChangeGoingBack) {
  picker->SetCurrentColor(engine::Color(0.5f, 0.25f, 0.25f, 1));
  cores.clear();
  picker->SetS(0.6f);
  EXPECT_FLOAT_EQ(box->NormalizedValue(), 0.6f);
  EXPECT_FLOAT_EQ(box->NormalizedValueY(), picker->V());
  // A handle move written back to the picker would add a second entry.
  EXPECT_EQ(cores.size(), 1u);
}

// Saturation first, then value, each applied on its own.
TEST_F(SVBoxSliderTest, APressOffTheHandleSetsSaturationThenValue) {
  // (350 - 300) / 200 and (250 - 200) / 200 both give 0.25. The first notification still carries
  // the old value of 1, the second the new one.
  ASSERT_TRUE(engine::UiEvents::TouchAt(box->gameObject(), {350, 250}, {}));
  EXPECT_FLOAT_EQ(picker->S(), 0.25f);
  EXPECT_FLOAT_EQ(picker->V(), 0.25f);
  ASSERT_EQ(hsvs.size(), 2u);
  EXPECT_FLOAT_EQ(hsvs[0].s, 0.25f);
  EXPECT_FLOAT_EQ(hsvs[0].v, 1.0f);
  EXPECT_FLOAT_EQ(hsvs[1].v, 0.25f);
}

TEST_F(SVBoxSliderTest, APressOnTheHandleOffItsCentreMovesNothingAndADragMovesByItsTravel) {
  picker->SetS(0.5f);
  picker->SetV(0.5f);
  cores.clear();
  const engine::Vector2 centro = Alca();
  // An offset of 6 and -8 stays inside the handle's half size of 10, so the press grabs it without
  // centring it on the pointer.
  ASSERT_TRUE(engine::UiEvents::TouchAt(box->gameObject(), centro + engine::Vector2{6, -8}, {}));
  EXPECT_TRUE(cores.empty());
  // Only the travel counts, not the grab offset: 40 / 200 adds 0.2 to saturation and -20 / 200
  // takes 0.1 from value.
  ASSERT_TRUE(engine::UiEvents::TouchAt(box->gameObject(), centro + engine::Vector2{-7, 5}, {40, -20}));
  EXPECT_FLOAT_EQ(picker->S(), 0.7f);
  EXPECT_FLOAT_EQ(picker->V(), 0.4f);
}

}  // namespace
}  // namespace game::test
