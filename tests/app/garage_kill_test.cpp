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

}  // namespace
}  // namespace app
