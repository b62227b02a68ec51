#include "engine/ui/scroll_rect.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/ui_events.hpp"
#include "ui_test_support.hpp"

namespace engine {
namespace {

// A 200 x 100 viewport over a 600 x 400 content: 400 units to scroll across, 300 down.
class ScrollRectTest : public UiTest {
 protected:
  ScrollRectTest() {
    scroll = Add<ScrollRect>("Lista", nullptr, {200, 100});
    content = Add<RectTransform>("Itens", &scroll->gameObject(), {600, 400});
    content->anchorMin = content->anchorMax = content->pivot = {0, 1};
    scroll->content = content;
    scroll->onValueChanged.AddListener([this](Vector2 p) { positions.push_back(p); });
  }
  ScrollRect* scroll;
  RectTransform* content;
  std::vector<Vector2> positions;
};

TEST_F(ScrollRectTest, NormalizedPositionMapsOntoTheContentOffset) {
  EXPECT_EQ(scroll->NormalizedPosition(), Vector2(0, 1)) << "at rest: the top-left corner";
  scroll->SetNormalizedPosition({0.5f, 0.25f});
  EXPECT_EQ(content->anchoredPosition, Vector2(-200, 225));
  EXPECT_EQ(scroll->NormalizedPosition(), Vector2(0.5f, 0.25f));
  scroll->SetNormalizedPosition({7, -1});
  EXPECT_EQ(content->anchoredPosition, Vector2(-400, 300));
  scroll->SetNormalizedPosition({1, 0});  // already there
  EXPECT_EQ(positions, (std::vector<Vector2>{{0.5f, 0.25f}, {1, 0}}));
  EXPECT_EQ(scroll->ValueText(), "(1, 0)");
}

TEST_F(ScrollRectTest, DragMovesTheContentWithinItsRangeOnTheAllowedAxes) {
  UiEvents::Drag(scroll->gameObject(), {-50, 30});
  EXPECT_EQ(content->anchoredPosition, Vector2(-50, 30));
  UiEvents::Drag(scroll->gameObject(), {-1000, 1000});
  EXPECT_EQ(content->anchoredPosition, Vector2(-400, 300));
  scroll->vertical = false;
  UiEvents::Drag(scroll->gameObject(), {100, -100});
  EXPECT_EQ(content->anchoredPosition, Vector2(-300, 300));
}

TEST_F(ScrollRectTest, ContentThatFitsDoesNotScroll) {
  content->sizeDelta = {150, 400};
  UiEvents::Drag(scroll->gameObject(), {-50, 30});
  EXPECT_EQ(content->anchoredPosition, Vector2(0, 30));
  EXPECT_EQ(scroll->NormalizedPosition().x, 0.0f);
}

// A drag of 10 units in a frame of 0.1 s throws the content at 100 units a second; it glides
// on, slower each frame (0.135 of the speed kept per second), and stops.
TEST_F(ScrollRectTest, ContentGlidesAfterADragAndSlowsToAStop) {
  world.Step(0.1f);
  UiEvents::Drag(scroll->gameObject(), {-10, 0});
  EXPECT_FLOAT_EQ(scroll->velocity.x, -100.0f);
  world.Step(0.1f);
  const float kept = Mathf::Pow(0.135f, 0.1f);
  EXPECT_FLOAT_EQ(scroll->velocity.x, -100.0f * kept);
  EXPECT_FLOAT_EQ(content->anchoredPosition.x, -10.0f - 10.0f * kept);
  world.RunFor(5.0, 10.0f);
  EXPECT_EQ(scroll->velocity, Vector2::Zero());
  // The glide is the sum of 10 k^n over the frames, less the tail cut off under 1 unit/s.
  const float rest = content->anchoredPosition.x;
  EXPECT_NEAR(rest, -10.0f - 10.0f * kept / (1.0f - kept), 1.0f);
  world.RunFrames(3);
  EXPECT_EQ(content->anchoredPosition.x, rest);
}

TEST_F(ScrollRectTest, TouchStopsTheGlideAndWithoutInertiaThereIsNone) {
  world.Step(0.1f);
  UiEvents::Drag(scroll->gameObject(), {-10, 0});
  UiEvents::Press(scroll->gameObject());
  EXPECT_EQ(scroll->velocity, Vector2::Zero());

  scroll->inertia = false;
  UiEvents::Drag(scroll->gameObject(), {-10, 0});
  world.RunFrames(3, 10.0f);
  EXPECT_EQ(content->anchoredPosition.x, -20.0f);
}

TEST_F(ScrollRectTest, GlideStopsAtTheEndOfTheRange) {
  world.Step(0.1f);
  content->anchoredPosition = {-395, 0};
  UiEvents::Drag(scroll->gameObject(), {-4, 0});  // 40 units a second: past the end in one frame
  world.Step(0.1f);
  EXPECT_EQ(content->anchoredPosition.x, -400.0f);
  EXPECT_EQ(scroll->velocity.x, 0.0f);
}

// A row (or column) of five pages laid out around the content's centre, the content anchored at
// the viewport's centre: the first page shows with the content's near edge on the viewport's,
// so the offsets run from +400 to -400 across, not from 0 to -800 as for a list hung from a
// corner. Dragging is held to those ends.
TEST_F(ScrollRectTest, ContentAnchoredAtItsCentreScrollsBetweenItsOwnEnds) {
  struct Case {
    const char* what;
    bool horizontal;
    Vector2 size;         // five pages of the viewport's width (or height)
    Vector2 firstPage;    // offset that shows page 0
    Vector2 lastPage;     // offset that shows page 4
    Vector2 pull;         // a drag far past the last page
    Vector2 firstNormalized, lastNormalized;
  };
  const std::vector<Case> cases = {
      {"pages across", true, {1000, 0}, {400, 0}, {-400, 0}, {-5000, 0}, {0, 1}, {1, 1}},
      {"pages down", false, {0, 500}, {0, -200}, {0, 200}, {0, 5000}, {0, 1}, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    content->anchorMin = content->anchorMax = content->pivot = {0.5f, 0.5f};
    content->sizeDelta = c.size;
    content->anchoredPosition = c.firstPage;
    scroll->horizontal = c.horizontal;
    scroll->vertical = !c.horizontal;
    EXPECT_EQ(scroll->NormalizedPosition(), c.firstNormalized);

    UiEvents::Drag(scroll->gameObject(), -c.pull);
    EXPECT_EQ(content->anchoredPosition, c.firstPage) << "nothing before the first page";
    UiEvents::Drag(scroll->gameObject(), c.pull * 0.01f);
    EXPECT_EQ(content->anchoredPosition, c.firstPage + c.pull * 0.01f) << "the drag moves it as it is";
    UiEvents::Drag(scroll->gameObject(), c.pull);
    EXPECT_EQ(content->anchoredPosition, c.lastPage) << "nothing after the last page";
    EXPECT_EQ(scroll->NormalizedPosition(), c.lastNormalized);

    scroll->SetNormalizedPosition({0.5f, 0.5f});
    EXPECT_EQ(content->anchoredPosition, Vector2{}) << "the middle page";
    scroll->SetNormalizedPosition(c.firstNormalized);
    EXPECT_EQ(content->anchoredPosition, c.firstPage);
  }
}

}  // namespace
}  // namespace engine
