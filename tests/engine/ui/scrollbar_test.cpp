/*
 * Drags a scrollbar and calls its setters, with a listener on onValueChanged to show which changes
 * are announced. Both cases start at value 0.
 */
#include "engine/ui/scrollbar.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/ui_events.hpp"
#include "ui_test_support.hpp"

namespace engine {
namespace {

using ScrollbarTest = UiTest;

// A handle half as long as a 200-pixel bar has 100 pixels to travel.
TEST_F(ScrollbarTest, DragTravelsTheBarsFreeLength) {
  auto* bar = Add<Scrollbar>("Barra", nullptr, {200, 20});
  bar->SetSize(0.5f);
  std::vector<float> values;
  bar->onValueChanged.AddListener([&](float v) { values.push_back(v); });
  // The free length is 200 * (1 - 0.5) = 100 pixels, so 25 pixels make 0.25.
  UiEvents::Drag(bar->gameObject(), {25, 0});
  EXPECT_EQ(bar->Value(), 0.25f);
  UiEvents::Drag(bar->gameObject(), {1000, 0});
  bar->SetValue(1.0f);
  EXPECT_EQ(values, (std::vector<float>{0.25f, 1.0f}));
  // The free length is now 0, so travel cannot be divided by it and the value has to stay.
  bar->SetSize(1.0f);
  UiEvents::Drag(bar->gameObject(), {-40, 0});
  EXPECT_EQ(bar->Value(), 1.0f) << "a handle as long as the bar cannot move";
}

TEST_F(ScrollbarTest, ValueAndSizeAreClampedAndNotifiedOnlyOnChange) {
  auto* bar = Add<Scrollbar>("Barra");
  int notified = 0;
  bar->onValueChanged.AddListener([&](float) { ++notified; });
  bar->SetValue(-1.0f);  // already 0
  // Clamped to 1, this is the one change that notifies; the next call finds 1 already set.
  bar->SetValue(3.0f);
  bar->SetValue(1.0f);
  bar->SetValueWithoutNotify(0.5f);
  bar->SetSize(2.0f);
  EXPECT_EQ(bar->Value(), 0.5f);
  EXPECT_EQ(bar->Size(), 1.0f);
  EXPECT_EQ(notified, 1);
}

}  // namespace
}  // namespace engine
