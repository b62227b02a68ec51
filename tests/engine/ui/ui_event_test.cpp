/*
 * Checks the event type that widgets use for their callbacks, on its own, without a world. An
 * event holds two kinds of callback: bindings, which carry a label and may carry a fixed argument,
 * and code listeners, which are removed by id. The tests cover the calling order, the listing of
 * bindings, and callbacks that change or destroy the event while it is being invoked.
 */
#include "engine/ui/ui_event.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

TEST(UiEventTest, BindingsRunBeforeCodeListenersEachInTheOrderAdded) {
  UiEvent<> onClick;
  std::vector<std::string> calls;
  onClick.AddListener([&] { calls.push_back("code 1"); });
  onClick.AddBinding("GameController.EntrarCarro", [&] { calls.push_back("binding 1"); });
  onClick.AddListener([&] { calls.push_back("code 2"); });
  onClick.AddBinding("Carro.Buzinar", [&] { calls.push_back("binding 2"); });
  onClick.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"binding 1", "binding 2", "code 1", "code 2"}));
  // Bindings are not counted here.
  EXPECT_EQ(onClick.CodeListenerCount(), 2);
}

TEST(UiEventTest, FixedArgumentIsPassedInsteadOfTheEventsOwnAndListed) {
  UiEvent<float> onValueChanged;
  std::vector<std::string> calls;
  onValueChanged.AddBinding("Carro.AbrirFecharPortas", 1, [&](int n) { calls.push_back("portas " + std::to_string(n)); });
  // The fixed text has to arrive as a string. In an overload choice a literal converts to bool
  // more readily than to std::string, which would lose the text.
  onValueChanged.AddBinding("Som.Tocar", "buzina", [&](const std::string& s) { calls.push_back("som " + s); });
  onValueChanged.AddBinding("Luzes.Ligar", true, [&](bool on) { calls.push_back(on ? "luz on" : "luz off"); });
  onValueChanged.AddBinding("Volume.Mudar", [&](float v) { calls.push_back("volume " + FloatText(v)); });
  // Only the last binding has no fixed argument, so it alone receives 0.25.
  onValueChanged.Invoke(0.25f);
  EXPECT_EQ(calls, (std::vector<std::string>{"portas 1", "som buzina", "luz on", "volume 0.25"}));

  const std::vector<BindingInfo> bindings = onValueChanged.Bindings();
  ASSERT_EQ(bindings.size(), 4u);
  EXPECT_EQ(bindings[0].label, "Carro.AbrirFecharPortas");
  EXPECT_EQ(bindings[0].fixedArg, BindingArg(1));
  EXPECT_EQ(bindings[1].fixedArg, BindingArg(std::string("buzina")));
  // A binding without a fixed argument lists an empty one.
  EXPECT_EQ(bindings[3].fixedArg, BindingArg());
  EXPECT_TRUE(onValueChanged.HasBinding("Som.Tocar"));
  // Labels match as a whole, so the part before the dot finds nothing.
  EXPECT_FALSE(onValueChanged.HasBinding("Som"));
}

TEST(UiEventTest, BindingArgText) {
  struct Case {
    BindingArg arg;
    std::string text;
  };
  // Floats use short text: 0.1 without the digits of its binary error, 3 without a point. Strings
  // are quoted, which keeps the text "true" apart from the bool.
  const std::vector<Case> cases = {
      {BindingArg(), ""},           {BindingArg(1), "1"},          {BindingArg(-12), "-12"},
      {BindingArg(0.1f), "0.1"},    {BindingArg(3.0f), "3"},       {BindingArg(-2.5f), "-2.5"},
      {BindingArg(true), "true"},   {BindingArg(false), "false"},  {BindingArg(std::string("Jogar")), "\"Jogar\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(BindingArgText(c.arg), c.text);
  }
}

// The head-on re-entrancy case: during one invoke, a listener removes itself and adds another.
TEST(UiEventTest, ListenerRemovingItselfAndAddingAnotherDuringInvoke) {
  UiEvent<int> event;
  std::vector<std::string> calls;
  // Declared first and captured by reference, because the id is known only once AddListener has
  // returned.
  ListenerId first = 0;
  first = event.AddListener([&](int n) {
    calls.push_back("first " + std::to_string(n));
    // The running listener still uses its captures on the next line, so its function object must
    // outlive its removal until the call returns.
    event.RemoveListener(first);
    event.AddListener([&](int m) { calls.push_back("added " + std::to_string(m)); });
  });
  event.AddListener([&](int n) { calls.push_back("second " + std::to_string(n)); });

  event.Invoke(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "second 1"})) << "an addition runs from the next invoke";
  calls.clear();
  event.Invoke(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"second 2", "added 2"}));
  // The second listener and the added one. The first ran once and is gone.
  EXPECT_EQ(event.ListenerCount(), 2);
}

TEST(UiEventTest, ListenerRemovedDuringInvokeBeforeItIsReachedIsNotCalled) {
  UiEvent<> event;
  std::vector<std::string> calls;
  ListenerId later = 0;
  event.AddListener([&] {
    calls.push_back("first");
    // Reads the id at call time, after it was set below. The listener that follows the removed one
    // must still run, so the removal may not shift the walk past it.
    event.RemoveListener(later);
  });
  later = event.AddListener([&] { calls.push_back("later"); });
  event.AddListener([&] { calls.push_back("last"); });
  event.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "last"}));
}

TEST(UiEventTest, RemoveAllListenersKeepsTheScenesBindings) {
  UiEvent<> event;
  int bound = 0, code = 0;
  event.AddBinding("Menu.Abrir", [&] { ++bound; });
  event.AddListener([&] { ++code; });
  // Takes away the code listener only: the binding still runs and is still listed.
  event.RemoveAllListeners();
  event.RemoveListener(12345);  // unknown: ignored
  event.Invoke();
  EXPECT_EQ(bound, 1);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(event.Bindings().size(), 1u);
}

TEST(UiEventTest, EventDestroyedByItsOwnListenerCallsNoMoreListeners) {
  auto event = std::make_unique<UiEvent<>>();
  std::vector<std::string> calls;
  event->AddListener([&] {
    calls.push_back("destroys");
    // Invoke is still on the stack here. Once this listener returns, it has to stop without
    // reading any member of the destroyed event.
    event.reset();
  });
  event->AddListener([&] { calls.push_back("after"); });
  event->Invoke();
  EXPECT_EQ(calls, std::vector<std::string>{"destroys"});
}

}  // namespace
}  // namespace engine
