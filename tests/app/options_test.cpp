// Bad options and bad values as the program answers them: the exact message and the exit status.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "program_runner.hpp"

namespace app {
namespace {

using testing::ProgramOptions;
using testing::RunProgram;
using testing::TempFolder;

// One row of the table below: a command line, an optional script and the answer expected for them.
// Rows are built by position, so a new field must go at the end or be added to every row.
struct BadRun {
  // Becomes the end of the test's name through the function that closes the table, so it must be
  // unique there and hold only letters, digits and underscores.
  const char* name;
  std::vector<std::string> args;  // "@" stands for the test's temporary folder
  const char* script;             // standard input; "" for none
  // In the table 2 goes with a refused command line, 1 with a failure at a script line or in
  // writing the audio, and 0 with a script that only warns.
  int status;
  const char* firstErrorLine;  // the first line on standard error
};

// GoogleTest finds this by its name and argument type and shows the row's name in failure messages
// instead of the struct's raw bytes.
void PrintTo(const BadRun& c, std::ostream* out) { *out << c.name; }

class BadOptionTest : public ::testing::TestWithParam<BadRun> {};

// Puts the real folder in place of the "@" mark in both the arguments and the expected message,
// runs the program once and compares the exit status and the first error line. The folder is made
// for each row, as its name is not known when the table is built.
TEST_P(BadOptionTest, SaysWhatIsWrongAndEndsWithItsStatus) {
  const BadRun& c = GetParam();
  const TempFolder folder;
  std::vector<std::string> args;
  // Only an argument that is exactly "@" is replaced; one that merely contains the character is
  // passed on unchanged.
  for (const std::string& a : c.args) args.push_back(a == "@" ? folder.path.string() : a);
  ProgramOptions options;
  // With an empty script RunProgram writes nothing and closes the pipe, so the program meets the
  // end of its input at once.
  options.stdinText = c.script;
  const testing::ProgramRun run = RunProgram(args, options);
  std::string expected = c.firstErrorLine;
  // The mark in a message is looked for together with its quotes, hence the length of 3: "'@' is a
  // folder" becomes "'/tmp/carro-test-Ab12Cd' is a folder" when the temporary folder has that
  // path. Just the first mark is replaced.
  if (const std::size_t at = expected.find("'@'"); at != std::string::npos)
    expected.replace(at, 3, "'" + folder.path.string() + "'");
  EXPECT_EQ(run.status, c.status) << run.err;
  // Later error lines are free to differ. Without any newline find gives npos and the whole text
  // is compared, so an empty error output fails against the expected line.
  EXPECT_EQ(run.err.substr(0, run.err.find('\n')), expected) << run.err;
}

// Several rows sit just past a limit. 18446744073709551616 is 2^64, one more than 64 bits hold;
// 1e39 fits a double but not a float, which ends near 3.4e38; 2592001 is one frame over the cap,
// and 2592000 frames at 30 per second make 86400 seconds, a day. The bytes c2 9b are the UTF-8
// form of the control character U+009B, expected back as \x9b. That literal is split before "31m"
// because a hex escape would otherwise take in the digits that follow it.
INSTANTIATE_TEST_SUITE_P(
    Runs, BadOptionTest,
    ::testing::Values(
        BadRun{"prefs_in_a_missing_folder", {"--prefs", "/nonexistent-carro/prefs.db"}, "", 2,
               "carro: --prefs: the folder '/nonexistent-carro' does not exist"},
        BadRun{"prefs_empty", {"--prefs", ""}, "", 2, "carro: --prefs needs a file name"},
        BadRun{"unknown_scene_lists_the_scenes", {"--memory-store", "--scene", "Garagem"}, "", 2,
               "carro: no scene named 'Garagem'; the scenes are Manha, MapaNovo, Menu, Noite, OlharLivre, TerceiraPessoa, TesteCarro, TesteOficina, TesteSeletores"},
        BadRun{"quiet_and_debug", {"--memory-store", "--quiet", "--debug"}, "", 2, "carro: --quiet and --debug exclude each other"},
        BadRun{"seed_past_64_bits", {"--memory-store", "--seed", "18446744073709551616"}, "", 2,
               "carro: --seed takes a whole number from 0 to 18446744073709551615"},
        BadRun{"seed_negative", {"--memory-store", "--seed", "-1"}, "", 2,
               "carro: --seed takes a whole number from 0 to 18446744073709551615"},
        BadRun{"fps_past_long", {"--memory-store", "--fps", "99999999999999999999"}, "", 2,
               "carro: --fps takes a whole number from 1 to 1000"},
        BadRun{"audio_out_in_a_missing_folder", {"--memory-store", "--audio-out", "/nonexistent-carro/x.wav"}, "",
               1, "carro: cannot write the audio: /nonexistent-carro/x.wav: System error : No such file or directory."},
        BadRun{"audio_out_empty", {"--audio-out", ""}, "", 2, "carro: --audio-out needs a file name"},
        BadRun{"script_is_a_folder", {"--memory-store", "--script", "@"}, "", 2, "carro: --script: '@' is a folder, not a script"},
        BadRun{"unknown_option_escaped", {"--\x1b]0;x\x07"}, "", 2, "carro: unknown option '--\\x1b]0;x\\x07'"},
        BadRun{"link_unknown_key", {"--memory-store", "--link", "discord=x"}, "", 2,
               "carro: --link discord=x: unknown key 'discord'"},
        BadRun{"link_store_page_without_package", {"--memory-store", "--link", "store_page=https://s.example.org/"}, "", 2,
               "carro: --link store_page=https://s.example.org/: 'store_page' must hold {package}, not "
               "'https://s.example.org/'"},
        BadRun{"link_without_equals", {"--memory-store", "--link", "chat"}, "", 2, "carro: --link takes KEY=VALUE, not 'chat'"},
        BadRun{"links_config_is_a_folder", {"--memory-store", "--links-config", "@"}, "", 2,
               "carro: cannot read '@': it is a folder"},
        BadRun{"finger_lifted_twice", {"--memory-store"}, "finger 1 down 5 5\nfinger 1 up\nfinger 1 up\n", 1,
               "carro: line 1: warning: finger: finger 1 is on the screen but pressed nothing"},
        BadRun{"finger_id_past_nine", {"--memory-store"}, "finger 10 down 5 5\n", 1, "carro: line 1: finger: the ID is 0 to 9, not '10'"},
        BadRun{"finger_on_nothing_named", {"--memory-store"}, "finger 0 down Ninguem\n", 1,
               "carro: line 1: finger: nothing named 'Ninguem' on screen"},
        BadRun{"axis_past_the_float_range", {"--memory-store", "--scene", "MapaNovo"}, "axis Vertical 1e39\n", 1,
               "carro: line 1: axis: '1e39' is not a number (Vertical takes -1 to 1)"},
        BadRun{"mouse_axis_past_the_float_range", {"--memory-store", "--scene", "MapaNovo"}, "axis Mouse X -1e39\n", 1,
               "carro: line 1: axis: '-1e39' is not a number (Mouse X takes -3.4e38 to 3.4e38)"},
        BadRun{"axis_clamped_with_a_warning", {"--memory-store", "--scene", "MapaNovo"}, "axis Horizontal -7\n", 0,
               "carro: line 1: warning: axis: -7 is outside Horizontal's range -1 to 1; taken as -1"},
        BadRun{"frames_names_its_cap", {"--memory-store", "--fps", "30"}, "frames 2592001\n", 1,
               "carro: line 1: frames: '2592001' is not a whole number of frames from 0 to 2592000"},
        BadRun{"control_bytes_escaped", {"--memory-store"}, "tap \x1b]0;x\x07\n", 1,
               "carro: line 1: tap: no widget or binding named '\\x1b]0;x\\x07'"},
        BadRun{"c1_control_escaped", {"--memory-store"}, "fly\xc2\x9b" "31m\n", 1,
               "carro: line 1: unknown command 'fly\\x9b31m' (help lists the commands)"},
        BadRun{"long_token_cut", {"--memory-store"}, "tap aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\n", 1,
               "carro: line 1: tap: no widget or binding named "
               "'aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa...'"}),
    [](const ::testing::TestParamInfo<BadRun>& c) { return std::string(c.param.name); });

// Options that differ from the defaults in the standard input alone.
ProgramOptions Input(std::string text) {
  ProgramOptions options;
  options.stdinText = std::move(text);
  return options;
}

TEST(QuietTest, QuietHidesWarningsButNotErrors) {
  const testing::ProgramRun run =
      RunProgram({"--memory-store", "--scene", "MapaNovo", "--quiet"}, Input("axis Horizontal -7\nfly\n"));
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "carro: line 2: unknown command 'fly' (help lists the commands)\n");
}

TEST(QuietTest, ADamagedStoreMovedAsideIsToldEvenWhenQuiet) {
  const TempFolder folder;
  const std::filesystem::path store = folder.path / "prefs.db";
  // The stream is a temporary, closed at the end of this statement, so the text is on disk before
  // the program starts.
  std::ofstream(store) << "not a store at all";
  const testing::ProgramRun run = RunProgram({"--prefs", store.string(), "--quiet"}, Input("quit\n"));
  // A store that cannot be read does not stop the program: it still runs the script and ends with
  // 0.
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.err.find("cannot be read"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("moved it aside"), std::string::npos) << run.err;
}

// Two runs on one store: the first creates it without a limit, the second has to save an outfit
// under one. The limit is set in the child process after the fork, so the test's own files are not
// affected.
TEST(QuietTest, SavesRefusedByAFullDiskEndWithStatusOneAndTheirCount) {
  const TempFolder folder;
  const std::string store = (folder.path / "prefs.db").string();
  // Make the store first, with room to spare.
  ASSERT_EQ(RunProgram({"--prefs", store, "--quiet"}, Input("quit\n")).status, 0);
  ProgramOptions full;
  full.stdinText =
      "wait 3.5\ntap LojaDeRoupa.EntrarLojaRoupa\ntap LojaDeRoupa.EscolherEstiloSkin 2\n"
      "tap LojaDeRoupa.EscolherRoupaPersonagem 4\n";
  // Smaller than one written page with its header: every write to the store fails.
  full.fileSizeLimit = 1200;
  const testing::ProgramRun run = RunProgram({"--prefs", store, "--quiet", "--scene", "MapaNovo"}, full);
  EXPECT_EQ(run.status, 1) << run.err;
  // The error output is a pipe, which the file size limit does not touch, so these messages still
  // arrive. Only fixed fragments are looked for, leaving the key and the count out of the
  // comparison.
  EXPECT_NE(run.err.find("could not save key"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find(" failed: the preferences store did not keep "), std::string::npos) << run.err;
}

// The run's whole mix, as a file anyone can play: 48 kHz stereo, as long as the run's real time,
// and written also when the script fails half-way.
TEST(AudioOutTest, WritesTheRunsMixWhenItEndsAndWhenTheScriptFails) {
  struct Case {
    const char* name;
    const char* script;
    int status;
    double seconds;
  };
  for (const Case& c : {Case{"ends", "wait 2\n", 0, 2.0}, Case{"fails", "wait 1.5\ntap Ninguem.Existe\nwait 5\n", 1, 1.5}}) {
    SCOPED_TRACE(c.name);
    const TempFolder folder;
    const std::string wav = (folder.path / "run.wav").string();
    const testing::ProgramRun run =
        RunProgram({"--memory-store", "--scene", "MapaNovo", "--quiet", "--audio-out", wav}, Input(c.script));
    EXPECT_EQ(run.status, c.status) << run.err;
    engine::AudioClip mix("run");
    std::string error;
    ASSERT_TRUE(mix.LoadFile(wav, &error)) << error;
    EXPECT_EQ(mix.Channels(), 2);
    EXPECT_EQ(mix.Frequency(), 48000);
    // The tolerance of 1/60 second is 800 samples at 48000 Hz.
    EXPECT_NEAR(mix.Length(), c.seconds, 1.0 / 60);
  }
}

// The typed text is no colour, which the game reports as a debug line while the script goes on, so
// both runs end with 0. The second run passes neither --debug nor --quiet: the line is absent by
// default.
TEST(DebugOptionTest, ShowsTheGamesDebugLinesAndQuietHidesThem) {
  const std::string script = "tap AbrirCorCarro\ntype CorCarroHex not a colour\n";
  const std::string linha =
      "hex value is in the wrong format, valid formats are: #RGB, #RGBA, #RRGGBB and #RRGGBBAA (# is optional)";
  const testing::ProgramRun comDebug = RunProgram({"--memory-store", "--scene", "TesteSeletores", "--debug"}, Input(script));
  EXPECT_EQ(comDebug.status, 0) << comDebug.err;
  EXPECT_NE(comDebug.err.find(linha), std::string::npos) << comDebug.err;
  const testing::ProgramRun semDebug = RunProgram({"--memory-store", "--scene", "TesteSeletores"}, Input(script));
  EXPECT_EQ(semDebug.status, 0) << semDebug.err;
  EXPECT_EQ(semDebug.err.find(linha), std::string::npos) << semDebug.err;
}

// A colour picked is in the store before the program goes on, and a picker opened after a restart
// shows it.
TEST(PreferencesFileTest, APickedColourAndTheGlassTintSurviveARestart) {
  const TempFolder folder;
  const std::string store = (folder.path / "prefs.db").string();
  // The first run stores both values and ends; the second is a new process, so the file is all
  // that links them.
  const testing::ProgramRun primeira = RunProgram(
      {"--prefs", store, "--quiet", "--scene", "TesteSeletores"},
      Input("tap AbrirCorFarol\ntype CorFarolHex #FA0\ntap AbrirCorVidro\nslide IntensidadeCorVidros 0.15\n"));
  // Fatal on purpose: after a failed first run there would be nothing meaningful to read back.
  ASSERT_EQ(primeira.status, 0) << primeira.err;
  const testing::ProgramRun segunda = RunProgram(
      {"--prefs", store, "--quiet", "--scene", "TesteSeletores"},
      Input("pref alfa_0_0 float\ntap AbrirCorFarol\nframes 1\nwidgets\ntap AbrirCorVidro\nwidgets\n"));
  ASSERT_EQ(segunda.status, 0) << segunda.err;
  // Reads the stored number directly, while the two checks below read what the opened pickers
  // show.
  EXPECT_NE(segunda.out.find("alfa_0_0=0.15\n"), std::string::npos) << segunda.out;
  // The short form #FA0 doubles each digit, F to FF, A to AA and 0 to 00, and the field shows the
  // long form.
  EXPECT_NE(segunda.out.find("CorFarolHex InputField interactable value=#FFAA00"), std::string::npos) << segunda.out;
  // The space at the end matters: without it a longer number such as 0.152 would match too.
  EXPECT_NE(segunda.out.find("IntensidadeCorVidros Slider interactable value=0.15 "), std::string::npos) << segunda.out;
}

// The two leading spaces in the command fragments tie them to indented entries of the list, not to
// a mention in running text.
TEST(HelpOptionTest, ListsTheOptionsAndTheCommands) {
  const testing::ProgramRun run = RunProgram({"--help"});
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.out.find("--memory-store"), std::string::npos);
  EXPECT_NE(run.out.find("  wait SECONDS"), std::string::npos);
  EXPECT_NE(run.out.find("  state [--json] [KEY...]"), std::string::npos);
}

}  // namespace
}  // namespace app
