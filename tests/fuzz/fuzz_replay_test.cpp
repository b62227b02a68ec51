// Every fuzz target's seeds and kept crashes, played through the target's own body: a fault a target
// found stays fixed, and the targets keep building and running with the suite's compiler while the
// code they call changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "engine/log/log.hpp"
#include "fuzz_targets.hpp"

namespace fuzz::test {

void PrintTo(const Target& target, std::ostream* os) { *os << target.name; }

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> FilesIn(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec))
    if (entry.is_regular_file()) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

std::vector<std::uint8_t> Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class FuzzReplayTest : public ::testing::TestWithParam<Target> {};

TEST_P(FuzzReplayTest, SeedsAndKeptCrashesRunClean) {
  const fs::path root = CARRO_FUZZ_DIR;
  const std::vector<fs::path> seeds = FilesIn(root / "seeds" / GetParam().name);
  EXPECT_FALSE(seeds.empty()) << "no seeds in " << (root / "seeds" / GetParam().name);
  std::vector<fs::path> inputs = seeds;
  for (const fs::path& kept : FilesIn(root / "regressions" / GetParam().name)) inputs.push_back(kept);
  for (const fs::path& input : inputs) {
    SCOPED_TRACE(input.string());
    const std::vector<std::uint8_t> bytes = Bytes(input);
    engine::LogCapture log;  // the game's warnings about hostile input, kept off the test's output
    EXPECT_EQ(GetParam().run(bytes.data(), bytes.size()), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzReplayTest, ::testing::ValuesIn(kTargets),
                         [](const auto& caso) { return std::string(caso.param.name); });

}  // namespace
}  // namespace fuzz::test
