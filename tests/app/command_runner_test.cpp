// The program's commands on a small scene of widgets: what each does, what it prints, and the
// message and status of every kind of bad line.
#include "app/command_runner.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/core/time.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/box_slider.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/pointer_events.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"
#include "engine/ui/widget_hint.hpp"
#include "platform/ads/ad_network.hpp"

namespace app {
namespace {

// Plays short scripts through a CommandRunner on a scene of named widgets and checks the exit
// status, the text on the two output streams and the effect on the widgets. The widgets' bindings
// write into calls and values, so a test sees which control was reached and with what. World and
// streams last for the whole test while each Run makes a new runner: frames, input and widget
// state carry over from one Run to the next, but line numbers start again at 1. Output piles up in
// the streams too, so a test that compares it exactly after an earlier Run has printed empties the
// stream first.
class CommandRunnerTest : public ::testing::Test {
 protected:
  CommandRunnerTest() {
    engine::GameObject* canvas = world.CreateGameObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* hud = world.CreateGameObject("Hud", &canvas->transform());

    // The label and the object's name differ on purpose, so a tap by one cannot pass by matching
    // the other.
    auto* entrar = Child(hud, "BntEntrar")->AddComponent<engine::Button>();
    entrar->onClick.AddBinding("GameController.EntrarCarro", [this] { calls.push_back("entrar"); });
    // Both doors share one label and differ only in the bound number, which is what makes "tap
    // LABEL 2" pick the second of them.
    for (int door : {1, 2}) {
      auto* b = Child(hud, "Porta" + std::to_string(door))->AddComponent<engine::Button>();
      b->onClick.AddBinding("Carro.AbrirFecharPortas", door, [this](int d) { calls.push_back("porta" + std::to_string(d)); });
    }
    // Active but greyed out: still listed by widgets, yet refused by tap.
    Child(hud, "Travado")->AddComponent<engine::Button>()->interactable = false;
    engine::GameObject* hidden = Child(hud, "Escondido");
    hidden->AddComponent<engine::Button>();
    // Inactive widgets are left out of the listing, and a tap on one has a message of its own.
    hidden->SetActive(false);

    slider = Child(hud, "Mala")->AddComponent<engine::Slider>();
    slider->onValueChanged.AddBinding("Carro.AbrirPortaMala", [this](float v) { values.push_back(v); });
    toggle = Child(hud, "Neon")->AddComponent<engine::Toggle>();
    field = Child(hud, "Nome")->AddComponent<engine::InputField>();
    // One stored value of each type, so that pref without a type has an int, a float and a text to
    // tell apart.
    world.Prefs().SetInt("carro", 2);
    world.Prefs().SetFloat("VolumeRoncoCarro", 0.25f);
    world.Prefs().SetString("tipoAds", "skin");
  }

  engine::GameObject* Child(engine::GameObject* parent, const std::string& name) {
    return world.CreateGameObject(name, &parent->transform());
  }

  // Runs a script; returns the exit status.
  int Run(const std::string& script) {
    std::istringstream in(script);
    CommandRunner runner(world, 60.0f, out, err);
    // With both flags false a bad line ends the run with status 1; the terminal test at the end
    // passes true for both and gets the session that carries on.
    return runner.RunAll(in, false, false);
  }

  engine::World world;
  // These three point at components that belong to the world's objects; the fixture never frees
  // them.
  engine::Slider* slider = nullptr;
  engine::Toggle* toggle = nullptr;
  engine::InputField* field = nullptr;
  std::vector<std::string> calls;
  std::vector<float> values;
  std::ostringstream out, err;
};

TEST_F(CommandRunnerTest, WaitAndFramesAdvanceTheWorld) {
  // Half a second at 60 frames a second is 30 frames, and 3 more make 33. The trailing comment,
  // the blank line and the comment line add no frame and no error.
  EXPECT_EQ(Run("wait 0.5\nframes 3 # comment\n\n# only a comment\n"), 0);
  EXPECT_EQ(world.GetTime().frameCount, 33u);
  EXPECT_EQ(err.str(), "");
}

TEST_F(CommandRunnerTest, TapByLabelByArgumentAndByName) {
  // A label alone, a label with its argument, then an object's name. The order of calls shows that
  // each line reached its own widget.
  EXPECT_EQ(Run("tap GameController.EntrarCarro\ntap Carro.AbrirFecharPortas 2\ntap Porta1\n"), 0);
  EXPECT_EQ(calls, (std::vector<std::string>{"entrar", "porta2", "porta1"}));
}

TEST_F(CommandRunnerTest, SlideToggleTypeAxisButton) {
  // Names and texts may hold spaces: "Ana Maria" is everything after the target, while for axis
  // the last word is the value and "Mouse X" the name.
  EXPECT_EQ(Run("slide Carro.AbrirPortaMala 0.75\ntoggle Neon on\ntype Nome Ana Maria\n"
                "axis Mouse X -0.5\naxis Vertical 1\nbutton Jump down\n"),
            0)
      << err.str();
  // Comparing the whole vector also proves that the slider notified its listener once, not once
  // per step on the way.
  EXPECT_EQ(values, std::vector<float>{0.75f});
  EXPECT_TRUE(toggle->IsOn());
  EXPECT_EQ(field->GetText(), "Ana Maria");
  EXPECT_EQ(engine::Input::GetAxis("Mouse X"), -0.5f);
  EXPECT_EQ(engine::Input::GetAxis("Vertical"), 1.0f);
  // The button is still held after the script has ended, because down lasts until an up.
  EXPECT_TRUE(engine::Input::GetButton("Jump"));
  // A typed text keeps its "#", wherever it stands; a comment still starts a word before it.
  EXPECT_EQ(Run("type Nome #fa0 # and #1\n"), 0) << err.str();
  EXPECT_EQ(field->GetText(), "#fa0 # and #1");
  // Outside a typed text the "#" does start a comment; were it kept, the words after the value
  // would be extra arguments.
  EXPECT_EQ(Run("slide Mala 0.5 # half open\n"), 0) << err.str();
}

// The phone's tilt holds what it is given, clamped to what a hand can do, and reads back bare.
TEST_F(CommandRunnerTest, TiltSetsTheAccelerometerAndReadsItBack) {
  // The first tilt reads the value the world starts with, 0,0,-1; the last reads back what the
  // second one set.
  EXPECT_EQ(Run("tilt\ntilt 0.3 -0.25 -0.9\ntilt\n"), 0) << err.str();
  EXPECT_EQ(out.str(), "tilt=0,0,-1\ntilt=0.3,-0.25,-0.9\n");
  EXPECT_EQ(engine::Input::Acceleration().x, 0.3f);
  // The stream still holds the two lines checked above.
  out.str("");
  // Out of range is only a warning: the status stays 0 and the clamped 4 is put in place of the 9.
  EXPECT_EQ(Run("tilt 9 0 -1\n"), 0);
  EXPECT_EQ(err.str(), "carro: line 1: warning: tilt: 9 is outside -4 to 4; taken as 4\n");
  EXPECT_EQ(engine::Input::Acceleration().x, 4.0f);
  // Too few numbers, then a word that is no number; both end the run, unlike the value that was
  // merely too large.
  for (const char* bad : {"tilt 1 2\n", "tilt a 0 0\n"}) {
    SCOPED_TRACE(bad);
    err.str("");
    EXPECT_EQ(Run(bad), 1);
    EXPECT_NE(err.str().find("tilt: "), std::string::npos);
  }
  // The 4 is left from the clamped line, so neither bad line wrote part of its values before
  // failing.
  EXPECT_EQ(engine::Input::Acceleration().x, 4.0f) << "a bad line changes nothing";
}

TEST_F(CommandRunnerTest, QuitStopsReading) {
  // quit ends the run with status 0, and the frame count of 1 shows that the line after it was not
  // carried out.
  EXPECT_EQ(Run("frames 1\nquit\nframes 5\n"), 0);
  EXPECT_EQ(world.GetTime().frameCount, 1u);
}

TEST_F(CommandRunnerTest, PrefPrintsStoredValuesByTheirType) {
  // Without a type the stored one is used. Asking for the int as a float gives 0 rather than 2,
  // since the types are not converted, and a missing key is reported without being an error.
  EXPECT_EQ(Run("pref carro\npref VolumeRoncoCarro\npref tipoAds\npref carro float\npref nada\n"), 0);
  EXPECT_EQ(out.str(), "carro=2\nVolumeRoncoCarro=0.25\ntipoAds=skin\ncarro=0\nnada (not stored)\n");
}

TEST_F(CommandRunnerTest, WidgetsListsKindStateAndBindings) {
  EXPECT_EQ(Run("widgets\n"), 0);
  // The checks look for single lines or parts of them, so widgets added to the fixture do not
  // break this test.
  const std::string listing = out.str();
  // A button has no value of its own, hence nothing between "value=" and the label.
  EXPECT_NE(listing.find("BntEntrar Button interactable value= GameController.EntrarCarro\n"), std::string::npos)
      << listing;
  EXPECT_NE(listing.find("Porta2 Button interactable value= Carro.AbrirFecharPortas(2)\n"), std::string::npos);
  EXPECT_NE(listing.find("Travado Button not-interactable"), std::string::npos);
  EXPECT_EQ(listing.find("Escondido"), std::string::npos);
}

// A caption goes by its control's name; hidden and empty texts are left out.
TEST_F(CommandRunnerTest, TextsListsTheWordsOnScreen) {
  engine::GameObject* hud = engine::GameObject::Find("Hud");
  // The object is called "Text", yet the line must start with the name of the button above it.
  Child(engine::GameObject::Find("BntEntrar"), "Text")->AddComponent<engine::Text>()->text = "Get in";
  // The space after \x1b is needed: a hex escape takes every hex digit that follows, so the "c" of
  // "cheio" would be swallowed by it. In the output the control character must appear as the four
  // visible characters \x1b.
  Child(hud, "Aviso")->AddComponent<engine::Text>()->text = "Tanque \x1b cheio";
  Child(hud, "Vazio")->AddComponent<engine::Text>();
  engine::GameObject* fechado = Child(hud, "Fechado");
  Child(fechado, "Text")->AddComponent<engine::Text>()->text = "Hidden";
  // Only the parent is switched off. The text below it keeps its own active flag, so the command
  // has to look at the parents as well.
  fechado->SetActive(false);
  EXPECT_EQ(Run("texts\n"), 0) << err.str();
  EXPECT_EQ(out.str(), "BntEntrar \"Get in\"\nAviso \"Tanque \\x1b cheio\"\n");
}

TEST_F(CommandRunnerTest, StatePrintsEveryKeyInOrder) {
  EXPECT_EQ(Run("state\n"), 0);
  std::vector<std::string> keys;
  std::istringstream lines(out.str());
  // The key is what stands before the first "=". A line without one would be taken whole and fail
  // the comparison, so stray output is caught too.
  for (std::string line; std::getline(lines, line);) keys.push_back(line.substr(0, line.find('=')));
  // Scripts read these keys by name; the order is the one `state` has always printed.
  EXPECT_EQ(keys, (std::vector<std::string>{"scene", "frame", "time", "car", "skin", "in_car", "speed", "fuel",
                                            "engine", "player", "car_pos", "camera", "banner", "panels",
                                            "menu_category", "menu_car", "menu_skin", "loading", "loading_text",
                                            "gear", "rpm", "rpm_audio", "heading", "player_heading", "doors", "trunk", "hood",
                                            "windows", "neon", "led", "dancing", "character_skin", "clothes",
                                            "menu_car_name", "menu_locked", "garage", "look_rim", "look_wheel_size",
                                            "look_sound", "look_panel", "look_roar", "look_paint", "look_paint_gloss",
                                            "look_paint_metal", "look_glass_tint", "look_neon", "look_led", "sources",
                                            "scenes", "grading", "opened", "language", "time_of_day", "filter",
                                            "fuel_money", "fuel_litres", "fuel_pumping", "gate", "gps_target",
                                            "photo_mode", "language_flag", "swiper", "turntable", "trailer_pos",
                                            "trailer_hitched", "trailer_tilt", "trailer_kinematic", "trailer_garage",
                                            "trailer_look", "controls", "steering", "gearbox", "tilt", "quality", "resolution",
                                            "far_clip", "target_fps", "fps_text"}));
  // The panel named is the object under the canvas, not the canvas itself.
  EXPECT_NE(out.str().find("panels=Hud\n"), std::string::npos);
  // This scene has no car, and the keys about it are printed all the same.
  EXPECT_NE(out.str().find("car=none\n"), std::string::npos);
}

// Keeps the time of every drag notification it gets.
class Arrastado final : public engine::Component, public engine::DragHandler {
 public:
  // One entry for each notification, so the size is also the number of steps.
  std::vector<double> vezes;
  engine::Vector2 total;
  void OnDrag(const engine::PointerEventData& data) override {
    // Unscaled time, so that a slowed or paused game would not shorten the measured drag.
    vezes.push_back(engine::Time::UnscaledTime());
    total += data.delta;
  }
};

// With a duration the drag takes that long, one step a frame, the game running between the steps;
// without one it is a single step and no frame passes.
TEST_F(CommandRunnerTest, DragTakesAsLongAsItIsGiven) {
  // The recorder sits on the slider's own object, where the drag on Mala is delivered.
  auto* arrastado = slider->gameObject().AddComponent<Arrastado>();
  EXPECT_EQ(Run("drag Mala 90 -30 0.5\n"), 0) << err.str();
  EXPECT_EQ(world.GetTime().frameCount, 30u);
  ASSERT_EQ(arrastado->vezes.size(), 30u);
  // 0.5 s is 30 steps, one a frame; from the first to the last there are 29 gaps, so 29/60 s and
  // not 0.5.
  EXPECT_NEAR(arrastado->vezes.back() - arrastado->vezes.front(), 29.0 / 60.0, 1e-6);
  // The steps must add up to the whole distance asked for; the tolerance covers the rounding of 30
  // float additions.
  EXPECT_NEAR(arrastado->total.x, 90.0f, 1e-3f);
  EXPECT_NEAR(arrastado->total.y, -30.0f, 1e-3f);
  // The total is not reset, so after this point only the number of steps is compared.
  arrastado->vezes.clear();
  EXPECT_EQ(Run("drag Mala 90 -30\n"), 0) << err.str();
  // Still the 30 frames of the first drag: the second one let no frame pass.
  EXPECT_EQ(world.GetTime().frameCount, 30u);
  EXPECT_EQ(arrastado->vezes.size(), 1u);
}

TEST_F(CommandRunnerTest, AButtonNameMayHoldSpaces) {
  // The name must be defined first; the table of bad lines below expects the same name to be
  // refused where it is not.
  engine::Input::State().DefineButton("Slow Motion");
  // The last word is the direction and all before it is the name.
  EXPECT_EQ(Run("button Slow Motion down\n"), 0) << err.str();
  EXPECT_TRUE(engine::Input::GetButton("Slow Motion"));
  EXPECT_EQ(Run("button Slow Motion up\n"), 0);
  EXPECT_FALSE(engine::Input::GetButton("Slow Motion"));
}

// The script holds the line under test, if need be after a good one. The message is compared
// whole, with its line number and final newline, so nothing else may be printed.
struct BadLine {
  const char* script;
  const char* message;  // what stderr must hold
};

TEST_F(CommandRunnerTest, EveryBadLineNamesItsLineAndEndsWithStatusOne) {
  // The limits agree with each other: 86400 s at 60 frames a second are the 5184000 frames
  // allowed. "frames 1" before "wait" shows that the message counts lines, and Mala has "no place
  // on screen" because the fixture gives it no RectTransform.
  const std::vector<BadLine> cases = {
      {"fly 3\n", "carro: line 1: unknown command 'fly' (help lists the commands)\n"},
      {"frames 1\nwait\n", "carro: line 2: missing argument: usage: wait SECONDS\n"},
      {"wait soon\n", "carro: line 1: wait: 'soon' is not a number of seconds from 0 to 86400\n"},
      {"wait -1\n", "carro: line 1: wait: '-1' is not a number of seconds from 0 to 86400\n"},
      {"frames 2.5\n", "carro: line 1: frames: '2.5' is not a whole number of frames from 0 to 5184000\n"},
      {"tap Nada\n", "carro: line 1: tap: no widget or binding named 'Nada'\n"},
      {"tap Escondido\n", "carro: line 1: tap: widget 'Escondido' is inactive\n"},
      {"tap Travado\n", "carro: line 1: tap: widget 'Travado' is not interactable\n"},
      {"tap Carro.AbrirFecharPortas 7\n",
       "carro: line 1: tap: no active widget is bound to Carro.AbrirFecharPortas with argument 7\n"},
      {"tap Nada.Fazer\n", "carro: line 1: tap: no active widget is bound to Nada.Fazer\n"},
      {"tap BntEntrar 3\n", "carro: line 1: tap: 'BntEntrar' takes no argument\n"},
      {"slide BntEntrar 1\n", "carro: line 1: slide: 'BntEntrar' is not a slider\n"},
      {"slide Mala lots\n", "carro: line 1: slide: 'lots' is not a number (Mala takes 0 to 1)\n"},
      {"toggle Neon maybe\n", "carro: line 1: toggle: say on or off, not 'maybe'\n"},
      {"type Nome\n", "carro: line 1: missing argument: usage: type TARGET TEXT\n"},
      {"axis Lateral 1\n", "carro: line 1: axis: no input axis named 'Lateral'\n"},
      {"button Jump sideways\n", "carro: line 1: button: say down or up, not 'sideways'\n"},
      {"button Slow Motion down\n", "carro: line 1: button: no input button named 'Slow Motion'\n"},
      {"state now\n", "carro: line 1: state: no key named 'now' (state prints them all)\n"},
      {"widgets all\n", "carro: line 1: too many arguments: usage: widgets\n"},
      {"pref carro bool\n", "carro: line 1: pref: the type is int, float or text, not 'bool'\n"},
      {"drag Mala 10 0 61\n", "carro: line 1: drag: '61' is not a number of seconds from 0 to 60\n"},
      {"drag Mala 10 0 -0.5\n", "carro: line 1: drag: '-0.5' is not a number of seconds from 0 to 60\n"},
      {"drag BntEntrar 10 0 0.5\n", "carro: line 1: drag: 'BntEntrar' cannot be dragged\n"},
      {"touch Mala 1.5 0\n", "carro: line 1: touch: '1.5' is not a fraction of the widget from 0 to 1\n"},
      {"touch Mala 0.5 0.5 3\n", "carro: line 1: touch: give both DX and DY, or neither\n"},
      {"touch Mala 0.5 0.5\n", "carro: line 1: touch: 'Mala' has no place on screen\n"},
  };
  for (const BadLine& c : cases) {
    SCOPED_TRACE(c.script);
    err.str("");
    // The added line would run 100 frames if the runner went on past the error.
    EXPECT_EQ(Run(std::string(c.script) + "frames 100\n"), 1);
    EXPECT_EQ(err.str(), c.message);
  }
  // The world is shared by all cases, so this one check covers the whole table; the scripts
  // themselves ask for a single frame.
  EXPECT_LT(world.GetTime().frameCount, 100u);  // nothing after a bad line runs
}

// A finger put down at a point: a colour box jumps there, then follows the drag.
TEST_F(CommandRunnerTest, TouchPutsAFingerAtAPointOfAWidget) {
  engine::GameObject* tela = world.CreateGameObject("Tela");
  tela->AddComponent<engine::Canvas>();
  tela->AddComponent<engine::RectTransform>();
  engine::GameObject* go = world.CreateGameObject("Caixa", &tela->transform());
  // The size sets the scale of the drags below: 20 across is 0.1 of the width 200, and 10 down is
  // 0.1 of the height 100.
  go->AddComponent<engine::RectTransform>()->sizeDelta = {200, 100};
  auto* caixa = go->AddComponent<engine::BoxSlider>();
  engine::GameObject* alca = world.CreateGameObject("Alca", &go->transform());
  alca->AddComponent<engine::RectTransform>()->sizeDelta = {20, 20};
  caixa->SetHandleRect(alca->GetComponent<engine::RectTransform>());
  EXPECT_EQ(Run("touch Caixa 0.25 0.75\n"), 0);
  EXPECT_FLOAT_EQ(caixa->Value(), 0.25f);
  EXPECT_FLOAT_EQ(caixa->ValueY(), 0.75f);
  // The first touch ends in a drag, the second presses the far corner; only the state after both
  // is checked, so the box must let go of one finger before the next.
  EXPECT_EQ(Run("touch Caixa 0.5 0.5 20 -10\ntouch Caixa 1 1\n"), 0);
  EXPECT_NEAR(caixa->Value(), 1.0f, 1e-4);
  EXPECT_NEAR(caixa->ValueY(), 1.0f, 1e-4);
  // From the corner 0,0 the drag gives x = 20/200 = 0.1, while y would be -10/100 = -0.1 and is
  // held at 0.
  EXPECT_EQ(Run("touch Caixa 0 0 20 -10\n"), 0);
  EXPECT_FLOAT_EQ(caixa->Value(), 0.1f);
  EXPECT_FLOAT_EQ(caixa->ValueY(), 0.0f);
  EXPECT_EQ(err.str(), "");
}

// A press that cannot land says why: what covers the widget, an ad over the screen, or the rule
// the scene keeps for a hidden or greyed-out control.
TEST_F(CommandRunnerTest, APressThatCannotLandSaysWhy) {
  engine::GameObject* tela = world.CreateGameObject("Tela");
  tela->AddComponent<engine::Canvas>();
  tela->AddComponent<engine::RectTransform>();
  // Gives each object a size and an image, so that it can be pressed and can cover what lies
  // beneath it.
  auto placed = [&](engine::GameObject* parent, const std::string& name) {
    engine::GameObject* go = Child(parent, name);
    go->AddComponent<engine::RectTransform>()->sizeDelta = {200, 200};
    go->AddComponent<engine::Image>();
    return go;
  };
  auto* jogar = placed(tela, "Jogar")->AddComponent<engine::Button>();
  jogar->onClick.AddBinding("MenuController.Jogar", [this] { calls.push_back("jogar"); });
  auto* liberar = placed(tela, "Liberar")->AddComponent<engine::Button>();
  liberar->onClick.AddBinding("MenuController.Liberar", [] {});
  liberar->interactable = false;
  // The hint is only the end of a sentence; the message puts "it works only when" before it, or
  // "it shows only when" for shownWhen.
  liberar->gameObject().AddComponent<engine::WidgetHint>()->interactableWhen = "a rewarded video has loaded";
  // Moved 300 aside with a width of 200, so Aviso does not cover it and greyed-out is the one
  // reason left.
  liberar->gameObject().GetComponent<engine::RectTransform>()->anchoredPosition = {300, 0};
  engine::GameObject* hudCarro = Child(tela, "HudCarro");
  hudCarro->AddComponent<engine::WidgetHint>()->shownWhen = "the player sits in a car";
  auto* sair = Child(hudCarro, "BotaoSair")->AddComponent<engine::Button>();
  sair->onClick.AddBinding("GameController.SairCarro", [] {});
  sair->gameObject().AddComponent<engine::WidgetHint>()->shownWhen = "the car is at rest";
  // Both the button and its parent are switched off, each with its own hint, because the message
  // must explain both: showing the button alone would not be enough.
  sair->gameObject().SetActive(false);
  hudCarro->SetActive(false);
  // Created last at the same place as Jogar, so it lies on top and takes the press.
  engine::GameObject* aviso = placed(tela, "Aviso");

  struct Case {
    const char* script;
    const char* message;
  };
  // Refusals are tried by name and by label, since the wording differs: a label first says that no
  // usable widget is bound to it, then names the one that is and why it fails.
  const std::vector<Case> cases = {
      {"tap MenuController.Jogar\n", "carro: line 1: tap: 'Jogar' is covered by 'Aviso'\n"},
      {"hold Jogar\n", "carro: line 1: hold: 'Jogar' is covered by 'Aviso'\n"},
      {"tap Liberar\n",
       "carro: line 1: tap: widget 'Liberar' is not interactable (it works only when a rewarded video has loaded)\n"},
      {"tap MenuController.Liberar\n",
       "carro: line 1: tap: no interactable widget is bound to MenuController.Liberar: 'Liberar' is not interactable "
       "(it works only when a rewarded video has loaded)\n"},
      {"tap BotaoSair\n",
       "carro: line 1: tap: widget 'BotaoSair' is inactive (it shows only when the car is at rest), inside 'HudCarro', "
       "inactive too (it shows only when the player sits in a car)\n"},
      {"tap GameController.SairCarro\n",
       "carro: line 1: tap: no active widget is bound to GameController.SairCarro: 'BotaoSair' is inactive (it shows "
       "only when the car is at rest), inside 'HudCarro', inactive too (it shows only when the player sits in a car)\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    err.str("");
    EXPECT_EQ(Run(c.script), 1);
    EXPECT_EQ(err.str(), c.message);
  }

  // The ad network's video over the whole screen: nothing lands, not even on an uncovered widget.
  aviso->SetActive(false);
  platform::ads::AdNetwork& net = world.GetSystem<platform::ads::AdNetwork>();
  net.RewardBasedVideo().LoadAd({}, "video");
  // The load needs time to finish before the video can be shown.
  world.RunFor(1.0, 60.0f);
  net.RewardBasedVideo().Show();
  err.str("");
  EXPECT_EQ(Run("tap Jogar\n"), 1);
  EXPECT_EQ(err.str(), "carro: line 1: tap: an ad is on show (a rewarded video): the game takes no press until it has "
                       "closed (ads reward, ads close)\n");
  err.str("");
  // "ads reward" lets no frame pass, so on the second line the video is still on screen, though
  // already closing.
  EXPECT_EQ(Run("ads reward\nhold Jogar\n"), 1);
  EXPECT_EQ(err.str(), "carro: line 2: hold: an ad is on show (a rewarded video): the game takes no press until it has "
                       "closed; it is closing, and leaves the screen at the next frame\n");
  // None of the refused presses above may have reached the binding.
  EXPECT_TRUE(calls.empty());
  // One frame takes the video off the screen, and the same button now answers.
  EXPECT_EQ(Run("frames 1\ntap MenuController.Jogar\n"), 0);
  EXPECT_EQ(calls, std::vector<std::string>{"jogar"});
}

TEST_F(CommandRunnerTest, AtATerminalABadLineIsReportedAndTheSessionGoesOn) {
  std::istringstream in("fly\nframes 2\n");
  CommandRunner runner(world, 60.0f, out, err);
  // Status 0 in spite of the bad line, and the two frames after it are run.
  EXPECT_EQ(runner.RunAll(in, true, true), 0);
  EXPECT_EQ(world.GetTime().frameCount, 2u);
  // The prompt goes to the ordinary output, which leaves the error stream with the message alone.
  EXPECT_NE(out.str().find("carro> "), std::string::npos);
  EXPECT_EQ(err.str(), "carro: line 1: unknown command 'fly' (help lists the commands)\n");
}

}  // namespace
}  // namespace app
