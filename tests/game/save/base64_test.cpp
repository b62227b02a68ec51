/*
 * Checks the Base64 encoder and decoder against known vectors, the full byte range and malformed
 * text. Decoding returns an optional, which keeps a refusal apart from a decoded result. The
 * refusal cases hold the decoder to a single accepted text for a given run of bytes.
 */
#include "game/save/base64.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace game {
namespace {

std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

// The RFC 4648 vectors cover every padding case: none, one "=" and two.
TEST(Base64Test, EncodesAndDecodesTheStandardVectors) {
  const struct {
    std::string_view plain;
    std::string_view encoded;
  } cases[] = {
      {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.plain));
    EXPECT_EQ(Base64Encode(Bytes(c.plain)), c.encoded);
    const auto decoded = Base64Decode(c.encoded);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(*decoded, Bytes(c.plain));
  }
}

// The two last letters of the alphabet are "+" and "/", not the URL-safe "-" and "_".
TEST(Base64Test, UsesTheStandardAlphabetForEveryByteValue) {
  std::vector<std::uint8_t> all;
  for (int i = 0; i < 256; ++i) all.push_back(static_cast<std::uint8_t>(i));
  const std::string text = Base64Encode(all);
  // 256 bytes make 85 full groups of three with one byte left over, so 86 groups of four
  // characters, 344 in all.
  EXPECT_EQ(text.size(), 344u);
  EXPECT_EQ(text.substr(0, 8), "AAECAwQF");
  EXPECT_EQ(text.substr(text.size() - 8), "/P3+/w==");
  // 37 leaves 1 when divided by 3, so the lengths 0, 37, 74 and on to 222 take turns at needing
  // no, two and one padding characters.
  for (std::size_t length = 0; length <= all.size(); length += 37) {
    SCOPED_TRACE(length);
    const std::vector<std::uint8_t> part(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(length));
    EXPECT_EQ(Base64Decode(Base64Encode(part)), part);
  }
}

TEST(Base64Test, RejectsTextThatIsNotCanonicalBase64) {
  // In "Zh==" the letter h stands for 100001, of which the byte uses just the top two bits; "Zg=="
  // is the accepted text for that byte. The NUL row states its length, since the literal would
  // otherwise end at "Zm" and test the length rule instead.
  const struct {
    std::string_view text;
    const char* why;
  } cases[] = {
      {"Zm9", "length not a multiple of 4"},
      {"Z", "length not a multiple of 4"},
      {"Zm9vY", "length not a multiple of 4"},
      {"Zg=", "length not a multiple of 4"},
      {"Zm9v!A==", "character outside the alphabet"},
      {"Zm-v", "URL-safe letter"},
      {"Zm_v", "URL-safe letter"},
      {"Zm 9", "space"},
      {"Zm9v\nZm9v", "line break"},
      {std::string_view("Zm\0v", 4), "NUL"},
      {"Z\xC3\xA9v", "non-ASCII byte"},
      {"Z===", "three padding characters"},
      {"====", "padding only"},
      {"=Zg=", "padding first"},
      {"Zm=v", "padding inside the group"},
      {"Zg==Zm8=", "padding before the last group"},
      {"Zh==", "unused bits set after one byte"},
      {"Zm9=", "unused bits set after two bytes"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_FALSE(Base64Decode(c.text).has_value()) << c.text;
  }
}

}  // namespace
}  // namespace game
