/*
 * Checks how colours, float arrays and booleans are kept in the preferences store, both as stored
 * text and as values read back. The functions under test are static and reach the store through
 * the world, so the fixture installs a memory store and keeps a pointer to it for looking at, or
 * damaging, the raw entries. Absent, unreadable and wrongly sized entries are separate cases with
 * different results. Writes that the store refuses have to come back as false and leave earlier
 * values alone.
 */
#include "game/save/prefs_array_store.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/log/log.hpp"
#include "engine/core/world.hpp"
#include "engine/prefs/memory_prefs_store.hpp"

namespace game {
namespace {

using engine::Color;

class PrefsArrayStoreTest : public ::testing::Test {
 protected:
  PrefsArrayStoreTest() {
    auto owned = std::make_unique<engine::MemoryPrefsStore>();
    // Taken before the move: afterwards the world owns the store, and this pointer is valid for as
    // long as the world keeps it.
    prefs = owned.get();
    world.SetPrefs(std::move(owned));
  }

  engine::World world;
  engine::MemoryPrefsStore* prefs = nullptr;
};

// The stored texts are the stored format: a build that wrote other bytes would lose every colour.
TEST_F(PrefsArrayStoreTest, ColourIsStoredAsTheBase64OfItsRecord) {
  // A record is one type byte and four little-endian floats, 17 bytes, which Base64 turns into 24
  // characters with one "=" at the end.
  const struct {
    Color color;
    std::string_view text;
  } cases[] = {
      // 00 | 00 00 80 3F | 00 00 00 00 | 00 00 00 00 | 00 00 80 3F
      {Color(1, 0, 0, 1), "AAAAgD8AAAAAAAAAAAAAgD8="},
      // 00 | 00 00 80 3F | 00 00 80 3F | 00 00 80 3F | 00 00 80 3F
      {Color(1, 1, 1, 1), "AAAAgD8AAIA/AACAPwAAgD8="},
      {Color(0, 0, 0, 0), "AAAAAAAAAAAAAAAAAAAAAAA="},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    ASSERT_TRUE(PrefsArrayStore::SetColor("cor", c.color));
    EXPECT_EQ(prefs->GetString("cor"), c.text);
    // Read back exactly, whatever the default.
    EXPECT_EQ(PrefsArrayStore::GetColor("cor", Color(0.2f, 0.4f, 0.6f, 0.8f)), c.color);
    EXPECT_EQ(PrefsArrayStore::GetColor("cor"), c.color);
  }
}

// Every bit of every float survives, including signed zero, subnormals and NaN payloads.
TEST_F(PrefsArrayStoreTest, FloatArraysRoundTripBitForBit) {
  const std::vector<std::vector<float>> cases = {
      {},
      {0.405f},
      {-0.0f, 1e-40f, std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()},
      {std::bit_cast<float>(0x7FC01234u), std::numeric_limits<float>::infinity(), 0.1f, -3.5f, 7.0f},
  };
  for (const auto& values : cases) {
    SCOPED_TRACE(values.size());
    ASSERT_TRUE(PrefsArrayStore::SetFloatArray("floats", values));
    // One type byte and four bytes per float, rounded up to groups of three: one float gives 5
    // bytes and 8 characters, five give 21 bytes and 28. An empty array still stores its type
    // byte, as 4 characters.
    EXPECT_EQ(prefs->GetString("floats").size(), (1 + 4 * values.size() + 2) / 3 * 4);
    const std::vector<float> read = PrefsArrayStore::GetFloatArray("floats");
    ASSERT_EQ(read.size(), values.size());
    // Compared as bits, because NaN is unequal even to itself and -0.0 compares equal to 0.0.
    for (std::size_t i = 0; i < values.size(); ++i)
      EXPECT_EQ(std::bit_cast<std::uint32_t>(read[i]), std::bit_cast<std::uint32_t>(values[i])) << i;
  }
}

TEST_F(PrefsArrayStoreTest, AbsentColourReadsAsItsDefaultOrClear) {
  EXPECT_EQ(PrefsArrayStore::GetColor("nada"), Color(0, 0, 0, 0));
  EXPECT_EQ(PrefsArrayStore::GetColor("nada", Color(0, 1, 0, 1)), Color(0, 1, 0, 1));
  EXPECT_TRUE(PrefsArrayStore::GetFloatArray("nada").empty());
  // Reading with a default must not create the entry.
  EXPECT_FALSE(prefs->HasKey("nada"));
}

// A stored entry that is there but is no colour record never falls back to the default.
TEST_F(PrefsArrayStoreTest, UnreadableColourRecordsLogAndReadAsClear) {
  const std::string corrupt = "Corrupt preference file for cor";
  const std::string notFloats = "cor is not a Float array";
  // A wrong type byte and a damaged record log different messages. A proper float array of the
  // wrong length logs nothing: with three floats it reads as clear, with five the first four are
  // used.
  const struct {
    const char* what;
    std::optional<std::string_view> text;  // none: the key holds an integer
    std::string log;                       // empty: nothing is logged
    Color expected;
  } cases[] = {
      {"empty text", "", corrupt, Color(0, 0, 0, 0)},
      {"first byte 1", "AQAAgD8AAAAAAAAAAAAAgD8=", notFloats, Color(0, 0, 0, 0)},
      {"type byte 1 alone", "AQ==", notFloats, Color(0, 0, 0, 0)},
      {"16 bytes", "AAAAgD8AAAAAAAAAAAAAgA==", corrupt, Color(0, 0, 0, 0)},
      {"18 bytes", "AAAAgD8AAAAAAAAAAAAAgD8A", corrupt, Color(0, 0, 0, 0)},
      {"not Base64", "AAAAgD8A#AAAAAAAAAAgD8=", corrupt, Color(0, 0, 0, 0)},
      {"Base64 without its padding", "AAAAgD8AAAAAAAAAAAAAgD8", corrupt, Color(0, 0, 0, 0)},
      {"an integer under the key", std::nullopt, corrupt, Color(0, 0, 0, 0)},
      {"no floats", "AA==", "", Color(0, 0, 0, 0)},
      {"three floats", "AAAAgD8AAAA/AACAPg==", "", Color(0, 0, 0, 0)},
      {"five floats: the first four", "AAAAgD4AAAA/AABAPwAAgD8AAABA", "", Color(0.25f, 0.5f, 0.75f, 1)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.text) {
      ASSERT_TRUE(prefs->SetString("cor", *c.text));
    } else {
      ASSERT_TRUE(prefs->SetInt("cor", 7));
    }
    for (const Color& byDefault : {Color(0, 1, 0, 1), Color(0, 0, 0, 0)}) {
      // A new capture for each read, so the count below means exactly one line per read and not
      // one per stored entry.
      engine::LogCapture log;
      EXPECT_EQ(PrefsArrayStore::GetColor("cor", byDefault), c.expected);
      if (c.log.empty()) {
        EXPECT_TRUE(log.Entries().empty());
      } else {
        ASSERT_EQ(log.Entries().size(), 1u);
        EXPECT_EQ(log.Entries()[0].level, engine::LogLevel::Error);
        EXPECT_EQ(log.Entries()[0].text, c.log);
      }
    }
  }
}

TEST_F(PrefsArrayStoreTest, BooleanIsTrueOnlyForAStoredOne) {
  // The rows for 0, 2 and -1 have true as their default, so a false result shows that the stored
  // number was used and that other non-zero numbers do not count as true.
  const struct {
    std::optional<int> stored;
    bool byDefault;
    bool expected;
  } cases[] = {
      {1, false, true}, {0, true, false},   {2, true, false},          {-1, true, false},
      {std::nullopt, false, false},        {std::nullopt, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "absent");
    if (c.stored) {
      ASSERT_TRUE(prefs->SetInt("flag", *c.stored));
    } else {
      // Earlier rows left a number under this key. The second absent row deletes a key that is
      // already gone, which must succeed too.
      ASSERT_TRUE(prefs->DeleteKey("flag"));
    }
    EXPECT_EQ(PrefsArrayStore::GetBool("flag", c.byDefault), c.expected);
  }
}

TEST_F(PrefsArrayStoreTest, BooleanIsStoredAsOneOrZero) {
  ASSERT_TRUE(PrefsArrayStore::SetBool("flag", true));
  // The fallback of -1 keeps a missing entry apart from a stored 0.
  EXPECT_EQ(prefs->GetInt("flag", -1), 1);
  ASSERT_TRUE(PrefsArrayStore::SetBool("flag", false));
  EXPECT_EQ(prefs->GetInt("flag", -1), 0);
}

// A full disk must not reach the game as an exception, and must not leave half a value behind.
TEST_F(PrefsArrayStoreTest, RefusedWritesReturnFalseAndStoreNothing) {
  ASSERT_TRUE(PrefsArrayStore::SetColor("cor", Color(0, 0, 1, 1)));
  ASSERT_TRUE(PrefsArrayStore::SetBool("flag", true));
  engine::LogCapture log;  // the store's own refusal lines
  prefs->SetRefuseWrites(true);
  const std::vector<float> floats = {1, 2};

  // They start as true, so a false below can come only from the call's own result.
  bool colour = true, flag = true, array = true;
  EXPECT_NO_THROW(colour = PrefsArrayStore::SetColor("cor", Color(1, 0, 0, 1)));
  EXPECT_NO_THROW(flag = PrefsArrayStore::SetBool("flag", false));
  EXPECT_NO_THROW(array = PrefsArrayStore::SetFloatArray("floats", floats));
  EXPECT_FALSE(colour);
  EXPECT_FALSE(flag);
  EXPECT_FALSE(array);

  prefs->SetRefuseWrites(false);
  // The values stored before the refusal are still whole, and the array that was never accepted
  // has no entry.
  EXPECT_EQ(PrefsArrayStore::GetColor("cor"), Color(0, 0, 1, 1));
  EXPECT_TRUE(PrefsArrayStore::GetBool("flag", false));
  EXPECT_FALSE(prefs->HasKey("floats"));
}

}  // namespace
}  // namespace game
