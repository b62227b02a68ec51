/*
 * Moves a two-axis slider through its setters and through simulated touches, then looks at both
 * values, the notifications and the handle's anchors. The fixture's listener logs each
 * notification as an (x, y) pair in notified. Touches are given in screen pixels, and the box's
 * 200 x 100 rect turns them into values between 0 and 1. The touch cases call Centre first, which
 * puts the handle at (400, 300) and empties the log.
 */
#include "engine/ui/box_slider.hpp"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/ui/image.hpp"
#include "engine/ui/ui_events.hpp"
#include "ui_test_support.hpp"

namespace engine {
namespace {

// A 200 x 100 box at the canvas's centre, (300, 250) to (500, 350) on screen, with a 20 x 20 handle.
class BoxSliderTest : public UiTest {
 protected:
  BoxSliderTest() {
    box = Add<BoxSlider>("Caixa", nullptr, {200, 100});
    handle = Add<RectTransform>("Alca", &box->gameObject(), {20, 20});
    handle->gameObject().AddComponent<Image>();
    box->SetHandleRect(handle);
    box->onValueChanged.AddListener([this](float x, float y) { notified.emplace_back(x, y); });
  }
  // The silent setters add nothing to the log; clearing it drops what an earlier pass of a loop or
  // a setter call left there.
  void Centre() {
    box->SetValueWithoutNotify(0.5f);
    box->SetValueYWithoutNotify(0.5f);
    notified.clear();
  }

  BoxSlider* box;
  RectTransform* handle;
  std::vector<std::pair<float, float>> notified;
};

TEST_F(BoxSliderTest, WholeNumbersRoundHalfToEvenOnBothAxes) {
  box->SetMaxValue(10);
  box->SetWholeNumbers(true);
  struct Case {
    float set, value;
  };
  // Ties go to the even neighbour, so 2.5 gives 2 where rounding away from zero would give 3. -0.5
  // ends at 0 whether it is rounded or clamped first, and 12 is held to the maximum.
  const std::vector<Case> cases = {{2.5f, 2}, {3.5f, 4}, {0.5f, 0}, {7.5f, 8}, {3.4f, 3}, {9.6f, 10}, {-0.5f, 0}, {12, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "set " << c.set);
    box->SetValue(c.set);
    box->SetValueY(c.set);
    EXPECT_EQ(box->Value(), c.value);
    EXPECT_EQ(box->ValueY(), c.value);
  }
}

TEST_F(BoxSliderTest, NotifiesWithBothValuesOnlyWhenOneChanges) {
  box->SetValue(0.25f);
  box->SetValue(0.25f);
  box->SetValueY(0.75f);
  box->SetValueWithoutNotify(0.1f);
  box->SetNormalizedValueYWithoutNotify(0.2f);
  box->SetValueY(0.2f);
  // The first pair carries y = 1 because y starts there and nothing has set it yet. The last
  // SetValueY adds no pair, since the silent call before it already left y at 0.2.
  EXPECT_EQ(notified, (std::vector<std::pair<float, float>>{{0.25f, 1}, {0.25f, 0.75f}}));
  EXPECT_EQ(box->Value(), 0.1f);
  EXPECT_EQ(box->ValueY(), 0.2f);
}

TEST_F(BoxSliderTest, TheHandlesAnchorsFollowTheNormalizedValues) {
  // One minimum serves both axes. The range is now -1 to 1, so 0 normalizes to (0 + 1) / 2 = 0.5
  // and -0.5 to (-0.5 + 1) / 2 = 0.25.
  box->SetMinValue(-1);
  box->SetValue(0);
  box->SetValueY(-0.5f);
  EXPECT_EQ(handle->anchorMin, (Vector2{0.5f, 0.25f}));
  EXPECT_EQ(handle->anchorMax, (Vector2{0.5f, 0.25f}));
  EXPECT_TRUE(box->DrivesHandleAnchors());
  box->gameObject().SetActive(false);
  EXPECT_FALSE(box->DrivesHandleAnchors());
}

TEST_F(BoxSliderTest, APressOffTheHandleJumpsThereXFirst) {
  Centre();
  // (350 - 300) / 200 and (275 - 250) / 100 both give 0.25. Each axis notifies separately, so the
  // first pair still holds the old y of 0.5.
  ASSERT_TRUE(UiEvents::TouchAt(box->gameObject(), {350, 275}, {}));
  EXPECT_FLOAT_EQ(box->Value(), 0.25f);
  EXPECT_FLOAT_EQ(box->ValueY(), 0.25f);
  EXPECT_EQ(notified, (std::vector<std::pair<float, float>>{{0.25f, 0.5f}, {0.25f, 0.25f}}));
}

// Grabbing the handle away from its centre and dragging moves it by the finger's travel only; a y
// offset taken with the wrong sign would make the value jump by twice the offset at the first move.
TEST_F(BoxSliderTest, APressOnTheHandleOffItsCentreDoesNotJumpThenOrWhenDragged) {
  struct Case {
    Vector2 grab;  // from the handle's centre, pixels
    Vector2 drag;
  };
  // Every grab stays within 10 pixels of the centre, inside the handle. For the first case x ends
  // at 0.5 + 20 / 200 = 0.6 and y at 0.5 - 10 / 100 = 0.4; the last has no drag, so the press
  // alone must change nothing.
  const std::vector<Case> cases = {{{5, 7}, {20, -10}}, {{-8, -6}, {-30, 15}}, {{0, 0}, {10, 10}}, {{9, -9}, {0, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "grab " << c.grab << " drag " << c.drag);
    Centre();
    ASSERT_TRUE(UiEvents::TouchAt(box->gameObject(), Vector2{400, 300} + c.grab, c.drag));
    EXPECT_NEAR(box->Value(), 0.5f + c.drag.x / 200, 1e-5);
    EXPECT_NEAR(box->ValueY(), 0.5f + c.drag.y / 100, 1e-5);
  }
}

TEST_F(BoxSliderTest, ADragClampsToTheBox) {
  Centre();
  // The finger ends at (950, -170), which unclamped would be x = 3.25 and y = -4.2.
  ASSERT_TRUE(UiEvents::TouchAt(box->gameObject(), {450, 330}, {500, -500}));
  EXPECT_EQ(box->Value(), 1.0f);
  EXPECT_EQ(box->ValueY(), 0.0f);
}

TEST_F(BoxSliderTest, ANonInteractableBoxIgnoresTheFinger) {
  Centre();
  box->interactable = false;
  UiEvents::TouchAt(box->gameObject(), {320, 260}, {40, 40});
  EXPECT_EQ(box->Value(), 0.5f);
  EXPECT_TRUE(notified.empty());
}

TEST_F(BoxSliderTest, ATouchOutsideTheBoxOrUnderSomethingElseMisses) {
  Centre();
  EXPECT_FALSE(UiEvents::TouchAt(box->gameObject(), {100, 100}, {}));
  // It covers (350, 250) to (450, 350), so (360, 280) lies on both it and the box. Once it stops
  // taking raycasts the same touch reaches the box and gives (360 - 300) / 200 = 0.3.
  Image* over = Add<Image>("Por cima", nullptr, {100, 100});  // later sibling: drawn over the box
  EXPECT_FALSE(UiEvents::TouchAt(box->gameObject(), {360, 280}, {}));
  over->raycastTarget = false;
  EXPECT_TRUE(UiEvents::TouchAt(box->gameObject(), {360, 280}, {}));
  EXPECT_FLOAT_EQ(box->Value(), 0.3f);
}

}  // namespace
}  // namespace engine
