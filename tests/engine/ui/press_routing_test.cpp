// Where a finger lands: the topmost raycast target under it takes the press, as on a touch
// screen, and nothing but a release gets through a full-screen cover.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/screen_cover.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_events.hpp"
#include "ui_test_support.hpp"

namespace engine {
namespace {

// A button with its image in the middle of the screen, counting its clicks.
class PressRoutingTest : public UiTest {
 protected:
  PressRoutingTest() {
    button = Add<Button>("Alvo");
    button->gameObject().AddComponent<Image>();
    button->onClick.AddListener([this] { ++clicks; });
  }

  // An image the size of the screen under `parent` (the canvas by default).
  Image* Panel(const std::string& name, GameObject* parent = nullptr) { return Add<Image>(name, parent, {800, 600}); }

  Button* button = nullptr;
  int clicks = 0;
};

// One screen per case: a world with the button's canvas, and what a case puts around it.
struct Screen {
  World world;
  GameObject* canvas = nullptr;
  Button* button = nullptr;
  int clicks = 0;

  GameObject* Canvas(const std::string& name, int order) {
    GameObject* go = world.CreateGameObject(name);
    go->AddComponent<engine::Canvas>()->sortingOrder = order;
    go->AddComponent<RectTransform>();
    return go;
  }
  template <class T>
  T* Add(const std::string& name, GameObject* parent, Vector2 size) {
    GameObject* go = world.CreateGameObject(name, &parent->transform());
    go->AddComponent<RectTransform>()->sizeDelta = size;
    return go->AddComponent<T>();
  }
  Image* Panel(const std::string& name, GameObject* parent = nullptr) { return Add<Image>(name, parent ? parent : canvas, {800, 600}); }
  void Build() {
    canvas = Canvas("Canvas", 0);
    button = Add<Button>("Alvo", canvas, {100, 100});
    button->gameObject().AddComponent<Image>();
    button->onClick.AddListener([this] { ++clicks; });
  }
};

struct Cover {
  const char* what;
  std::function<void(Screen&)> before;  // before the button's canvas is made
  std::function<void(Screen&)> after;
  const char* landsOn;                  // the object that takes the press
};

TEST(PressRouting, TheTopmostRaycastTargetUnderTheFingerTakesThePress) {
  const auto none = [](Screen&) {};
  const std::vector<Cover> cases = {
      {"nothing over it", none, none, "Alvo"},
      {"a panel with an image after it", none, [](Screen& s) { s.Panel("Capa"); }, "Capa"},
      {"a panel with an image before it among its siblings", none,
       [](Screen& s) { s.Panel("Capa")->transform().SetSiblingIndex(0); }, "Alvo"},
      {"a panel without a graphic", none, [](Screen& s) { s.Add<RectTransform>("Capa", s.canvas, {800, 600}); },
       "Alvo"},
      {"an image that lets presses through", none, [](Screen& s) { s.Panel("Capa")->raycastTarget = false; }, "Alvo"},
      {"a disabled image", none, [](Screen& s) { s.Panel("Capa")->SetEnabled(false); }, "Alvo"},
      {"an inactive panel", none, [](Screen& s) { s.Panel("Capa")->gameObject().SetActive(false); }, "Alvo"},
      {"an image beside it, clear of its centre", none,
       [](Screen& s) { s.Add<Image>("Capa", s.canvas, {100, 100})->gameObject().GetComponent<RectTransform>()->anchoredPosition = {120, 0}; },
       "Alvo"},
      {"its own caption", none, [](Screen& s) { s.Add<Text>("Legenda", &s.button->gameObject(), {100, 100}); }, "Legenda"},
      {"a panel on an earlier canvas of higher order", [](Screen& s) { s.Panel("Capa", s.Canvas("Topo", 5)); }, none,
       "Capa"},
      {"a panel on an earlier canvas of the same order", [](Screen& s) { s.Panel("Capa", s.Canvas("Antes", 0)); }, none,
       "Alvo"},
      {"a panel on a later canvas of lower order", none, [](Screen& s) { s.Panel("Capa", s.Canvas("Fundo", -1)); },
       "Alvo"},
      {"a panel on a later canvas of the same order", none, [](Screen& s) { s.Panel("Capa", s.Canvas("Depois", 0)); },
       "Capa"},
      {"a panel on a disabled canvas of higher order", none,
       [](Screen& s) {
         GameObject* off = s.Canvas("Desligado", 9);
         s.Panel("Capa", off);
         off->GetComponent<engine::Canvas>()->SetEnabled(false);
       },
       "Alvo"},
  };
  for (const Cover& c : cases) {
    SCOPED_TRACE(c.what);
    Screen s;
    c.before(s);
    s.Build();
    c.after(s);
    const PressLanding landing = UiEvents::Landing(s.button->gameObject());
    ASSERT_NE(landing.object, nullptr);
    EXPECT_EQ(landing.object->name, c.landsOn);
    const bool reaches = landing.object->name != std::string("Capa");
    EXPECT_EQ(landing.reachesTarget, reaches);
    EXPECT_EQ(landing.screenCover, "");
    EXPECT_EQ(UiEvents::Press(s.button->gameObject()), reaches);
    EXPECT_EQ(s.clicks, reaches ? 1 : 0);
  }
}

// What covers a widget gets the press: a button laid over another is the one that clicks.
TEST_F(PressRoutingTest, WhatCoversAWidgetGetsItsPress) {
  Button* over = Add<Button>("Popup", nullptr, {300, 300});
  over->gameObject().AddComponent<Image>();
  int overClicks = 0;
  over->onClick.AddListener([&] { ++overClicks; });
  EXPECT_FALSE(UiEvents::Press(button->gameObject()));
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(overClicks, 1);
  EXPECT_EQ(UiEvents::RaycastAt({400, 300}), &over->gameObject());
  EXPECT_EQ(UiEvents::RaycastAt({10, 10}), nullptr) << "nothing there";

  over->gameObject().SetActive(false);
  EXPECT_TRUE(UiEvents::Press(button->gameObject()));
  EXPECT_EQ(clicks, 1);
}

// Dragging and typing land the same way: a covered slider does not move, a covered field is not typed in.
TEST_F(PressRoutingTest, DragsAndTypingAreCoveredToo) {
  Slider* slider = Add<Slider>("Barra", nullptr, {400, 40});
  slider->gameObject().AddComponent<Image>();
  InputField* field = Add<InputField>("Nome", nullptr, {200, 40});
  field->gameObject().AddComponent<Image>();
  field->transform().SetSiblingIndex(0);
  slider->transform().SetSiblingIndex(1);
  Panel("Capa");
  EXPECT_FALSE(UiEvents::Drag(slider->gameObject(), {200, 0}));
  EXPECT_FLOAT_EQ(slider->Value(), 0.0f);
  EXPECT_FALSE(UiEvents::Type(field->gameObject(), "Ana"));
  EXPECT_EQ(field->GetText(), "");
}

// A full-screen ad: no press, hold, drag or typing reaches the game; a release still does, so
// nothing stays held under it; once it goes everything works again.
class Held final : public Component, public PointerDownHandler, public PointerUpHandler {
 public:
  bool down = false;
  void OnPointerDown(const PointerEventData&) override { down = true; }
  void OnPointerUp(const PointerEventData&) override { down = false; }
};

TEST_F(PressRoutingTest, UnderAScreenCoverOnlyAReleaseGetsThrough) {
  Held* pedal = Add<Held>("Pedal", nullptr, {100, 100});
  pedal->gameObject().AddComponent<Image>();
  pedal->gameObject().GetComponent<RectTransform>()->anchoredPosition = {200, 0};
  ASSERT_EQ(UiEvents::Hold(pedal->gameObject()), &pedal->gameObject());
  ASSERT_TRUE(pedal->down);

  ScreenCover::Current().Raise("a rewarded video");
  const PressLanding landing = UiEvents::Landing(button->gameObject());
  EXPECT_EQ(landing.object, nullptr);
  EXPECT_EQ(landing.screenCover, "a rewarded video");
  EXPECT_FALSE(UiEvents::Press(button->gameObject()));
  EXPECT_EQ(UiEvents::Send(PointerEventKind::Click, button->gameObject(), {}), nullptr);
  EXPECT_EQ(clicks, 0);
  EXPECT_NE(UiEvents::Send(PointerEventKind::Up, pedal->gameObject(), {}), nullptr);
  EXPECT_FALSE(pedal->down) << "the finger let go under the ad";
  EXPECT_EQ(UiEvents::Hold(pedal->gameObject()), nullptr);
  EXPECT_FALSE(pedal->down);

  ScreenCover::Current().Lower();
  EXPECT_TRUE(UiEvents::Press(button->gameObject()));
  EXPECT_EQ(clicks, 1);
}

// A widget with no place on screen (no RectTransform) cannot be covered.
TEST_F(PressRoutingTest, AWidgetWithoutARectIsNeverCovered) {
  Panel("Capa");
  GameObject* bare = world.CreateGameObject("Solto", &canvasObject->transform());
  int bareClicks = 0;
  bare->AddComponent<Button>()->onClick.AddListener([&] { ++bareClicks; });
  EXPECT_TRUE(UiEvents::Press(*bare));
  EXPECT_EQ(bareClicks, 1);
}

}  // namespace
}  // namespace engine
