/*
 * Types into an input field that sits on the same object as HexColorField and checks both
 * directions of its link with the picker. Text that parses sets the picker's colour and the field
 * is rewritten in its own form; refused text leaves the colour alone and logs one debug line. The
 * loops reuse one field and one picker, so each pass first puts back the state it compares.
 */
#include "game/frontend/hex_color_field.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "color_picker_fixture.hpp"
#include "engine/log/log.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/ui_events.hpp"
#include "game/frontend/hex_color_text.hpp"

namespace game::test {
namespace {

class HexColorFieldTest : public ColorPickerTeste {
 protected:
  HexColorFieldTest() {
    engine::GameObject* go = Objeto("Hex", canvasObject, {200, 40});
    campo = go->AddComponent<engine::InputField>();
    hex = go->AddComponent<HexColorField>();
    hex->pelwick = picker;
    Iniciar();
  }
  // True is expected for refused text as well, so the result tells that the typing was delivered,
  // not that it was a colour.
  bool Digitar(const std::string& texto) { return engine::UiEvents::Type(campo->gameObject(), texto); }

  engine::InputField* campo;
  HexColorField* hex;
};

TEST_F(HexColorFieldTest, TypedColoursWithOrWithoutTheSignSetThePicker) {
  struct Case {
    std::string texto;
    engine::Color cor;
    std::string mostrado;
  };
  // With displayAlpha left off the shown text drops alpha: #ff000080 sets alpha 128/255 but shows
  // #FF0000. Short forms double each digit, so in #1234 the 4 becomes alpha 0x44.
  const std::vector<Case> cases = {{"fff", engine::Color::White(), "#FFFFFF"},
                                   {"#000", engine::Color::Black(), "#000000"},
                                   {"#ff000080", engine::Color(1, 0, 0, 128 / 255.0f), "#FF0000"},
                                   {"00Ff00", engine::Color::Green(), "#00FF00"},
                                   {"#1234", engine::Color32{0x11, 0x22, 0x33, 0x44}.ToColor(), "#112233"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.texto);
    // This grey equals none of the expected colours, so a case cannot pass on what the one before
    // it left behind.
    picker->SetCurrentColor(engine::Color(0.5f, 0.5f, 0.5f, 1));
    ASSERT_TRUE(Digitar(c.texto));
    EXPECT_EQ(picker->CurrentColor(), c.cor);
    EXPECT_EQ(campo->GetText(), c.mostrado);
  }
}

TEST_F(HexColorFieldTest, TextThatIsNoColourLogsTheLineAndLeavesTheColour) {
  const engine::Color antes(0.2f, 0.4f, 0.6f, 1);
  picker->SetCurrentColor(antes);
  // The explicit length 4 keeps the embedded null and the f after it; a plain literal would shrink
  // to "ff".
  const std::vector<std::string> textos = {"",      "#",  "ggg", "#12345", "1234567", "##fff", "fff ", std::string("ff\0f", 4),
                                          "\xc3\xa9\xc3\xa9\xc3\xa9", std::string(4096, 'f')};
  for (const std::string& texto : textos) {
    SCOPED_TRACE(testing::Message() << "length " << texto.size());
    cores.clear();
    engine::LogCapture log;
    ASSERT_TRUE(Digitar(texto));
    EXPECT_EQ(picker->CurrentColor(), antes);
    EXPECT_TRUE(cores.empty());
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, engine::LogLevel::Debug);
    EXPECT_EQ(log.Entries()[0].text, kHexFormatoErrado);
  }
}

TEST_F(HexColorFieldTest, TheFieldShowsSixDigitsOrEightWithAlpha) {
  picker->SetCurrentColor(engine::Color(1, 0.5f, 0, 0.5f));
  EXPECT_EQ(campo->GetText(), "#FF8000");
  hex->displayAlpha = true;
  // 0.25 * 255 = 63.75 rounds to 64, which is 40 in hex.
  picker->SetCurrentColor(engine::Color(1, 0.5f, 0, 0.25f));
  EXPECT_EQ(campo->GetText(), "#FF800040");
}

}  // namespace
}  // namespace game::test
