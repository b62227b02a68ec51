/*
 * Checks how a slider turns set values and drags into a stored value and notifications. The
 * fixture's listener appends each notified value to `notified`, so a test can compare the stored
 * value as well as the exact notifications and their order. Tests that prepare the slider with
 * setters either clear that list or expect the preparation to notify nothing.
 */
#include "engine/ui/slider.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/log/log.hpp"
#include "engine/ui/ui_events.hpp"
#include "ui_test_support.hpp"

namespace engine {
namespace {

class SliderTest : public UiTest {
 protected:
  SliderTest() {
    // The width of 200 is the length that the drag tests divide by.
    slider = Add<Slider>("Volume", nullptr, {200, 20});
    slider->onValueChanged.AddListener([this](float v) { notified.push_back(v); });
  }
  Slider* slider;
  std::vector<float> notified;
};

TEST_F(SliderTest, SettingTheValueNotifiesOnlyWhenItChanges) {
  slider->SetValue(0.5f);
  slider->SetValue(0.5f);
  slider->SetValue(2.0f);  // clamped to 1
  slider->SetValue(1.0f);
  slider->SetValueWithoutNotify(0.25f);
  // Equal to the value stored silently just before, so nothing is added. Had the silent call
  // skipped storing, this one would notify.
  slider->SetValue(0.25f);
  EXPECT_EQ(notified, (std::vector<float>{0.5f, 1.0f}));
  EXPECT_EQ(slider->Value(), 0.25f);
}

TEST_F(SliderTest, ValueIsClampedAndRoundedToWholeNumbers) {
  struct Case {
    float min, max;
    bool whole;
    float set;
    float value;
  };
  const std::vector<Case> cases = {
      {0, 1, false, -0.5f, 0},  {0, 1, false, 0.3f, 0.3f},  {0, 1, false, 7, 1},
      {0, 10, true, 3.4f, 3},   {0, 10, true, 3.6f, 4},     {0, 10, true, 2.5f, 2},  // half to even
      {0, 10, true, 3.5f, 4},   {0, 10, true, 12.7f, 10},   {-5, 5, true, -4.5f, -4},
      {2, 2, false, 9, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "[" << c.min << ", " << c.max << "] whole " << c.whole << " set " << c.set);
    // One slider goes through all the cases, so each starts from the range the last one left. In
    // this order of cases the new minimum never passes the old maximum: going from [-5, 5] to [2,
    // 2], it is 2 against 5.
    slider->SetMinValue(c.min);
    slider->SetMaxValue(c.max);
    slider->SetWholeNumbers(c.whole);
    slider->SetValue(c.set);
    EXPECT_EQ(slider->Value(), c.value);
  }
}

TEST_F(SliderTest, NarrowingTheRangeMovesTheValueAndNotifies) {
  slider->SetMaxValue(10);
  slider->SetValue(8);
  // Drops the notification for 8, so that only the narrowing is judged.
  notified.clear();
  slider->SetMaxValue(5);
  EXPECT_EQ(slider->Value(), 5.0f);
  slider->SetWholeNumbers(true);  // 5 is whole already: no change
  EXPECT_EQ(notified, std::vector<float>{5.0f});
}

TEST_F(SliderTest, NormalizedValue) {
  slider->SetMinValue(10);
  slider->SetMaxValue(20);
  // 10 + 0.25 * (20 - 10) = 12.5.
  slider->SetNormalizedValue(0.25f);
  EXPECT_EQ(slider->Value(), 12.5f);
  EXPECT_EQ(slider->NormalizedValue(), 0.25f);
  // Maximum minus minimum is now 0, so a plain division would give NaN.
  slider->SetMaxValue(10);
  EXPECT_EQ(slider->NormalizedValue(), 0.0f) << "an empty range";
}

TEST_F(SliderTest, NaNIsRefused) {
  LogCapture log;
  slider->SetValue(0.4f);
  // Clamping by comparison would not catch this, as every ordered comparison with NaN is false.
  slider->SetValue(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(slider->Value(), 0.4f);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

// The slider is 200 pixels long: a drag of 50 pixels is a quarter of the range.
TEST_F(SliderTest, DragMovesTheValueByTheDraggedShareOfItsLength) {
  slider->SetMaxValue(100);
  slider->SetValue(10);
  // 50 / 200 * 100 = 25, added to 10.
  EXPECT_TRUE(UiEvents::Drag(slider->gameObject(), {50, 0}));
  EXPECT_FLOAT_EQ(slider->Value(), 35.0f);
  UiEvents::Drag(slider->gameObject(), {-400, 0});
  EXPECT_EQ(slider->Value(), 0.0f);

  slider->direction = UiDirection::RightToLeft;
  // The direction flips the sign: -20 pixels give +20 / 200 * 100 = 10.
  UiEvents::Drag(slider->gameObject(), {-20, 0});
  const float dragged = slider->Value();
  EXPECT_FLOAT_EQ(dragged, 10.0f);
  UiEvents::Press(slider->gameObject());
  EXPECT_EQ(slider->Value(), dragged) << "a press alone does not move it";
}

// With whole numbers, small steps of one drag add up instead of each rounding back.
TEST_F(SliderTest, SmallDragStepsAddUpWithWholeNumbers) {
  slider->SetMaxValue(10);
  slider->SetWholeNumbers(true);
  GameObject& go = slider->gameObject();
  PointerEventData data;
  UiEvents::SendTo(PointerEventKind::BeginDrag, go, data);
  data.delta = {8, 0};  // 0.4 of a step each
  // The steps share one begin and end, unlike repeated calls of UiEvents::Drag. The unrounded sum
  // runs 0.4, 0.8, 1.2, 1.6, 2.0, which rounds to 0, 1, 1, 2, 2. Rounding from the stored value
  // each time would stay at 0.
  for (int i = 0; i < 5; ++i) UiEvents::SendTo(PointerEventKind::Drag, go, data);
  UiEvents::SendTo(PointerEventKind::EndDrag, go, data);
  EXPECT_EQ(slider->Value(), 2.0f);
  EXPECT_EQ(notified, (std::vector<float>{1.0f, 2.0f}));
}

TEST_F(SliderTest, NonInteractableSliderIgnoresDrags) {
  slider->interactable = false;
  // Half the slider's length, so an interactable one would move.
  UiEvents::Drag(slider->gameObject(), {100, 0});
  EXPECT_EQ(slider->Value(), 0.0f);
  EXPECT_TRUE(notified.empty());
}

}  // namespace
}  // namespace engine
