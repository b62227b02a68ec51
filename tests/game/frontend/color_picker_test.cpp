/*
 * Drives the picker through its setters and AssignColor and checks the colours and hue, saturation
 * and value triples that the shared fixture records. Most tests call Iniciar first, so that the
 * events raised by the picker's own start are forgotten before the change under test. The setup
 * tests work the other way round: they fill the picker's element groups and options before the
 * first step and then look at which objects are left active.
 */
#include "game/frontend/color_picker.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "color_picker_fixture.hpp"
#include "engine/log/log.hpp"
#include "engine/ui/text.hpp"

namespace game::test {
namespace {

// Labels a failing loop pass through SCOPED_TRACE. The switch has no default case, so a compiler
// that warns about unhandled enumerators can point at a channel added later; a number outside the
// enum falls through to "?".
const char* NomeCanal(ColorChannel c) {
  switch (c) {
    case ColorChannel::R: return "R";
    case ColorChannel::G: return "G";
    case ColorChannel::B: return "B";
    case ColorChannel::A: return "A";
    case ColorChannel::Hue: return "Hue";
    case ColorChannel::Saturation: return "Saturation";
    case ColorChannel::Value: return "Value";
  }
  return "?";
}

// The own-value test walks this list, so a channel that is not in it goes untested there.
constexpr ColorChannel kCanais[] = {ColorChannel::R,   ColorChannel::G,          ColorChannel::B,    ColorChannel::A,
                                    ColorChannel::Hue, ColorChannel::Saturation, ColorChannel::Value};

using ColorPickerTest = ColorPickerTeste;

// Steps the world itself instead of calling Iniciar, which would clear the very events being
// counted.
TEST_F(ColorPickerTest, StartsRedAndAppliesOnceAtItsStart) {
  world.Step(kPasso);
  ASSERT_EQ(cores.size(), 1u);
  EXPECT_EQ(cores[0], engine::Color::Red());
  ASSERT_EQ(hsvs.size(), 1u);
  EXPECT_EQ(hsvs[0].h, 0.0f);
  EXPECT_EQ(hsvs[0].s, 1.0f);
  EXPECT_EQ(hsvs[0].v, 1.0f);
}

// The four components differ and none is 0 or 1, so a trip through HSV that shifted one of them
// even slightly would show up as an event.
TEST_F(ColorPickerTest, AChannelSetToItsOwnValueRaisesNothing) {
  Iniciar();
  picker->SetCurrentColor(engine::Color(0.2f, 0.4f, 0.6f, 0.8f));
  cores.clear();
  hsvs.clear();
  for (ColorChannel c : kCanais) {
    SCOPED_TRACE(NomeCanal(c));
    picker->AssignColor(c, picker->GetValue(c));
  }
  picker->SetCurrentColor(picker->CurrentColor());
  EXPECT_TRUE(cores.empty());
  EXPECT_TRUE(hsvs.empty());
}

// Changing an RGB channel must refresh the HSV form, and changing an HSV channel must refresh the
// RGB form.
TEST_F(ColorPickerTest, EachChannelKeepsTheOtherFormInLine) {
  struct Case {
    ColorChannel canal;
    float valor;
    engine::Color cor;  // after, from red
    float h, s, v;
  };
  // Hue is a share of the circle here, not degrees: yellow is 60/360. With saturation 0.5 the
  // value stays 1, so green and blue rise to 1 * (1 - 0.5) = 0.5.
  const std::vector<Case> cases = {
      {ColorChannel::G, 1, {1, 1, 0, 1}, 60.0f / 360, 1, 1},
      {ColorChannel::B, 1, {1, 0, 1, 1}, 300.0f / 360, 1, 1},
      {ColorChannel::Hue, 1.0f / 3, {0, 1, 0, 1}, 1.0f / 3, 1, 1},
      {ColorChannel::Saturation, 0.5f, {1, 0.5f, 0.5f, 1}, 0, 0.5f, 1},
      {ColorChannel::Value, 0.5f, {0.5f, 0, 0, 1}, 0, 1, 0.5f},
      {ColorChannel::A, 0.25f, {1, 0, 0, 0.25f}, 0, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(NomeCanal(c.canal));
    // Red comes back before Iniciar clears the lists; in the other order the return to red would
    // count as an event of this case.
    picker->SetCurrentColor(engine::Color::Red());
    Iniciar();
    picker->AssignColor(c.canal, c.valor);
    ASSERT_EQ(cores.size(), 1u);
    EXPECT_NEAR(cores[0].r, c.cor.r, 1e-6);
    EXPECT_NEAR(cores[0].g, c.cor.g, 1e-6);
    EXPECT_NEAR(cores[0].b, c.cor.b, 1e-6);
    EXPECT_EQ(cores[0].a, c.cor.a);
    // Both events fire once for a single assignment, even for alpha, whose HSV triple is
    // unchanged.
    ASSERT_EQ(hsvs.size(), 1u);
    EXPECT_NEAR(hsvs[0].h, c.h, 1e-6);
    EXPECT_NEAR(hsvs[0].s, c.s, 1e-6);
    EXPECT_NEAR(hsvs[0].v, c.v, 1e-6);
  }
}

// White has no hue, so it reads as 0. A hue set while saturation is 0 cannot change the colour,
// but it is remembered: 0.5 is 180 degrees, and raising saturation to 1 turns white into cyan.
TEST_F(ColorPickerTest, AGreyLosesItsHueUntilSaturationRises) {
  Iniciar();
  picker->SetG(1);
  picker->SetB(1);  // white
  EXPECT_EQ(picker->H(), 0.0f);
  EXPECT_EQ(picker->S(), 0.0f);
  picker->SetH(0.5f);
  EXPECT_EQ(picker->CurrentColor(), engine::Color::White());
  picker->SetS(1);
  EXPECT_EQ(picker->CurrentColor(), engine::Color(0, 1, 1, 1));
}

// A share of 1 is 360 degrees, which must land on the same colour as 0 and not fall off the end of
// the circle.
TEST_F(ColorPickerTest, HueOneIsHueZero) {
  Iniciar();
  picker->SetH(1);
  EXPECT_EQ(picker->CurrentColor(), engine::Color::Red());
}

// The channel is cut to a byte before the value is taken: 0.999 * 255 = 254.7 becomes 254, so V is
// 254/255 and not 0.999.
TEST_F(ColorPickerTest, ValueIsReadFromEightBitChannels) {
  Iniciar();
  picker->SetR(0.999f);
  EXPECT_FLOAT_EQ(picker->V(), 254.0f / 255.0f);
}

TEST_F(ColorPickerTest, AlphaLeavesHueSaturationAndValue) {
  Iniciar();
  picker->SetCurrentColor(engine::Color(0.2f, 0.6f, 0.4f, 1));
  // Kept as they were read and compared exactly later: an alpha change must not send the colour
  // through another conversion.
  const float h = picker->H(), s = picker->S(), v = picker->V();
  picker->AssignColor(ColorChannel::A, 0.3f);
  EXPECT_EQ(picker->H(), h);
  EXPECT_EQ(picker->S(), s);
  EXPECT_EQ(picker->V(), v);
  EXPECT_EQ(picker->CurrentColor(), engine::Color(0.2f, 0.6f, 0.4f, 0.3f));
}

TEST_F(ColorPickerTest, AChannelNumberPastTheSevenIsLoggedNotThrown) {
  Iniciar();
  // The capture has to exist before GetValue runs in order to see its error. The count is read
  // before AssignColor, so it covers GetValue alone.
  engine::LogCapture log;
  EXPECT_EQ(picker->GetValue(static_cast<ColorChannel>(7)), 0.0f);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
  picker->AssignColor(static_cast<ColorChannel>(-1), 0.5f);
  EXPECT_TRUE(cores.empty());
}

class ColorPickerSetupTest : public ColorPickerTeste {
 protected:
  // One element in each group, all on before the start.
  engine::GameObject* Elemento(UiElements& grupo, const std::string& nome) {
    // Objeto has already added the RectTransform, which is what the group refers to.
    engine::GameObject* go = Objeto(nome, &picker->gameObject());
    grupo.Elements.emplace_back(go->GetComponent<engine::RectTransform>());
    return go;
  }
};

TEST_F(ColorPickerSetupTest, TheHeaderModeShowsItsParts) {
  struct Case {
    HeaderMode modo;
    bool cabecalho, previa, codigo;
  };
  // Hide switches off the header alone; the preview and the code keep their own active flags. The
  // two middle modes keep the header and drop one of the other parts.
  const std::vector<Case> cases = {{HeaderMode::Hide, false, true, true},
                                   {HeaderMode::ShowColor, true, true, false},
                                   {HeaderMode::ShowColorCode, true, false, true},
                                   {HeaderMode::ShowAll, true, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.modo));
    engine::World outro;  // a fresh picker per case: the start runs once
    engine::GameObject* canvas = outro.CreateGameObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    auto* p = outro.CreateGameObject("Picker", &canvas->transform())->AddComponent<ColorPicker>();
    const auto elemento = [&](UiElements& grupo) {
      engine::GameObject* go = outro.CreateGameObject("E", &p->transform());
      grupo.Elements.emplace_back(go->AddComponent<engine::RectTransform>());
      return go;
    };
    engine::GameObject* cabecalho = elemento(p->Setup.ColorHeader);
    engine::GameObject* previa = elemento(p->Setup.ColorPreview);
    engine::GameObject* codigo = elemento(p->Setup.ColorCode);
    // Mode and elements must be in place before the step, because the start is what applies them.
    p->Setup.ShowHeader = c.modo;
    outro.Step(kPasso);
    EXPECT_EQ(cabecalho->ActiveSelf(), c.cabecalho);
    EXPECT_EQ(previa->ActiveSelf(), c.previa);
    EXPECT_EQ(codigo->ActiveSelf(), c.codigo);
  }
}

// The RGB group is the one on show after the start, and the label names the visible group. Two
// toggles lead back to where it began, while the alpha group follows ShowAlpha.
TEST_F(ColorPickerSetupTest, TheToggleSwapsTheSliderGroupsAndItsLabel) {
  engine::GameObject* rgb = Elemento(picker->Setup.RgbSliders, "RGB");
  engine::GameObject* hsv = Elemento(picker->Setup.HsvSliders, "HSV");
  engine::GameObject* alfa = Elemento(picker->Setup.AlphaSlidiers, "A");
  auto* legenda = Objeto("Legenda", canvasObject)->AddComponent<engine::Text>();
  picker->Setup.SliderToggleButtonText = legenda;
  picker->Setup.ShowAlpha = false;
  world.Step(kPasso);
  EXPECT_TRUE(rgb->ActiveSelf());
  EXPECT_FALSE(hsv->ActiveSelf());
  EXPECT_FALSE(alfa->ActiveSelf());
  EXPECT_EQ(legenda->text, "RGB");
  picker->ToggleColorSliders();
  EXPECT_FALSE(rgb->ActiveSelf());
  EXPECT_TRUE(hsv->ActiveSelf());
  EXPECT_EQ(legenda->text, "HSV");
  picker->ToggleColorSliders();
  EXPECT_TRUE(rgb->ActiveSelf());
  EXPECT_EQ(legenda->text, "RGB");
}

}  // namespace
}  // namespace game::test
