// The line editor redraws a completed word with cursor moves, so a completion shows in what the
// completed line then does.
// The prompt as a person meets it, at a pseudo-terminal: help, completion, history, Ctrl-C during
// a long wait, Ctrl-C at the prompt and Ctrl-D.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "program_runner.hpp"

namespace app {
namespace {

using testing::TerminalSession;

constexpr const char* kCtrlC = "\x03";
constexpr const char* kCtrlD = "\x04";
constexpr const char* kUp = "\x1b[A";

struct Step {
  const char* keys;
  const char* shows;  // what must appear after the step's keys; "" for nothing in particular
  bool atOnce = false;  // keys for the command under way, not for the prompt
};

struct PromptCase {
  const char* name;
  std::vector<Step> steps;
  int status;
  bool badLines = false;  // whether a "carro: line N:" message is part of the case
};

void PrintTo(const PromptCase& c, std::ostream* out) { *out << c.name; }

class PromptSessionTest : public ::testing::TestWithParam<PromptCase> {};

TEST_P(PromptSessionTest, TypedKeysShowWhatTheyShould) {
  const PromptCase& c = GetParam();
  TerminalSession session({"--scene", "MapaNovo", "--memory-store", "--quiet"}, {});
  ASSERT_TRUE(session.WaitFor("carro> ")) << session.Output();
  for (const Step& step : c.steps) {
    SCOPED_TRACE(step.keys);
    if (step.atOnce)
      session.TypeNow(step.keys);
    else
      session.Type(step.keys);
    if (*step.shows) {
      ASSERT_TRUE(session.WaitFor(step.shows)) << session.Output();
    }
  }
  EXPECT_EQ(session.WaitForExit(), c.status) << session.Output();
  // A completion that went wrong leaves a line the program cannot run.
  if (!c.badLines) {
    EXPECT_EQ(session.Output().find("carro: line"), std::string::npos) << session.Output();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sessions, PromptSessionTest,
    ::testing::Values(
        PromptCase{"help_lists_commands_and_explains_one",
                   {{"help\r", "commands (help COMMAND for its arguments and an example):"},
                    {"", "state [--json] [KEY...]"},
                    {"help wait\r", "example: wait 2.5"},
                    {kCtrlD, ""}},
                   0},
        PromptCase{"tab_completes_a_command",
                   {{"widg\t", ""}, {"\r", "BntVisao01 Button interactable"}, {kCtrlD, ""}},
                   0},
        PromptCase{"tab_completes_a_binding_label_and_a_state_key",
                   {{"tap GameController.PlayerMudarC\t", ""},
                    {" 2\r", "carro> "},
                    {"state player_hea\t", ""},
                    {"\r", "player_heading="},
                    {kCtrlD, ""}},
                   0},
        PromptCase{"tab_twice_lists_the_targets_on_screen",
                   {{"tap BntVisao\t\t", "BntVisao02"}, {"\x15", ""}, {kCtrlD, ""}},
                   0},
        PromptCase{"up_arrow_brings_back_earlier_lines",
                   {{"state frame\r", "frame=1\r\n"},
                    {"frames 2\r", "carro> "},
                    {"\x1b[A\x1b[A\r", "frame=3\r\n"},
                    {kCtrlD, ""}},
                   0},
        PromptCase{"ctrl_c_stops_a_long_wait_and_the_session_goes_on",
                   // The progress line shows the wait is under way, however slow the machine.
                   {{"wait 80000\r", "s of 80000.0 s of game time"},
                    {kCtrlC, "wait: interrupted at frame", true},
                    {"state scene\r", "scene=MapaNovo"},
                    {kCtrlD, ""}},
                   0},
        PromptCase{"a_bad_line_is_told_and_the_session_goes_on",
                   {{"fly\r", "unknown command 'fly'"}, {"state scene\r", "scene=MapaNovo"}, {kCtrlD, ""}},
                   0,
                   true},
        PromptCase{"quit_after_a_bad_line_ends_as_ctrl_d_does",
                   {{"fly\r", "unknown command 'fly'"}, {"quit\r", ""}},
                   0,
                   true},
        PromptCase{"ctrl_c_at_the_prompt_ends_the_session", {{kCtrlC, ""}}, 0},
        PromptCase{"ctrl_d_ends_the_session", {{kCtrlD, ""}}, 0}),
    [](const ::testing::TestParamInfo<PromptCase>& c) { return std::string(c.param.name); });

using testing::TempFolder;

TEST(PromptHistoryTest, TheHistoryFileBesideTheStoreCarriesLinesToTheNextSession) {
  const TempFolder folder;
  const std::vector<std::string> args = {"--scene", "MapaNovo", "--quiet", "--prefs", (folder.path / "prefs.db").string()};
  {
    TerminalSession first(args, {});
    ASSERT_TRUE(first.WaitFor("carro> "));
    first.Type("state scene frame\r");
    ASSERT_TRUE(first.WaitFor("frame=1"));
    first.Type(kCtrlD);
    ASSERT_EQ(first.WaitForExit(), 0);
  }
  EXPECT_TRUE(std::filesystem::exists(folder.path / "history"));
  TerminalSession second(args, {});
  ASSERT_TRUE(second.WaitFor("carro> "));
  second.Type(std::string(kUp) + "\r");
  EXPECT_TRUE(second.WaitFor("scene=MapaNovo")) << second.Output();
  second.Type(kCtrlD);
  EXPECT_EQ(second.WaitForExit(), 0);
}

}  // namespace
}  // namespace app
