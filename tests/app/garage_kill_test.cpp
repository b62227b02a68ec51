// A garage change the prompt has acknowledged is in the store, even when the system kills the game
// straight after: the next start reads it back.
#include <gtest/gtest.h>

#include <signal.h>

#include <string>
#include <vector>

#include "program_runner.hpp"

namespace app {
namespace {

using testing::ProgramOptions;
using testing::RunProgram;
using testing::TempFolder;
using testing::TerminalSession;

// Into the car and into the garage, as examples/oficina.carro drives.
const std::vector<std::string> kAteAOficina = {
    "wait 3.5", "axis Vertical 1", "wait 0.5", "axis Vertical 0", "wait 0.5", "axis Horizontal 1", "wait 0.5",
    "axis Horizontal 0", "wait 0.5", "tap GameController.EntrarCarro", "wait 4", "axis Vertical 0.6", "wait 2",
    "axis Horizontal -1", "wait 1.5", "axis Horizontal 0", "wait 2.4", "axis Vertical -1", "wait 1.5",
    "axis Vertical 0", "wait 0.5"};

TEST(GarageKillTest, AnAcknowledgedChangeSurvivesSigkill) {
  const TempFolder folder;
  const std::vector<std::string> args = {"--scene", "MapaNovo", "--quiet", "--prefs", (folder.path / "prefs.db").string()};
  {
    TerminalSession jogo(args, {});
    ASSERT_TRUE(jogo.WaitFor("carro> "));
    for (const std::string& linha : kAteAOficina) jogo.Type(linha + "\r");
    jogo.Type("state garage\r");
    ASSERT_TRUE(jogo.WaitFor("garage=in", std::chrono::seconds(30))) << jogo.Output();
    jogo.Type("slide Oficina.TalaRodaCarro 0.65\r");
    jogo.Type("tap AbaLuzes\r");
    jogo.Type("toggle Oficina.InstalarNeon on\r");
    jogo.Type("state look_neon\r");
    // The prompt answered after both: they are acknowledged.
    ASSERT_TRUE(jogo.WaitFor("look_neon=1")) << jogo.Output();
    EXPECT_EQ(jogo.Kill(SIGKILL), 128 + SIGKILL);
  }
  ProgramOptions depois;
  depois.stdinText = "pref TalaRoda_0_0\nstate look_neon garage\n";
  const testing::ProgramRun run = RunProgram(args, depois);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("TalaRoda_0_0=0.65\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("look_neon=1\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("garage=out\n"), std::string::npos) << run.out;
}

// A rim swiped, a paint typed in the hex field and a glass tint slid, each through its tab, are
// all read back by the next run on the same store.
TEST(GarageKillTest, CarouselAndPickersStoreAtOnceAndARestartReadsThemBack) {
  const TempFolder folder;
  const std::vector<std::string> args = {"--scene", "MapaNovo", "--quiet", "--prefs", (folder.path / "prefs.db").string()};
  std::string roteiro;
  for (const std::string& linha : kAteAOficina) roteiro += linha + "\n";
  roteiro +=
      "state garage look_rim\ndrag CarrosselRodas -150 0 0.1\nstate look_rim\n"
      "tap AbaPintura\ntap AbrirCorCarro\ntype CorCarroHex #10E0A0\n"
      "tap AbaLuzes\ntap AbrirCorVidro\nslide IntensidadeCorVidros 0.7\n";
  ProgramOptions antes;
  antes.stdinText = roteiro;
  const testing::ProgramRun primeira = RunProgram(args, antes);
  ASSERT_EQ(primeira.status, 0) << primeira.err;
  ASSERT_NE(primeira.out.find("garage=in\nlook_rim=2\nlook_rim=3\n"), std::string::npos) << primeira.out;

  ProgramOptions depois;
  depois.stdinText = "state look_rim look_paint look_glass_tint\n";
  const testing::ProgramRun segunda = RunProgram(args, depois);
  EXPECT_EQ(segunda.status, 0) << segunda.err;
  EXPECT_NE(segunda.out.find("look_rim=3\nlook_paint=0.063,0.878,0.627,1.000\nlook_glass_tint=0.700\n"), std::string::npos)
      << segunda.out;
}

}  // namespace
}  // namespace app
