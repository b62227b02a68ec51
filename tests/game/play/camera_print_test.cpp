/*
 * Covers the photo mode that hides the HUD and shows a logo, once for driving and once for
 * walking. Each mode has its own record of objects, but both share the two map groups and a single
 * hidden flag, so a press in one mode decides what the next press in the other does. A separate
 * pair of calls for entering the car switches the car's groups without touching that flag. The
 * helpers return the active states as arrays, so that a whole record is compared at once.
 */
#include "game/play/camera_print.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/log/log.hpp"

namespace game {
namespace {

using engine::GameObject;

// Every group of both records as its own object, shown; both logos hidden, as a scene leaves them.
// (The banner is played on the map, where the ad wrapper has one.)
class CameraPrintTest : public ::testing::Test {
 protected:
  // The logos start hidden because they are the inverse of the other groups: shown while the HUD
  // is hidden, and hidden while it is shown.
  CameraPrintTest() {
    print = world.CreateGameObject("CameraPrint")->AddComponent<CameraPrint>();
    auto novo = [this](const char* nome, bool ativo = true) {
      GameObject* go = world.CreateGameObject(nome);
      go->SetActive(ativo);
      return go;
    };
    CameraPrint::Carro& c = print->carro;
    c.dashboard = novo("Dashboard");
    c.controllerButtons = novo("Controles");
    c.bntPrint = novo("PrintCarro");
    c.bntLogo = novo("LogoCarro", false);
    c.canvasGeral = novo("Geral");
    c.canvasLocaisMapa = novo("Locais");
    CameraPrint::Player& p = print->player;
    // Both records point at the same two objects, so either toggle changes what Mapa() reports.
    p.canvasGeral = c.canvasGeral;
    p.canvasLocaisMapa = c.canvasLocaisMapa;
    p.bntPrint = novo("PrintPlayer");
    p.bntLogo = novo("LogoPlayer", false);
    p.cams = novo("Cams");
    p.jumpButtom = novo("Pulo");
    p.joystickRegion = novo("Joystick");
    world.Step(0.0f);
  }

  // dashboard, controllerButtons, bntPrint, bntLogo of the car.
  std::array<bool, 4> Carro() const {
    const CameraPrint::Carro& c = print->carro;
    // ActiveSelf() reads each object's own switch, which is what the component sets.
    return {c.dashboard->ActiveSelf(), c.controllerButtons->ActiveSelf(), c.bntPrint->ActiveSelf(), c.bntLogo->ActiveSelf()};
  }
  // canvasGeral, canvasLocaisMapa (shared).
  std::array<bool, 2> Mapa() const {
    return {print->carro.canvasGeral->ActiveSelf(), print->carro.canvasLocaisMapa->ActiveSelf()};
  }
  // bntPrint, bntLogo, cams, jumpButtom, joystickRegion on foot.
  std::array<bool, 5> Player() const {
    const CameraPrint::Player& p = print->player;
    return {p.bntPrint->ActiveSelf(), p.bntLogo->ActiveSelf(), p.cams->ActiveSelf(), p.jumpButtom->ActiveSelf(),
            p.joystickRegion->ActiveSelf()};
  }

  // Declared before the world and therefore destroyed after it, so the capture spans the world's
  // whole life, teardown included.
  engine::LogCapture log;
  engine::World world;
  CameraPrint* print = nullptr;
};

TEST_F(CameraPrintTest, EachToggleHidesAtItsFirstPressAndShowsAtItsSecond) {
  // Both passes use the same fixture object; the second relies on the first having ended with
  // everything shown and the flag cleared.
  for (const bool carro : {true, false}) {
    SCOPED_TRACE(carro ? "in the car" : "on foot");
    const auto toggle = [this, carro] { carro ? print->EsconderMostrarUI() : print->EsconderMostrarUIPlayer(); };
    toggle();
    EXPECT_TRUE(print->UiEscondida());
    EXPECT_EQ(Mapa(), (std::array<bool, 2>{false, false}));
    if (carro) {
      EXPECT_EQ(Carro(), (std::array<bool, 4>{false, false, false, true}));
      // The on-foot logo is false here because it began hidden, not because the car's toggle
      // reached it.
      EXPECT_EQ(Player(), (std::array<bool, 5>{true, false, true, true, true})) << "the other record untouched";
    } else {
      EXPECT_EQ(Player(), (std::array<bool, 5>{false, true, false, false, false}));
      EXPECT_EQ(Carro(), (std::array<bool, 4>{true, true, true, false})) << "the other record untouched";
    }
    toggle();
    EXPECT_FALSE(print->UiEscondida());
    EXPECT_EQ(Mapa(), (std::array<bool, 2>{true, true}));
    EXPECT_EQ(Carro(), (std::array<bool, 4>{true, true, true, false}));
    EXPECT_EQ(Player(), (std::array<bool, 5>{true, false, true, true, true}));
  }
}

// The two toggles share the flag: hidden in the car, the on-foot button shows its own groups and
// hides its logo, leaving the car's as they are.
TEST_F(CameraPrintTest, HiddenInTheCarThenPressedOnFootShows) {
  print->EsconderMostrarUI();
  // The flag is already set, so this press takes the showing branch although the on-foot groups
  // were never hidden.
  print->EsconderMostrarUIPlayer();
  EXPECT_FALSE(print->UiEscondida());
  EXPECT_EQ(Player(), (std::array<bool, 5>{true, false, true, true, true}));
  EXPECT_EQ(Mapa(), (std::array<bool, 2>{true, true}));
  EXPECT_EQ(Carro(), (std::array<bool, 4>{false, false, false, true}));
}

TEST_F(CameraPrintTest, TheEnterSequenceSwitchesTheInCarGroupsButNeitherTheLogoNorTheFlag) {
  print->EsconderMostrarUIPlayer();  // photo mode on, on foot
  print->DesativarBotoesAoEntrarNoCarro();
  // The car's logo stays false: the enter sequence leaves it alone, whereas the toggle would have
  // shown it.
  EXPECT_EQ(Carro(), (std::array<bool, 4>{false, false, false, false}));
  EXPECT_EQ(Mapa(), (std::array<bool, 2>{false, false}));
  print->AtivarBotoesAoEntrar();
  EXPECT_EQ(Carro(), (std::array<bool, 4>{true, true, true, false}));
  EXPECT_EQ(Mapa(), (std::array<bool, 2>{true, true}));
  // The HUD is visible again while the flag still says hidden, because only the toggles change it.
  EXPECT_TRUE(print->UiEscondida());
  EXPECT_EQ(Player()[1], true) << "the on-foot logo is the on-foot HUD's business";
  // So the next press in the car shows.
  print->EsconderMostrarUI();
  EXPECT_FALSE(print->UiEscondida());
  EXPECT_EQ(Carro(), (std::array<bool, 4>{true, true, true, false}));
}

TEST_F(CameraPrintTest, GroupsTheSceneLeftEmptyOrThatAreGoneAreSkipped) {
  // Two ways for a reference to be empty: an object destroyed after it was assigned, and a field
  // set to null. Destruction takes effect at the flush, so the calls below must come after it.
  world.Destroy(print->carro.dashboard.Get());
  world.FlushDestroyed();
  print->player.jumpButtom = nullptr;
  print->EsconderMostrarUI();
  print->EsconderMostrarUIPlayer();
  print->DesativarBotoesAoEntrarNoCarro();
  print->AtivarBotoesAoEntrar();
  // Skipping the missing dashboard must not stop the groups after it from being switched.
  EXPECT_TRUE(print->carro.controllerButtons->ActiveSelf());
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(CameraPrintTest, TheInstanceIsTheScenesAndNoneIsMade) {
  EXPECT_EQ(CameraPrint::Instance(), print);
  world.Destroy(&print->gameObject());
  world.FlushDestroyed();
  // Once its object is gone the instance reads as null instead of a stale pointer, and asking for
  // it adds no component to the world.
  EXPECT_EQ(CameraPrint::Instance(), nullptr);
  EXPECT_TRUE(world.FindObjectsOfType<CameraPrint>().empty());
}

}  // namespace
}  // namespace game
