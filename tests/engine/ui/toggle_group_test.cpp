/*
 * Checks that a toggle group keeps at most one toggle on, and in what order the toggles hear of
 * changes. Three toggles join one group, and each notification is logged together with the state
 * of all three at that moment. This lets a test tell whether the states were settled before the
 * first listener ran.
 */
#include "engine/ui/toggle_group.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/toggle.hpp"
#include "engine/ui/ui_events.hpp"
#include "ui_test_support.hpp"

namespace engine {
namespace {

class ToggleGroupTest : public UiTest {
 protected:
  ToggleGroupTest() {
    group = Add<ToggleGroup>("Cores");
    // The order here is the order of joining, of the digits in States() and of the indexes in
    // `toggles`.
    for (const char* name : {"Vermelho", "Azul", "Preto"}) {
      Toggle* t = Add<Toggle>(name, &group->gameObject());
      t->SetGroup(group);
      // Records each notification with the state of every toggle at that moment.
      t->onValueChanged.AddListener([this, name](bool on) { calls.push_back(std::string(name) + (on ? " on" : " off") + " " + States()); });
      toggles.push_back(t);
    }
  }
  // One digit for each toggle in joining order: "001" means that only Preto is on.
  std::string States() const {
    std::string s;
    for (const Toggle* t : toggles) s += t->IsOn() ? '1' : '0';
    return s;
  }

  ToggleGroup* group;
  std::vector<Toggle*> toggles;
  std::vector<std::string> calls;
};

TEST_F(ToggleGroupTest, TurningOneOnTurnsTheOthersOffFirstThenNotifiesIt) {
  toggles[0]->SetIsOn(true);
  // Leaves out the notification from the setup line above.
  calls.clear();
  toggles[2]->SetIsOn(true);
  // The new one already reads on while the old one hears that it is off.
  EXPECT_EQ(calls, (std::vector<std::string>{"Vermelho off 001", "Preto on 001"}));
  EXPECT_EQ(group->ActiveToggles(), std::vector<Toggle*>{toggles[2]});
}

TEST_F(ToggleGroupTest, TheOnlyToggleOnCannotBeTurnedOffUnlessTheGroupAllowsIt) {
  toggles[1]->SetIsOn(true);
  calls.clear();
  // Tried both ways, from code here and by a press below. Both must leave the toggle on.
  toggles[1]->SetIsOn(false);
  UiEvents::Press(toggles[1]->gameObject());
  EXPECT_TRUE(toggles[1]->IsOn());
  EXPECT_TRUE(calls.empty()) << "a refused change is not a change";

  group->allowSwitchOff = true;
  UiEvents::Press(toggles[1]->gameObject());
  EXPECT_EQ(calls, std::vector<std::string>{"Azul off 000"});
  EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(ToggleGroupTest, SetWithoutNotifyKeepsTheGroupRuleSilently) {
  toggles[0]->SetIsOn(true);
  calls.clear();
  // Vermelho goes off as well, and its listener must stay as silent as Azul's.
  toggles[1]->SetIsOnWithoutNotify(true);
  EXPECT_EQ(States(), "010");
  EXPECT_TRUE(calls.empty());
}

TEST_F(ToggleGroupTest, PressFlipsAnInteractableToggleOnly) {
  UiEvents::Press(toggles[0]->gameObject());
  toggles[1]->interactable = false;
  // Would give "010" and two more notifications if the press got through.
  UiEvents::Press(toggles[1]->gameObject());
  EXPECT_EQ(States(), "100");
  EXPECT_EQ(calls, std::vector<std::string>{"Vermelho on 100"});
}

TEST_F(ToggleGroupTest, InactiveToggleLeavesTheGroup) {
  toggles[0]->SetIsOn(true);
  toggles[0]->gameObject().SetActive(false);
  EXPECT_EQ(group->ToggleCount(), 2);
  // Vermelho has left the group and stays on, so two toggles are now on at once.
  toggles[1]->SetIsOn(true);
  EXPECT_TRUE(toggles[0]->IsOn()) << "no longer in the group";
  // Back in the group while on: it wins, the others go off.
  calls.clear();
  toggles[0]->gameObject().SetActive(true);
  EXPECT_EQ(States(), "100");
  // Vermelho was on all along, so only Azul has a change to report.
  EXPECT_EQ(calls, std::vector<std::string>{"Azul off 100"});
}

TEST_F(ToggleGroupTest, AtStartAGroupWithNoToggleOnTurnsTheFirstOn) {
  // The rule is applied when the world first steps, not when the toggles join. The other tests
  // never step the world, so they begin with all three off.
  world.Step(1.0f / 60);
  EXPECT_EQ(States(), "100");
  EXPECT_EQ(calls, std::vector<std::string>{"Vermelho on 100"});
}

// While the group is disabled its rule does not hold; enabled again, it puts things right.
TEST_F(ToggleGroupTest, EnabledAgainWithSeveralOnKeepsTheFirstThatJoined) {
  group->SetEnabled(false);
  // Preto is turned on before Azul on purpose. Azul joined earlier and is the one kept, so the
  // order of joining decides, not the order of turning on.
  toggles[2]->SetIsOn(true);
  toggles[1]->SetIsOn(true);
  EXPECT_EQ(States(), "011");
  calls.clear();
  group->SetEnabled(true);
  EXPECT_EQ(States(), "010");
  EXPECT_EQ(calls, std::vector<std::string>{"Preto off 010"});
}

}  // namespace
}  // namespace engine
