// A game killed at any moment keeps every write the store acknowledged: a child process writes
// while the parent kills it with SIGKILL at a random moment, then reopens the store and compares.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <thread>

#include "engine/log/log.hpp"
#include "engine/prefs/sqlite_prefs_store.hpp"
#include "tests/engine/prefs/prefs_test_support.hpp"

namespace engine::test {
namespace {
namespace fs = std::filesystem;

struct Op {
  std::string key;
  std::optional<PrefValue> value;  // none: delete the key
};

using Model = std::map<std::string, PrefValue>;

// A burst of writes: overwrites of a few hot keys (changing type too), new keys and some deletes.
// Every value is unique to its op, so the store shows which op reached it last.
std::vector<Op> MakeOps(std::mt19937& random, int round, int count) {
  std::vector<Op> ops;
  for (int i = 0; i < count; ++i) {
    const int pick = static_cast<int>(random() % 100);
    Op op;
    op.key = pick < 25 ? "novo." + std::to_string(round) + "." + std::to_string(i)
                       : "carro." + std::to_string(random() % 16);
    const int kind = static_cast<int>(random() % 20);
    if (kind == 0) {
      op.value = std::nullopt;
    } else if (kind < 7) {
      op.value = i;
    } else if (kind < 14) {
      op.value = static_cast<float>(i) + 0.5f;
    } else {
      op.value = "valor " + std::to_string(i) + std::string(random() % 200, 'z');
    }
    ops.push_back(std::move(op));
  }
  return ops;
}

// The state after the first count ops, on top of start.
Model Apply(Model state, const std::vector<Op>& ops, int count) {
  for (int i = 0; i < count; ++i) {
    if (ops[i].value) {
      state[ops[i].key] = *ops[i].value;
    } else {
      state.erase(ops[i].key);
    }
  }
  return state;
}

::testing::AssertionResult Matches(const PrefsStore& store, const Model& model, const std::set<std::string>& keys) {
  for (const std::string& key : keys) {
    const auto expected = model.find(key);
    if (expected == model.end()) {
      if (store.HasKey(key)) return ::testing::AssertionFailure() << "key \"" << key << "\" should be absent";
      continue;
    }
    if (::testing::AssertionResult holds = Holds(store, key, expected->second); !holds) return holds;
  }
  return ::testing::AssertionSuccess();
}

// The child: everything it needs was built before the fork, so it only opens the store, writes and
// reports each acknowledged write, as an op index, with write(2). It never returns.
[[noreturn]] void RunWriter(const fs::path& file, const std::vector<Op>& ops, int ackFd) {
  std::unique_ptr<SqlitePrefsStore> store = SqlitePrefsStore::Open(file, nullptr);
  if (!store) _exit(2);
  for (std::int32_t i = 0; i < static_cast<std::int32_t>(ops.size()); ++i) {
    const Op& op = ops[static_cast<size_t>(i)];
    const bool done = op.value ? Write(*store, op.key, *op.value) : store->DeleteKey(op.key);
    if (!done) _exit(3);
    if (write(ackFd, &i, sizeof i) != static_cast<ssize_t>(sizeof i)) _exit(4);
  }
  _exit(0);
}

// Reads one acknowledgement; false at the end of the pipe.
bool ReadAck(int fd, std::int32_t& index) {
  size_t got = 0;
  auto* bytes = reinterpret_cast<char*>(&index);
  while (got < sizeof index) {
    const ssize_t n = read(fd, bytes + got, sizeof index - got);
    if (n == 0) return false;
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    got += static_cast<size_t>(n);
  }
  return true;
}

TEST(SqlitePrefsCrashTest, EveryAcknowledgedWriteSurvivesSigkill) {
  constexpr unsigned kSeed = 20261230;
  // Rounds that count: at least one write was acknowledged before the kill. A kill that lands before
  // the child's first acknowledgement (more often on a slow machine) is still checked, as a store
  // killed while opening, but proves nothing about acknowledged writes, so the rounds go on until
  // this many counted ones were played.
  constexpr int kRounds = 50;
  constexpr int kOpsPerRound = 3000;  // more than any round lets the child finish
  constexpr int kRoundsPerFile = 5;   // later rounds write over what earlier kills left
  constexpr auto kTimeCap = std::chrono::seconds(180);

  TempFolder folder;
  fs::path file;
  Model start;
  int counted = 0;
  int killedBeforeAnyAck = 0;
  int commitsBeforeTheirReport = 0;
  const auto deadline = std::chrono::steady_clock::now() + kTimeCap;
  for (int round = 0; counted < kRounds; ++round) {
    if (std::chrono::steady_clock::now() > deadline) {
      FAIL() << "after " << round << " rounds in " << kTimeCap.count() << " s, only " << counted << " of the "
             << kRounds << " planned rounds had a write acknowledged before the kill (" << killedBeforeAnyAck
             << " were killed before any): the child is too slow to open the store and write here, so this test"
             << " cannot tell whether acknowledged writes survive";
    }
    SCOPED_TRACE("round " + std::to_string(round) + ", seed " + std::to_string(kSeed + static_cast<unsigned>(round)));
    std::mt19937 random(kSeed + static_cast<unsigned>(round));
    if (round % kRoundsPerFile == 0) {
      file = folder / ("store" + std::to_string(round)) / "prefs.db";
      start.clear();
    }
    const std::vector<Op> ops = MakeOps(random, round, kOpsPerRound);
    // Most rounds kill after a number of acknowledgements and a short pause; every fourth kills
    // after a few milliseconds, which may land while the child is still opening the store.
    const bool byTime = round % 4 == 3;
    const int killAfterAcks = 1 + static_cast<int>(random() % 600);
    const auto pause = std::chrono::microseconds(byTime ? random() % 4000 : random() % 300);

    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipeFds[0]);
      RunWriter(file, ops, pipeFds[1]);
    }
    close(pipeFds[1]);

    std::int32_t lastAck = -1;
    std::int32_t index = 0;
    if (!byTime) {
      for (int acks = 0; acks < killAfterAcks && ReadAck(pipeFds[0], index); ++acks) lastAck = index;
    }
    std::this_thread::sleep_for(pause);
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // What the child reported before it died is still in the pipe.
    while (ReadAck(pipeFds[0], index)) lastAck = index;
    close(pipeFds[0]);
    ASSERT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0))
        << "the child failed on its own, exit code " << WEXITSTATUS(status);
    if (lastAck < 0) {
      ++killedBeforeAnyAck;
    } else {
      ++counted;
    }

    LogCapture log;
    std::string error;
    std::unique_ptr<SqlitePrefsStore> store = SqlitePrefsStore::Open(file, &error);
    ASSERT_NE(store, nullptr) << error;
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << "the store opens as it was, with nothing moved aside";

    std::set<std::string> keys;
    for (const auto& [key, value] : start) keys.insert(key);
    for (const Op& op : ops) keys.insert(op.key);
    // Every acknowledged op is in; the op after the last acknowledgement may be too, if the kill
    // came between its commit and its report.
    const int acknowledged = lastAck + 1;
    const Model exact = Apply(start, ops, acknowledged);
    const Model oneMore = Apply(start, ops, std::min(acknowledged + 1, kOpsPerRound));
    const ::testing::AssertionResult matchesExact = Matches(*store, exact, keys);
    if (!matchesExact) {
      ASSERT_TRUE(Matches(*store, oneMore, keys))
          << "nor is it the state after the " << acknowledged << " acknowledged writes: " << matchesExact.message();
    }
    if (!matchesExact) ++commitsBeforeTheirReport;
    start = matchesExact ? exact : oneMore;
    // The parent holds no connection across the next fork.
  }
  // How the kills landed, for whoever tunes the timings: before any write, or between a commit and its report.
  RecordProperty("rounds_killed_before_any_ack", killedBeforeAnyAck);
  RecordProperty("rounds_killed_between_commit_and_report", commitsBeforeTheirReport);
}

}  // namespace
}  // namespace engine::test
