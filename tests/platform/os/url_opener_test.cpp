/*
 * Checks what happens to an address on its way to the system's opener. Open first refuses what
 * could steer the opener; a good address is recorded in the current world's UrlOpener and, after
 * UseSystemOpener, also handed to a program started for it. A refused address or a program that
 * can't start leaves no record. The first tests only look at the record and the log, while the
 * later ones put a script in the opener's place. Those share the process's PATH and its child
 * processes, so PATH is set before each test and put back after it.
 */
#include "platform/os/url_opener.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/log/log.hpp"
#include "tests/engine/prefs/prefs_test_support.hpp"

namespace platform::os {
namespace {

struct OpenCase {
  const char* name;
  std::string address;
  bool opens;
  const char* warning;  // the whole log line when refused
};

// Shell characters and spaces are good, since the address is handed on as it is. " -x" passes
// because only a dash in first place reads as an option. The bytes c3 a7 are a letter in UTF-8,
// but c2 9b encode the control character U+009B, so high bytes alone decide nothing. The NUL case
// gives its length, 20 + 2 = 22, because a string built from the bare literal would end at the
// NUL.
std::vector<OpenCase> OpenCases() {
  return {
      {"plain", "https://example.com/page", true, ""},
      {"query", "https://example.com/details?id=com.a.b&hl=pt-BR", true, ""},
      {"shell_metacharacters", "https://example.com/$(touch x);`id`|a>b<c&&d*?'\"\\#~!{}", true, ""},
      {"spaces", "https://example.com/a b  c", true, ""},
      {"leading_space_dash", " -x", true, ""},
      {"utf8", "https://example.com/a\xc3\xa7\xc3\xa3o", true, ""},
      {"dash", "-x", false, "links: refused to open '-x': it starts with '-', which the opener would read as an option"},
      {"double_dash", "--help", false,
       "links: refused to open '--help': it starts with '-', which the opener would read as an option"},
      {"newline", "https://example.com/\nrm", false,
       "links: refused to open 'https://example.com/\\x0arm': it holds a control character"},
      {"escape", "https://example.com/\x1b[31m", false,
       "links: refused to open 'https://example.com/\\x1b[31m': it holds a control character"},
      {"delete", "https://example.com/\x7f", false,
       "links: refused to open 'https://example.com/\\x7f': it holds a control character"},
      {"c1_control", "https://example.com/\xc2\x9b", false,
       "links: refused to open 'https://example.com/\\xc2\\x9b': it holds a control character"},
      {"nul", std::string("https://example.com/\0x", 22), false,
       "links: refused to open 'https://example.com/\\x00x': it holds a control character"},
  };
}

TEST(UrlOpenerTest, RecordsEachAddressUnchangedAndRefusesOnlyWhatWouldSteerTheOpener) {
  for (const OpenCase& c : OpenCases()) {
    SCOPED_TRACE(c.name);
    // A new world for each case, so the record starts empty and must hold exactly the one address.
    engine::World world;
    engine::LogCapture log;
    EXPECT_EQ(UrlOpener::Open(c.address), c.opens);
    if (c.opens) {
      EXPECT_EQ(UrlOpener::Current().Opened(), std::vector<std::string>{c.address});
      EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    } else {
      EXPECT_TRUE(UrlOpener::Current().Opened().empty());
      EXPECT_TRUE(log.Contains(c.warning));
    }
  }
}

TEST(UrlOpenerTest, RecordsInOrderPerWorld) {
  engine::World first;
  UrlOpener::Open("https://example.com/1");
  // Leaves no gap or entry in the record, while the address opened twice is kept twice.
  UrlOpener::Open("-refused");
  UrlOpener::Open("https://example.com/1");
  UrlOpener::Open("https://example.com/2");
  EXPECT_EQ(UrlOpener::Current().Opened(),
            (std::vector<std::string>{"https://example.com/1", "https://example.com/1", "https://example.com/2"}));
  {
    engine::World second;
    EXPECT_TRUE(UrlOpener::Current().Opened().empty());
  }
  // The first world's record is current again and has gained nothing from the second.
  EXPECT_EQ(UrlOpener::Current().Opened().size(), 3u);
}

// A stand-in for the system opener on PATH: a script that writes what it was given, and how it was
// started, to a file beside it. No browser ever starts.
class FakeOpenerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* path = std::getenv("PATH");
    // An unset PATH and an empty one are different things, so the absence is remembered too and
    // TearDown unsets it again.
    oldPath_ = path ? std::optional<std::string>(path) : std::nullopt;
    bin_ = folder_ / "bin";
    std::filesystem::create_directory(bin_);
    // The fake folder comes first, so its script is found before a real opener. The system folders
    // stay because the script itself needs cut, readlink and mv.
    setenv("PATH", (bin_.string() + ":/usr/bin:/bin").c_str(), 1);
  }
  void TearDown() override {
    if (oldPath_) setenv("PATH", oldPath_->c_str(), 1);
    else unsetenv("PATH");
  }

  void WriteOpener(const std::string& name, const std::string& body, bool runnable = true) {
    const std::filesystem::path file = bin_ / name;
    // The temporary stream closes here; Linux can refuse to run a file that is still open for
    // writing.
    std::ofstream(file) << body;
    chmod(file.c_str(), runnable ? 0755 : 0644);
  }
  // The script notes its arguments one by one, then how it was started. Field 6 of /proc/PID/stat
  // is the session id, which equals the process id only in a session's leader. cut counts fields
  // by spaces, so the opener's file name must not hold one. The text goes to a .tmp file that is
  // renamed when finished, so a reader never finds half a report.
  void WriteRecordingOpener() {
    WriteOpener("xdg-open",
                "#!/bin/sh\n"
                "out='" + Report().string() + "'\n"
                "{\n"
                "  echo \"count=$#\"\n"
                "  for a in \"$@\"; do printf 'arg=[%s]\\n' \"$a\"; done\n"
                "  sid=$(cut -d' ' -f6 /proc/$$/stat)\n"
                "  [ \"$sid\" = \"$$\" ] && echo own_session\n"
                "  [ \"$(readlink /proc/$$/fd/0)\" = /dev/null ] && echo stdin_null\n"
                "  [ -e /proc/$$/fd/57 ] && echo leaked_fd\n"
                "} > \"$out.tmp\"\n"
                "mv \"$out.tmp\" \"$out\"\n");
  }
  std::filesystem::path Report() const { return folder_ / "report.txt"; }

  // What the opener wrote, once it has; "" when it never does.
  std::string WaitForReport() const {
    // The opener is not left as a child that could be waited for, so its file is polled: 1000
    // tries 10 ms apart, some ten seconds at most.
    for (int i = 0; i < 1000; ++i) {
      std::ifstream in(Report());
      if (in) {
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return "";
  }

  // No child of this process is left, running or as a zombie.
  static bool NoChildLeft() { return waitpid(-1, nullptr, WNOHANG) == -1 && errno == ECHILD; }

  engine::test::TempFolder folder_;
  std::filesystem::path bin_;
  std::optional<std::string> oldPath_;
};

TEST_F(FakeOpenerTest, StartsTheOpenerWithTheAddressAsItsOneArgumentAndLeavesNoChild) {
  WriteRecordingOpener();
  // A file of ours left open without close-on-exec must not reach the opener.
  const int stray = open("/dev/null", O_RDONLY);
  ASSERT_GE(stray, 0);
  // dup2 clears close-on-exec on the copy, so 57 would pass into a new program unless it is closed
  // on purpose. The number must match the one the script looks for.
  ASSERT_EQ(dup2(stray, 57), 57);
  close(stray);

  engine::World world;
  UrlOpener::Current().UseSystemOpener();
  // A shell would split this at the spaces, run id twice and cut it at the semicolon. One
  // argument, unchanged, shows that no shell handled it.
  const std::string address = "https://example.com/a b?x=$(id)&y=`id`;z|w>v'\"";
  EXPECT_TRUE(UrlOpener::Open(address));
  // Asked before waiting for the report: the opener must already be detached when Open returns,
  // even if it is still running.
  EXPECT_TRUE(NoChildLeft());
  EXPECT_EQ(UrlOpener::Current().Opened(), std::vector<std::string>{address});
  // The whole text is compared, so a leaked_fd line would fail the test too.
  EXPECT_EQ(WaitForReport(), "count=1\narg=[" + address + "]\nown_session\nstdin_null\n");
  close(57);
}

TEST_F(FakeOpenerTest, RefusedAddressesNeverStartTheOpener) {
  WriteRecordingOpener();
  engine::World world;
  UrlOpener::Current().UseSystemOpener();
  engine::LogCapture log;
  EXPECT_FALSE(UrlOpener::Open("--version"));
  EXPECT_FALSE(UrlOpener::Open("https://example.com/\t"));
  EXPECT_TRUE(NoChildLeft());
  EXPECT_TRUE(UrlOpener::Current().Opened().empty());
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2);
  EXPECT_FALSE(std::filesystem::exists(Report()));
}

// A file without the execute bit is passed over in the search and ends in the same message as no
// file. The third one is found and may be run, but the system can't load it, so it gets another
// message. Its literal is split after \x7f because the E that follows would be read as one more
// hex digit.
TEST_F(FakeOpenerTest, AnOpenerThatCannotRunIsAnErrorNotACrash) {
  struct Case {
    const char* name;
    const char* body;
    bool runnable;
    const char* error;  // the start of the logged error
  };
  const std::vector<Case> cases = {
      {"missing", nullptr, true, "links: cannot open https://example.com/: no program 'xdg-open' to run (looked on PATH)"},
      {"not_runnable", "#!/bin/sh\n", false,
       "links: cannot open https://example.com/: no program 'xdg-open' to run (looked on PATH)"},
      {"bad_format", "\x7f" "ELF not really", true, "links: cannot open https://example.com/: cannot run '"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one folder, so the script of the case before must go first.
    std::filesystem::remove(bin_ / "xdg-open");
    if (c.body) WriteOpener("xdg-open", c.body, c.runnable);
    engine::World world;
    UrlOpener::Current().UseSystemOpener();
    engine::LogCapture log;
    EXPECT_FALSE(UrlOpener::Open("https://example.com/"));
    EXPECT_TRUE(UrlOpener::Current().Opened().empty());
    // A child started for a program that then failed to run has to be collected as well.
    EXPECT_TRUE(NoChildLeft());
    ASSERT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.ContainsSubstring(c.error)) << log.Entries().back().text;
  }
}

TEST_F(FakeOpenerTest, AProgramNamedByPathIsRunWithoutLookingOnPath) {
  WriteRecordingOpener();
  // Moved out of the folder on PATH and renamed, so only the given path can lead to it.
  std::filesystem::rename(bin_ / "xdg-open", folder_ / "my-opener");
  engine::World world;
  UrlOpener::Current().UseSystemOpener((folder_ / "my-opener").string());
  EXPECT_TRUE(UrlOpener::Open("mailto:a@example.com"));
  EXPECT_EQ(WaitForReport(), "count=1\narg=[mailto:a@example.com]\nown_session\nstdin_null\n");
}

}  // namespace
}  // namespace platform::os
