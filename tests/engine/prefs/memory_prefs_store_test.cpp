/*
 * Runs the shared store contract on the in-memory backend, then tests its switch for refusing
 * writes: a refused write must fail visibly and leave the stored values as they were.
 */
#include "engine/prefs/memory_prefs_store.hpp"

#include "engine/log/log.hpp"
#include "tests/engine/prefs/prefs_test_support.hpp"

namespace engine::test {
namespace {

INSTANTIATE_TEST_SUITE_P(Memory, PrefsStoreContract,
                         ::testing::Values(PrefsBackend{"Memory",
                                                        [](const TempFolder&) -> std::unique_ptr<PrefsStore> {
                                                          return std::make_unique<MemoryPrefsStore>();
                                                        }}),
                         BackendName);

TEST(MemoryPrefsStoreTest, RefusedWritesReturnFalseLogOnceAndChangeNothing) {
  for (const ChangingWrite& write : ChangingWrites()) {
    SCOPED_TRACE(write.name);
    MemoryPrefsStore store;
    ASSERT_NO_FATAL_FAILURE(WriteKnownState(store));
    store.SetRefuseWrites(true);
    {
      // Capture starts after the known state is written, so the count covers this one write. A
      // fresh store per write keeps the accepted one below from reaching the next round.
      LogCapture log;
      EXPECT_FALSE(write.run(store));
      EXPECT_EQ(log.Count(LogLevel::Error), 1);
    }
    ExpectKnownState(store);
    store.SetRefuseWrites(false);
    EXPECT_TRUE(write.run(store)) << "writes are accepted again once refusing ends";
  }
}

}  // namespace
}  // namespace engine::test
