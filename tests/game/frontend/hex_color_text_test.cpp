/*
 * Checks the text forms of a colour in both directions. HexColorText writes upper-case digits,
 * ParseHtmlColor reads the strict form with its leading sign, and HexFieldEditEnded takes what was
 * typed, supplies a missing sign and logs a debug line when the result is still no colour. The
 * last two tests tie them together: parsing has to stop where a string_view ends, and shown text
 * has to parse back to the same bytes.
 */
#include "game/frontend/hex_color_text.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/log.hpp"

namespace game {
namespace {

using namespace std::string_literals;

TEST(HexColorTextTest, UpperCaseSixOrEightDigitsByDisplayAlpha) {
  struct Caso {
    engine::Color cor;
    const char* seis;
    const char* oito;
  };
  // Worked through the last rows: 0.5 * 255 = 127.5 goes up to 128, shown as 80; 0.999 gives 254.7
  // and so FF; 0.001 gives 0.26 and so 00; 2 and -1 are clamped to FF and 00.
  for (const Caso& c : std::vector<Caso>{
           {{1, 0, 0, 1}, "#FF0000", "#FF0000FF"},
           {{0, 0, 0, 0}, "#000000", "#00000000"},
           {{0xAB / 255.0f, 0xCD / 255.0f, 0xEF / 255.0f, 0x12 / 255.0f}, "#ABCDEF", "#ABCDEF12"},
           // Six digits even with alpha below 1.
           {{1, 1, 1, 0.5f}, "#FFFFFF", "#FFFFFF80"},
           // The 8-bit channel is the nearest byte, clamped.
           {{0.999f, 0.001f, 2, -1}, "#FF00FF", "#FF00FF00"},
       }) {
    SCOPED_TRACE(c.seis);
    EXPECT_EQ(HexColorText(c.cor, false), c.seis);
    EXPECT_EQ(HexColorText(c.cor, true), c.oito);
  }
}

TEST(HexColorTextTest, ParsesEveryHtmlHexForm) {
  struct Caso {
    std::string texto;
    engine::Color32 cor;
  };
  // A short form repeats each digit, so #1a98 reads as 11 AA 99 88. Without alpha digits the
  // colour is opaque, which is why #000 and #0000 differ.
  for (const Caso& c : std::vector<Caso>{
           {"#fff", {255, 255, 255, 255}},
           {"#FFF", {255, 255, 255, 255}},
           {"#1a9", {0x11, 0xAA, 0x99, 255}},
           {"#1a98", {0x11, 0xAA, 0x99, 0x88}},
           {"#000", {0, 0, 0, 255}},
           {"#0000", {0, 0, 0, 0}},
           {"#12aBcD", {0x12, 0xAB, 0xCD, 255}},
           {"#12aBcD7f", {0x12, 0xAB, 0xCD, 0x7F}},
           {"#FFFFFFFF", {255, 255, 255, 255}},
       }) {
    SCOPED_TRACE(c.texto);
    const std::optional<engine::Color> cor = ParseHtmlColor(c.texto);
    ASSERT_TRUE(cor);
    EXPECT_EQ(engine::Color32::FromColor(*cor), c.cor);
    // Stricter than the byte comparison above: the floats themselves must be the ones ToColor
    // yields, not merely round to the same bytes.
    EXPECT_EQ(*cor, c.cor.ToColor());
  }
}

TEST(HexColorTextTest, RefusesWhatIsNoHtmlHexColour) {
  // The sign is mandatory at this level, so "fff" is refused here although HexFieldEditEnded
  // accepts it. The s suffix keeps embedded nulls inside the string; without it "#fff\0" would
  // become the valid "#fff".
  for (const std::string& texto : std::vector<std::string>{
           "", "#", "fff", "##fff", "#ff", "#fffff", "#fffffff", "#fffffffff", "#ggg", "#12345g", "#-12",
           "#+123", "#0x123", " #fff", "#fff ", "#ff f", "#fff\n", "#ff\0f"s, "#fff\0"s, "#\xef\xbc\xa6\xef\xbc\xa6\xef\xbc\xa6",
           "red", "#red", "#12 34 56", "#\xff\xff\xff",
       }) {
    SCOPED_TRACE(testing::PrintToString(texto));
    EXPECT_FALSE(ParseHtmlColor(texto));
  }
}

// What the player types, with or without the sign, and whether the colour changes.
TEST(HexColorTextTest, EditingEndedSuppliesTheSignAndLogsWhatItRefuses) {
  struct Caso {
    std::string texto;
    bool aceito;
  };
  // A sign is supplied only where none stands: "fff" passes as "#fff", while "##fff" already has
  // one and is refused.
  for (const Caso& c : std::vector<Caso>{
           {"fff", true},
           {"#fff", true},
           {"FFFF", true},
           {"ff8800", true},
           {"#ff880080", true},
           {"", false},
           {"#", false},
           {"##fff", false},
           {"ff", false},
           {"fffff", false},
           {"xyz", false},
           {"fff\0"s, false},
           {std::string(4096, 'f'), false},
       }) {
    SCOPED_TRACE(testing::PrintToString(c.texto));
    // A new capture for each case, so the count of one line belongs to this text alone.
    engine::LogCapture log;
    const std::optional<engine::Color> cor = HexFieldEditEnded(c.texto);
    EXPECT_EQ(cor.has_value(), c.aceito);
    if (c.aceito) {
      EXPECT_TRUE(log.Entries().empty());
    } else {
      ASSERT_EQ(log.Entries().size(), 1u);
      EXPECT_EQ(log.Entries()[0].level, engine::LogLevel::Debug);
      EXPECT_EQ(log.Entries()[0].text,
                "hex value is in the wrong format, valid formats are: #RGB, #RGBA, #RRGGBB and #RRGGBBAA (# is optional)");
    }
  }
}

TEST(HexColorTextTest, ThreeFsAreWhite) {
  EXPECT_EQ(HexFieldEditEnded("fff"), engine::Color::White());
  EXPECT_EQ(HexFieldEditEnded("#fff"), engine::Color::White());
}

// A view into a longer buffer: the digits after its end are not read.
TEST(HexColorTextTest, ReadsNoFurtherThanTheViewEnds) {
  const std::string buffer = "#12345678";
  // The view holds "#123456", so alpha is 255; reading on into the buffer would take 78 as alpha.
  EXPECT_EQ(engine::Color32::FromColor(*ParseHtmlColor(std::string_view(buffer).substr(0, 7))),
            (engine::Color32{0x12, 0x34, 0x56, 255}));
  // The view holds "123", which doubles to 11 22 33.
  EXPECT_EQ(engine::Color32::FromColor(*HexFieldEditEnded(std::string_view(buffer).substr(1, 3))),
            (engine::Color32{0x11, 0x22, 0x33, 255}));
  engine::LogCapture log;
  // Both views end after five digits, 12345, which is no valid length. Reading one character too
  // many would find a valid six.
  EXPECT_FALSE(ParseHtmlColor(std::string_view(buffer).substr(0, 6)));
  EXPECT_FALSE(HexFieldEditEnded(std::string_view(buffer).substr(1, 5)));
}

// Whatever it shows, the field reads back as the colour's bytes.
TEST(HexColorTextTest, ShownTextReadsBackAsTheSameBytes) {
  // Bytes are compared rather than floats because the text holds only 8 bits a channel: 0.999 is
  // shown as FF and reads back as 1.
  for (const engine::Color& cor : {engine::Color(0.2f, 0.4f, 0.6f, 0.8f), engine::Color(0.999f, 0, 0.5f, 0.0f)}) {
    const engine::Color32 bytes = engine::Color32::FromColor(cor);
    EXPECT_EQ(engine::Color32::FromColor(*ParseHtmlColor(HexColorText(cor, true))), bytes);
    // Six digits carry no alpha, so even the colour with alpha 0 comes back with 255.
    const engine::Color32 opaco = engine::Color32::FromColor(*ParseHtmlColor(HexColorText(cor, false)));
    EXPECT_EQ(opaco, (engine::Color32{bytes.r, bytes.g, bytes.b, 255}));
  }
}

}  // namespace
}  // namespace game
