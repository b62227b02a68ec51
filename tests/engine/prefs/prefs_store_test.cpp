// The behaviour every PrefsStore backend shares; each backend's test file instantiates it.

#include <cmath>
#include <limits>

#include "engine/log/log.hpp"
#include "tests/engine/prefs/prefs_test_support.hpp"

namespace engine::test {
namespace {

TEST_P(PrefsStoreContract, EverySampleReadsBackWithItsType) {
  // All written first, so that a key which lands on another (case, quoting, an empty key) shows.
  for (const Sample& sample : Samples()) ASSERT_TRUE(Write(*store_, sample.key, sample.value)) << sample.key;
  // Holds also checks the getters of the other types. If keys ignored case, the later "Moedas"
  // would leave 4 where "moedas" must read 120.
  for (const Sample& sample : Samples()) EXPECT_TRUE(Holds(*store_, sample.key, sample.value));
}

TEST_P(PrefsStoreContract, AbsentKeyReadsTheDefaults) {
  // The store is filled first, so the defaults must come from the missing key and not merely from
  // an empty store.
  ASSERT_NO_FATAL_FAILURE(WriteKnownState(*store_));
  EXPECT_FALSE(store_->HasKey("ausente"));
  EXPECT_EQ(store_->GetInt("ausente", 7), 7);
  EXPECT_EQ(store_->GetFloat("ausente", 2.5f), 2.5f);
  EXPECT_EQ(store_->GetString("ausente", "padrão"), "padrão");
  EXPECT_EQ(store_->GetInt("ausente"), 0);
  EXPECT_EQ(store_->GetFloat("ausente"), 0.0f);
  EXPECT_EQ(store_->GetString("ausente"), "");
}

TEST_P(PrefsStoreContract, AWriteReplacesAValueOfAnyType) {
  const PrefValue values[] = {7, 1.5f, std::string("sete")};
  for (const PrefValue& before : values) {
    for (const PrefValue& after : values) {
      SCOPED_TRACE(Describe(before) + " then " + Describe(after));
      ASSERT_TRUE(Write(*store_, "chave", before));
      ASSERT_TRUE(Write(*store_, "chave", after));
      EXPECT_TRUE(Holds(*store_, "chave", after));
    }
  }
}

TEST_P(PrefsStoreContract, DeleteKeyRemovesOnlyThatKey) {
  ASSERT_NO_FATAL_FAILURE(WriteKnownState(*store_));
  EXPECT_TRUE(store_->DeleteKey("corCarro"));
  EXPECT_FALSE(store_->HasKey("corCarro"));
  EXPECT_EQ(store_->GetString("corCarro", "nenhuma"), "nenhuma");
  EXPECT_TRUE(Holds(*store_, "volume", 0.75f));
  EXPECT_TRUE(Holds(*store_, "moedas", 120));
  // Deleting is judged by the key being gone afterwards, so a second delete of the same key also
  // returns true.
  EXPECT_TRUE(store_->DeleteKey("corCarro")) << "a key that is already gone deletes fine";
}

TEST_P(PrefsStoreContract, DeleteAllEmptiesTheStoreWhichStaysUsable) {
  ASSERT_NO_FATAL_FAILURE(WriteKnownState(*store_));
  EXPECT_TRUE(store_->DeleteAll());
  for (const char* key : {"volume", "corCarro", "moedas"}) EXPECT_FALSE(store_->HasKey(key)) << key;
  // 3 differs from the 120 written before, so an old value that came back would not pass for the
  // new one.
  EXPECT_TRUE(store_->SetInt("moedas", 3));
  EXPECT_TRUE(Holds(*store_, "moedas", 3));
}

TEST_P(PrefsStoreContract, NaNIsRefusedAndTheOldValueStays) {
  ASSERT_NO_FATAL_FAILURE(WriteKnownState(*store_));
  // Starts after the known state is in, so the single error counted belongs to the NaN write; its
  // message must name the key in quotes.
  LogCapture log;
  EXPECT_FALSE(store_->SetFloat("volume", std::numeric_limits<float>::quiet_NaN()));
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(log.ContainsSubstring("\"volume\""));
  // Compares "volume" with 0.75 bit for bit and also checks that the other keys were left alone.
  ExpectKnownState(*store_);
}

}  // namespace
}  // namespace engine::test
