/*
 * Checks the registry that lists a world's widgets and finds or presses them by object name or by
 * binding label. The fixture registers two scenes, loads them side by side and records the bound
 * actions that run in `clicks`. The scenes hold duplicates, a widget that is not interactable and
 * an inactive one, so the tests can tell what is listed from what is usable.
 */
#include "engine/ui/widget_registry.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/log.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/toggle.hpp"

namespace engine {
namespace {

// A null parent puts the object at the root of its scene. No sizes or positions are set, as these
// tests go by hierarchy, name and label alone.
template <class T>
T* Make(World& world, const std::string& name, GameObject* parent) {
  return world.CreateGameObject(name, parent ? &parent->transform() : nullptr)->AddComponent<T>();
}

// Keeps only the paths, which makes order and duplicates easy to compare.
std::vector<std::string> Names(const std::vector<WidgetInfo>& widgets) {
  std::vector<std::string> out;
  for (const WidgetInfo& w : widgets) out.push_back(w.path);
  return out;
}

// Two scenes: the menu, and a HUD loaded beside it.
class WidgetRegistryTest : public ::testing::Test {
 protected:
  WidgetRegistryTest() {
    world.RegisterScene("Menu", [this](Scene&) {
      GameObject* canvas = &Make<Canvas>(world, "Canvas", nullptr)->gameObject();
      GameObject* panel = world.CreateGameObject("Painel", &canvas->transform());
      // Made before Jogar but placed after it: the hierarchy's order counts, not creation.
      Button* shop = Make<Button>(world, "Loja", panel);
      shop->onClick.AddBinding("GameController.AbrirLoja", [this] { clicks.push_back("loja"); });
      Button* play = Make<Button>(world, "Jogar", panel);
      play->onClick.AddBinding("GameController.EntrarCarro", [this] { clicks.push_back("jogar"); });
      // Does nothing when called. It is there so that the listing has one code listener to count
      // beside the binding.
      play->onClick.AddListener([] {});
      // Puts Jogar ahead of Loja, although Loja was made first.
      play->transform().SetSiblingIndex(0);
      Toggle* sound = Make<Toggle>(world, "Som", panel);
      sound->SetIsOn(true);
      sound->onValueChanged.AddBinding("Som.Ligar", [](bool) {});
      Slider* volume = Make<Slider>(world, "Volume", panel);
      volume->SetValue(0.5f);
      volume->onValueChanged.AddBinding("Audio.MudarVolume", [](float) {});
      Button* hidden = Make<Button>(world, "Escondido", panel);
      // Same label as Jogar, so a search by this label must pass over the inactive button.
      hidden->onClick.AddBinding("GameController.EntrarCarro", [this] { clicks.push_back("escondido"); });
      hidden->gameObject().SetActive(false);
    });
    world.RegisterScene("Hud", [this](Scene&) {
      GameObject* canvas = &Make<Canvas>(world, "CanvasHud", nullptr)->gameObject();
      Button* doors = Make<Button>(world, "Portas", canvas);
      doors->interactable = false;
      // Both Portas buttons share name, path and label. Only the fixed argument, 1 or 2, shows
      // which of them was pressed.
      doors->onClick.AddBinding("Carro.AbrirFecharPortas", 1, [this](int n) { clicks.push_back("portas " + std::to_string(n)); });
      Button* doors2 = Make<Button>(world, "Portas", canvas);
      doors2->onClick.AddBinding("Carro.AbrirFecharPortas", 2, [this](int n) { clicks.push_back("portas " + std::to_string(n)); });
    });
    world.LoadScene("Menu");
    // Additive keeps the menu loaded. Its canvas comes first in the listing, as it was loaded
    // first.
    world.LoadScene("Hud", LoadSceneMode::Additive);
  }

  World world;
  std::vector<std::string> clicks;
};

TEST_F(WidgetRegistryTest, ListsTheShownWidgetsInHierarchyOrder) {
  const std::vector<WidgetInfo> widgets = WidgetRegistry::List();
  // Canvases and the panel appear in the paths but are not widgets themselves. Escondido is
  // missing because it is inactive.
  EXPECT_EQ(Names(widgets), (std::vector<std::string>{"Canvas/Painel/Jogar", "Canvas/Painel/Loja", "Canvas/Painel/Som",
                                                      "Canvas/Painel/Volume", "CanvasHud/Portas", "CanvasHud/Portas"}));
  ASSERT_EQ(widgets.size(), 6u);
  const WidgetInfo& play = widgets[0];
  EXPECT_EQ(play.objectName, "Jogar");
  EXPECT_EQ(play.kind, WidgetKind::Button);
  EXPECT_TRUE(play.interactable);
  // Checked before the indexing below, which would be undefined on an empty list.
  ASSERT_EQ(play.bindings.size(), 1u);
  EXPECT_EQ(play.bindings[0].event, "onClick");
  EXPECT_EQ(play.bindings[0].label, "GameController.EntrarCarro");
  EXPECT_EQ(play.codeListeners, 1);
  // A toggle's value reads as "on", a slider's as its number in short form.
  EXPECT_EQ(widgets[2].value, "on");
  EXPECT_EQ(widgets[3].value, "0.5");
  EXPECT_EQ(widgets[3].bindings[0].event, "onValueChanged");
  // Not interactable, yet listed: the listing goes by what is shown, while finding and pressing
  // also need the widget to be usable.
  EXPECT_FALSE(widgets[4].interactable);
  EXPECT_EQ(widgets[4].bindings[0].fixedArg, BindingArg(1));
}

TEST_F(WidgetRegistryTest, WidgetsUnderADisabledCanvasAreNotListed) {
  // This finds the menu's canvas, so only the widgets of the HUD remain.
  world.FindObjectOfType<Canvas>()->SetEnabled(false);
  EXPECT_EQ(Names(WidgetRegistry::List()), (std::vector<std::string>{"CanvasHud/Portas", "CanvasHud/Portas"}));
  EXPECT_FALSE(WidgetRegistry::PressByName("Jogar"));
}

// The first Portas is not interactable and the hidden button is inactive: neither is found.
TEST_F(WidgetRegistryTest, FindsTheFirstUsableWidgetByLabelOrName) {
  struct Case {
    const char* key;
    bool byLabel;
    std::string expected;  // "" for none
  };
  // "GameController" is only the first part of a label, and labels match as a whole. Painel exists
  // but carries no widget.
  const std::vector<Case> cases = {
      {"GameController.EntrarCarro", true, "Jogar"},
      {"Carro.AbrirFecharPortas", true, "Portas"},
      {"Som.Ligar", true, "Som"},
      {"GameController", true, ""},
      {"Volume", false, "Volume"},
      {"Portas", false, "Portas"},
      {"Escondido", false, ""},
      {"Painel", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    Widget* found = c.byLabel ? WidgetRegistry::FindByLabel(c.key) : WidgetRegistry::FindByName(c.key);
    EXPECT_EQ(found ? found->gameObject().name : "", c.expected);
    if (found) {
      // Both Portas have the same name, so the name check alone would accept the wrong one. This
      // shows that the usable second one was found.
      EXPECT_TRUE(found->IsInteractable());
    }
  }
}

TEST_F(WidgetRegistryTest, PressByLabelPressesTheUsableWidget) {
  EXPECT_TRUE(WidgetRegistry::PressByLabel("Carro.AbrirFecharPortas"));
  EXPECT_TRUE(WidgetRegistry::PressByLabel("GameController.EntrarCarro"));
  EXPECT_TRUE(WidgetRegistry::PressByName("Loja"));
  // "portas 2" proves that the press skipped the first Portas, which would have passed 1.
  EXPECT_EQ(clicks, (std::vector<std::string>{"portas 2", "jogar", "loja"}));

  LogCapture log;
  // A label nobody has is not an error for the caller: the result is false, and the log names the
  // label.
  EXPECT_FALSE(WidgetRegistry::PressByLabel("Carro.Voar"));
  EXPECT_TRUE(log.Contains("UI: no usable widget bound to \"Carro.Voar\""));
}

}  // namespace
}  // namespace engine
