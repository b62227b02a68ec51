#include "game/frontend/color_slider.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "color_picker_fixture.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/ui_events.hpp"

namespace game::test {
namespace {

// A 200-pixel slider editing one channel of the picker.
class ColorSliderTest : public ColorPickerTeste {
 protected:
  ColorSlider* Novo(ColorChannel canal, float maximo = 1) {
    engine::GameObject* go = Objeto("Canal", canvasObject, {200, 20});
    slider = go->AddComponent<engine::Slider>();
    slider->SetMaxValue(maximo);
    slider->onValueChanged.AddListener([this](float v) { notificacoes.push_back(v); });
    auto* cs = go->AddComponent<ColorSlider>();
    cs->pelwick = picker;
    cs->type = canal;
    return cs;
  }

  engine::Slider* slider = nullptr;
  std::vector<float> notificacoes;
};

// Each drag's change reaches the picker; the picker's answer moves the slider silently, so the
// next change of the player's is never taken for an echo and dropped.
TEST_F(ColorSliderTest, DraggingThroughTenStepsPassesEveryStepAndEndsOnTheSlider) {
  for (ColorChannel canal : {ColorChannel::G, ColorChannel::Saturation}) {
    SCOPED_TRACE(static_cast<int>(canal));
    Novo(canal);
    Iniciar();
    picker->SetCurrentColor(engine::Color(1, 0, 0, 1));
    picker->SetV(1);
    if (canal == ColorChannel::Saturation) slider->SetValue(0);
    cores.clear();
    notificacoes.clear();
    for (int passo = 1; passo <= 10; ++passo) {
      ASSERT_TRUE(engine::UiEvents::Drag(slider->gameObject(), {20, 0}));
      EXPECT_NEAR(slider->Value(), static_cast<float>(passo) / 10.0f, 1e-5) << passo;
      EXPECT_EQ(picker->GetValue(canal), slider->NormalizedValue()) << passo;
    }
    EXPECT_EQ(cores.size(), 10u);
    EXPECT_EQ(notificacoes.size(), 10u);  // the player's ten; none from the picker's answers
    slider->gameObject().SetActive(false);
  }
}

TEST_F(ColorSliderTest, ThePickerMovesTheSliderOverItsRangeWithoutNotifying) {
  Novo(ColorChannel::B, 255);
  Iniciar();
  notificacoes.clear();
  picker->SetCurrentColor(engine::Color(0, 0, 0.2f, 1));
  EXPECT_FLOAT_EQ(slider->Value(), 51);
  EXPECT_TRUE(notificacoes.empty());
  // A change the player makes after one from the picker is passed on.
  slider->SetValue(102);
  EXPECT_FLOAT_EQ(picker->B(), 0.4f);
}

TEST_F(ColorSliderTest, AHueSliderFollowsAColourSetInRgb) {
  Novo(ColorChannel::Hue);
  Iniciar();
  picker->SetCurrentColor(engine::Color(0, 0, 1, 1));
  EXPECT_FLOAT_EQ(slider->Value(), 240.0f / 360.0f);
}

TEST_F(ColorSliderTest, AGoneSliderNoLongerListens) {
  ColorSlider* cs = Novo(ColorChannel::R);
  Iniciar();
  const int antes = picker->onValueChanged.ListenerCount();
  engine::Destroy(&cs->gameObject());
  world.Step(kPasso);
  EXPECT_EQ(picker->onValueChanged.ListenerCount(), antes - 1);
  picker->SetR(0.5f);  // must not reach the freed control
}

}  // namespace
}  // namespace game::test
