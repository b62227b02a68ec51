/*
 * Checks the helpers that imitate a user: presses, drags, gestures spread over frames, and typing.
 * An event starts at a given object, climbs to the nearest one with a handler for it, and is then
 * given to the enabled handlers there in component order. Recorders write each event they get into
 * a shared log and keep its data, so the tests can check the sequence as well as positions and
 * deltas.
 */
#include "engine/ui/ui_events.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/time.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/text.hpp"
#include "ui_test_support.hpp"

namespace engine {
namespace {

using Recorder = PointerRecorder;

class UiEventsTest : public UiTest {
 protected:
  // Recorders get this list by reference, so events from several of them appear in one order.
  std::vector<std::string> log;
};

TEST_F(UiEventsTest, PressReachesEveryEnabledHandlerOnTheObjectInComponentOrder) {
  auto* button = Add<Button>("Jogar");
  GameObject& go = button->gameObject();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  go.AddComponent<Recorder>(log, "a");
  // Sits between the two others to show that a disabled handler is skipped without cutting off
  // those after it.
  go.AddComponent<Recorder>(log, "off")->SetEnabled(false);
  go.AddComponent<Recorder>(log, "b");

  EXPECT_TRUE(UiEvents::Press(go));
  EXPECT_EQ(clicks, 1);
  // Each event reaches both recorders before the next event is sent, hence "a down", "b down" and
  // not all of a's events first.
  EXPECT_EQ(log, (std::vector<std::string>{"a down", "b down", "a potential", "b potential", "a up", "b up", "a click",
                                           "b click"}));
}

TEST_F(UiEventsTest, PressIsAtTheCentreOfTheTargetOnScreen) {
  // A size other than the 800 x 600 the other positions here rest on, so that a fixed centre of
  // (400, 300) would fail.
  canvas->screenSize = {1600, 1200};
  auto* r = Add<Recorder>("r", nullptr, {100, 50}, log);
  UiEvents::Press(r->gameObject());
  // Stops the test here if nothing arrived, since front() on an empty vector is undefined.
  ASSERT_FALSE(r->received.empty());
  EXPECT_EQ(r->received.front().position, Vector2(800, 600));
  EXPECT_EQ(r->received.front().pressPosition, Vector2(800, 600));
  // A press made by the helper carries -1, while touches carry their finger's id.
  EXPECT_EQ(r->received.front().pointerId, -1);
}

TEST_F(UiEventsTest, ButtonClicksOnlyWhenInteractableActiveAndEnabled) {
  struct Case {
    const char* what;
    std::function<void(Button&)> setUp;
    // Needed only where a case changes something the cases share. The canvas is shared and must be
    // enabled again, whereas each case has its own panel and button.
    std::function<void(Button&)> undo;
    bool clicks;
  };
  const std::vector<Case> cases = {
      {"usable", [](Button&) {}, [](Button&) {}, true},
      {"not interactable", [](Button& b) { b.interactable = false; }, [](Button&) {}, false},
      {"object inactive", [](Button& b) { b.gameObject().SetActive(false); }, [](Button&) {}, false},
      {"parent inactive", [](Button& b) { b.transform().Parent()->gameObject().SetActive(false); }, [](Button&) {}, false},
      {"component disabled", [](Button& b) { b.SetEnabled(false); }, [](Button&) {}, false},
      {"canvas disabled", [this](Button&) { canvas->SetEnabled(false); }, [this](Button&) { canvas->SetEnabled(true); },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh parent for each case, so that switching it off does not carry over to the next.
    GameObject* panel = &Add<RectTransform>("Painel", nullptr, {400, 400})->gameObject();
    auto* button = Add<Button>("Jogar", panel);
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    c.setUp(*button);
    UiEvents::Press(button->gameObject());
    EXPECT_EQ(clicks, c.clicks ? 1 : 0);
    c.undo(*button);
  }
}

// The label of a button has no handler of its own: its press goes up to the button.
TEST_F(UiEventsTest, EventGoesUpToTheNearestObjectWithAHandler) {
  auto* button = Add<Button>("Jogar");
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  auto* label = Add<Text>("Texto", &button->gameObject());
  EXPECT_TRUE(UiEvents::Press(label->gameObject()));
  EXPECT_EQ(clicks, 1);

  // This child has handlers of its own, so the press stops here. The count below is its down,
  // potential drag, up and click.
  auto* icon = Add<Recorder>("icone", &button->gameObject(), {20, 20}, log);
  UiEvents::Press(icon->gameObject());
  EXPECT_EQ(clicks, 1) << "the nearest handler takes it";
  EXPECT_EQ(log.size(), 4u);

  // Made without a parent or handlers, so the climb ends with no taker: Press gives false and Send
  // gives null.
  auto* lonely = world.CreateGameObject("Solto");
  EXPECT_FALSE(UiEvents::Press(*lonely));
  EXPECT_EQ(UiEvents::Send(PointerEventKind::Click, *lonely, {}), nullptr);
}

TEST_F(UiEventsTest, DragIsNotAClick) {
  auto* r = Add<Recorder>("r", nullptr, {100, 100}, log);
  EXPECT_TRUE(UiEvents::Drag(r->gameObject(), {30, -10}));
  EXPECT_EQ(log, (std::vector<std::string>{"r down", "r potential", "r begin", "r drag", "r end", "r up"}));
  // Index 3 follows down, potential and begin. The press was at the centre (400, 300), so the drag
  // is at (400 + 30, 300 - 10).
  const PointerEventData& drag = r->received[3];
  EXPECT_EQ(drag.delta, Vector2(30, -10));
  EXPECT_EQ(drag.position, Vector2(430, 290));
  EXPECT_TRUE(drag.dragging);
}

// Frames pass between a gesture's steps: each step is its own notification, positions add up, and
// the handler sees the time move on between them.
TEST_F(UiEventsTest, AGestureSpreadsADragOverFrames) {
  auto* r = Add<Recorder>("r", nullptr, {100, 100}, log);
  std::vector<double> times;
  {
    DragGesture gesture(r->gameObject());
    EXPECT_TRUE(gesture.Reaches());
    for (int i = 0; i < 3; ++i) {
      gesture.Move({10, 0});
      // Read before the step, so the first and third readings are two steps of 0.1 apart, not
      // three.
      times.push_back(Time::UnscaledTime());
      world.Step(0.1f);
    }
    gesture.End();
    gesture.End();  // once only
  }  // and not again when it goes
  EXPECT_EQ(log, (std::vector<std::string>{"r down", "r potential", "r begin", "r drag", "r drag", "r drag", "r end",
                                           "r up"}));
  // Index 5 is the third drag. Its position holds the sum of the moves, 400 + 3 * 10, while its
  // delta holds the last move alone.
  EXPECT_EQ(r->received[5].position, Vector2(430, 300));
  EXPECT_EQ(r->received[5].delta, Vector2(10, 0));
  EXPECT_NEAR(times[2] - times[0], 0.2, 1e-6);
}

// The drag handler destroyed in the middle of a gesture: later steps reach nothing, and the finger
// still lifts from the object it landed on.
TEST_F(UiEventsTest, AGestureWhoseHandlerGoesMidwayEndsQuietly) {
  auto* r = Add<Recorder>("r", nullptr, {100, 100}, log);
  DragGesture gesture(r->gameObject());
  gesture.Move({5, 0});
  world.Destroy(&r->gameObject());
  // Makes sure that the object is gone before the next move. From here on only the log may be
  // read, as `r` points to a destroyed component.
  world.FlushDestroyed();
  gesture.Move({5, 0});
  gesture.End();
  // The handler was also the object the finger landed on, so neither end nor up has anywhere to
  // go.
  EXPECT_EQ(log, (std::vector<std::string>{"r down", "r potential", "r begin", "r drag"}));
}

// A gesture on an object with no drag handler on it or above it reaches nothing.
TEST_F(UiEventsTest, AGestureOnNothingThatDragsReachesNothing) {
  auto* go = Add<RectTransform>("solto");
  DragGesture gesture(go->gameObject());
  EXPECT_FALSE(gesture.Reaches());
  // Both calls must be harmless even when the gesture reaches nothing.
  gesture.Move({5, 0});
  gesture.End();
}

// A handler that disables the next one during the event: the next one is not called.
TEST_F(UiEventsTest, HandlerDisabledDuringTheEventIsNotCalled) {
  auto* first = Add<Recorder>("first", nullptr, {100, 100}, log);
  auto* second = first->gameObject().AddComponent<Recorder>(log, "second");
  // Runs inside the first recorder's down, after it has logged. Both recorders are on one object
  // and enabled when the event starts, so each must be checked again just before its call.
  first->onDown = [second] { second->SetEnabled(false); };
  UiEvents::Send(PointerEventKind::Down, first->gameObject(), {});
  EXPECT_EQ(log, std::vector<std::string>{"first down"});
}

TEST_F(UiEventsTest, TypeFillsAnInputFieldAndEndsTheEdit) {
  auto* field = Add<InputField>("Nome");
  field->textComponent = Add<Text>("Texto", &field->gameObject());
  std::vector<std::string> calls;
  field->onValueChanged.AddListener([&](const std::string& t) { calls.push_back("changed " + t); });
  field->onEndEdit.AddListener([&](const std::string& t) { calls.push_back("end " + t); });
  EXPECT_TRUE(UiEvents::Type(field->gameObject(), "Bia"));
  // The text goes in as one change rather than one for each letter, and the end of the edit comes
  // after it.
  EXPECT_EQ(calls, (std::vector<std::string>{"changed Bia", "end Bia"}));
  EXPECT_EQ(field->textComponent->text, "Bia");
  EXPECT_FALSE(field->IsFocused());

  // With the field not interactable, Type reports false and the earlier text stays.
  field->interactable = false;
  EXPECT_FALSE(UiEvents::Type(field->gameObject(), "Ana"));
  EXPECT_EQ(field->GetText(), "Bia");
}

}  // namespace
}  // namespace engine
