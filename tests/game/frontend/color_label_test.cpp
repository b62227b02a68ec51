/*
 * Puts a ColorLabel on the picker from the shared fixture and checks the text it writes when a
 * channel changes. The channel value, from 0 to 1, is mapped onto the label's range and written
 * after the prefix, and an inactive label stays as it was until it is shown again.
 */
#include "game/frontend/color_label.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "color_picker_fixture.hpp"
#include "engine/ui/text.hpp"

namespace game::test {
namespace {

class ColorLabelTest : public ColorPickerTeste {
 protected:
  ColorLabel* Novo(ColorChannel canal) {
    engine::GameObject* go = Objeto("Rotulo", canvasObject);
    // Points at the newest label's text; labels from earlier calls stay in the scene.
    texto = go->AddComponent<engine::Text>();
    auto* rotulo = go->AddComponent<ColorLabel>();
    rotulo->picker = picker;
    rotulo->type = canal;
    world.Step(kPasso);  // wired after its wake: it takes up the picker at its start
    return rotulo;
  }
  engine::Text* texto = nullptr;
};

TEST_F(ColorLabelTest, TheValueIsScaledThenRoundedDownOrShownWithItsDecimals) {
  struct Case {
    ColorChannel canal;
    float valor;
    float minimo, maximo;
    int precisao;
    std::string prefixo, esperado;
  };
  // 0.999 x 255 is 254.7, which precision 0 cuts to 254. For the range -1 to 1, a value of 0.25
  // gives -1 + 0.25 x 2 = -0.5, written with three decimals.
  const std::vector<Case> cases = {
      {ColorChannel::R, 0.999f, 0, 255, 0, "R: ", "R: 254"},
      {ColorChannel::R, 1, 0, 255, 0, "R: ", "R: 255"},
      {ColorChannel::G, 0.5f, 0, 1, 2, "G: ", "G: 0.50"},
      {ColorChannel::A, 0.125f, 0, 100, 1, "A ", "A 12.5"},
      {ColorChannel::Hue, 0.5f, 0, 360, 0, "H: ", "H: 180"},
      {ColorChannel::Value, 0.25f, -1, 1, 3, "", "-0.500"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.esperado);
    ColorLabel* rotulo = Novo(c.canal);
    rotulo->minValue = c.minimo;
    rotulo->maxValue = c.maximo;
    rotulo->precision = c.precisao;
    rotulo->prefix = c.prefixo;
    picker->SetCurrentColor(engine::Color(0.3f, 0.3f, 0.7f, 1));
    // The range, precision and prefix were set after the label started, so this change is what
    // brings them into the text.
    picker->AssignColor(c.canal, c.valor);
    EXPECT_EQ(texto->text, c.esperado);
  }
}

TEST_F(ColorLabelTest, WithoutAPickerTheLabelShowsADash) {
  ColorLabel* rotulo = Novo(ColorChannel::R);
  // Texto() is asked directly, as no picker is left to announce a change.
  rotulo->picker = {};
  EXPECT_EQ(rotulo->Texto(), "R: -");
}

TEST_F(ColorLabelTest, AHiddenLabelStopsFollowingAndCatchesUpWhenShown) {
  ColorLabel* rotulo = Novo(ColorChannel::R);
  picker->SetR(0.2f);
  EXPECT_EQ(texto->text, "R: 51");
  rotulo->gameObject().SetActive(false);
  picker->SetR(0.6f);
  EXPECT_EQ(texto->text, "R: 51");
  rotulo->gameObject().SetActive(true);
  // There is no Step in between, so becoming active must itself refresh the text: 0.6 x 255 = 153.
  EXPECT_EQ(texto->text, "R: 153");
}

}  // namespace
}  // namespace game::test
