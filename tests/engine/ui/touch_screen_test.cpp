/*
 * Checks how touches on the screen become pointer events on what lies under them. Fingers go down,
 * move and lift by id, and recorders on two pads write what they receive into one shared log, with
 * the finger's id and its horizontal movement. The tests also follow the touches that Input
 * reports, which exist even when a finger presses nothing.
 */
#include "engine/ui/touch_screen.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/pointer_events.hpp"
#include "engine/ui/screen_cover.hpp"
#include "ui_test_support.hpp"

namespace engine {
namespace {

// Two pads side by side on an 800 x 600 screen: "Esquerda" round (200, 300), "Direita" round (600, 300).
class TouchScreenTest : public UiTest {
 protected:
  TouchScreenTest() {
    for (const char* name : {"Esquerda", "Direita"}) {
      Image* pad = Add<Image>(name, nullptr, {200, 200});
      // Positions count from the screen's centre (400, 300), so the pads span x 100 to 300 and 500
      // to 700, both with y 200 to 400.
      pad->gameObject().GetComponent<RectTransform>()->anchoredPosition = {name[0] == 'E' ? -200.0f : 200.0f, 0};
      pad->gameObject().AddComponent<PointerRecorder>(log)->fingers = true;
    }
    world.Step(0);
  }
  // The recorders hold a reference to this list, so all pads write into one sequence.
  std::vector<std::string> log;
  TouchScreen& screen = TouchScreen::Current();
};

TEST_F(TouchScreenTest, EachFingerKeepsWhatItPressedWhileAnotherComesAndGoes) {
  ASSERT_NE(screen.Down(0, {200, 300}), nullptr);
  world.Step(1.0f / 60);
  screen.Down(1, {600, 300});
  screen.Move(1, {620, 300});
  // Finger 0 slides over the other pad: what it pressed keeps it.
  screen.Move(0, {560, 300});
  screen.Up(1);
  world.Step(1.0f / 60);  // finger 1 reads Ended in this frame, and is gone from the next
  world.Step(1.0f / 60);
  // Finger 1 has left the list, so index 0 must be finger 0. An index is not a finger id.
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  screen.Move(0, {210, 300});
  screen.Up(0);
  // The numbers after the ids are steps from the finger's last position: 620 - 600 = 20, 560 - 200
  // = 360, 210 - 560 = -350. The first move sends begin and drag with the same step. Neither pad
  // gets a click, since both fingers dragged.
  EXPECT_EQ(log, (std::vector<std::string>{
                     "Esquerda down 0", "Esquerda potential 0",
                     "Direita down 1", "Direita potential 1", "Direita begin 1 20", "Direita drag 1 20",
                     "Esquerda begin 0 360", "Esquerda drag 0 360",
                     "Direita end 1", "Direita up 1",
                     "Esquerda drag 0 -350", "Esquerda end 0", "Esquerda up 0"}));
}

TEST_F(TouchScreenTest, ALiftWithoutADragOverWhatItPressedIsAClick) {
  screen.Down(4, {200, 300});
  screen.Up(4);
  // A lifted finger's id can be used again, here over the other pad.
  screen.Down(4, {600, 300});
  // Finger 9 never went down: both calls report false and log nothing.
  EXPECT_FALSE(screen.Move(9, {0, 0}));
  EXPECT_FALSE(screen.Up(9));
  EXPECT_EQ(log, (std::vector<std::string>{"Esquerda down 4", "Esquerda potential 4", "Esquerda up 4", "Esquerda click 4",
                                           "Direita down 4", "Direita potential 4"}));
}

TEST_F(TouchScreenTest, AButtonThatAnswersOnlyTheClickIsPressedAndClicked) {
  Button* button = Add<Button>("Botao", nullptr, {100, 100});
  button->gameObject().AddComponent<Image>();
  button->gameObject().GetComponent<RectTransform>()->anchoredPosition = {0, 250};  // round (400, 550)
  int clicks = 0;
  button->onClick.AddListener([&clicks] { ++clicks; });
  EXPECT_EQ(screen.Down(0, {400, 550}), &button->gameObject());
  screen.Up(0);
  EXPECT_EQ(clicks, 1);
  // Slid off before the lift: no click.
  screen.Down(0, {400, 550});
  // This point lies in the gap between the pads, 250 below the button's centre, so the lift is
  // over nothing.
  screen.Move(0, {400, 300});
  screen.Up(0);
  EXPECT_EQ(clicks, 1);
}

TEST_F(TouchScreenTest, UnderAScreenCoverTheFingerTouchesButPressesNothing) {
  ScreenCover::Current().Raise("an interstitial");
  EXPECT_EQ(screen.Down(2, {200, 300}), nullptr);
  EXPECT_TRUE(screen.IsDown(2));
  world.Step(1.0f / 60);
  EXPECT_EQ(Input::TouchCount(), 1);
  // The pad is uncovered before the lift, yet gets no up or click, because this finger pressed
  // nothing when it landed.
  ScreenCover::Current().Lower();
  screen.Up(2);
  EXPECT_TRUE(log.empty());
  // On nothing at all: the same.
  EXPECT_EQ(screen.Down(3, {400, 50}), nullptr);
  EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace engine
