/*
 * Lays out rect transforms from their anchors, pivot, position and size delta, converts the result
 * to screen pixels, and follows the notices sent when a size changes. The layout cases write
 * fields and read the rect at once, with no frame between. Size notices work by comparison
 * instead: a size is kept on record, and a world step or a direct CheckSizeChanged compares the
 * current one with it. Those cases therefore step once to get a size on record before they make
 * the change under test.
 */
#include "engine/ui/rect_transform.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/canvas.hpp"
#include "ui_test_support.hpp"

namespace engine {
namespace {

using RectTransformTest = UiTest;

// The canvas is 800 x 600 units; each case lays out one child of it.
TEST_F(RectTransformTest, LayoutOfAChildOfTheCanvas) {
  struct Case {
    const char* what;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect canvasRect;
  };
  // The size is the anchors' span of the parent plus sizeDelta; the lower-left corner is the
  // anchor point plus anchoredPosition less pivot times size. For the top-right case that is 800 -
  // 5 - 60 = 735 and 600 - 5 - 40 = 555. Stretched with -40, the width is 800 - 40 = 760 and the
  // left edge 400 - 380 = 20.
  const std::vector<Case> cases = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {350, 275, 100, 50}},
      {"moved from the centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, -20}, {100, 50}, {360, 255, 100, 50}},
      {"top-right corner, pivot there", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {60, 40}, {735, 555, 60, 40}},
      {"stretched over the canvas", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 800, 600}},
      {"stretched, 20 in from each side", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}, {20, 20, 760, 560}},
      {"bottom bar", {0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {0, 80}, {0, 10, 800, 80}},
  };
  // One transform serves all cases, so each pass writes all five fields and nothing carries over
  // from the case before.
  RectTransform* rt = Add<RectTransform>("Painel");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    rt->anchorMin = c.anchorMin;
    rt->anchorMax = c.anchorMax;
    rt->pivot = c.pivot;
    rt->anchoredPosition = c.anchoredPosition;
    rt->sizeDelta = c.sizeDelta;
    EXPECT_EQ(rt->CanvasRect(), c.canvasRect);
    // Rect is measured from the transform's own pivot, not from the canvas corner: the centred 100
    // x 50 case gives (-50, -25, 100, 50), wherever the transform stands.
    EXPECT_EQ(rt->Rect(), Rect(-c.pivot.x * c.canvasRect.width, -c.pivot.y * c.canvasRect.height,
                               c.canvasRect.width, c.canvasRect.height));
  }
}

TEST_F(RectTransformTest, ChildIsLaidOutInItsParentsRect) {
  RectTransform* panel = Add<RectTransform>("Painel", nullptr, {200, 100});  // (300, 250) to (500, 350)
  RectTransform* button = Add<RectTransform>("Botao", &panel->gameObject(), {50, 20});
  button->anchorMin = button->anchorMax = {0, 1};  // the panel's top-left corner
  button->pivot = {0, 1};
  // The panel's top-left corner is (300, 350), so the button's top-left lands on (310, 340). Rects
  // start at the bottom, hence y = 340 - 20 = 320.
  button->anchoredPosition = {10, -10};
  EXPECT_EQ(button->CanvasRect(), Rect(310, 320, 50, 20));
}

// A screen twice the reference width and height: every canvas unit is two pixels.
TEST_F(RectTransformTest, ScreenRectScalesWithTheCanvasAndContainsIsHalfOpen) {
  canvas->screenSize = {1600, 1200};
  RectTransform* rt = Add<RectTransform>("Botao", nullptr, {100, 50});  // (350, 275) units
  EXPECT_EQ(rt->ScreenRect(), Rect(700, 550, 200, 100));
  // The left and bottom edges belong to the rect and the right and top ones do not, so x = 700 is
  // inside and x = 700 + 200 = 900 is outside. Rects that touch then never both claim a point on
  // their shared edge.
  EXPECT_TRUE(rt->Contains({700, 550}));
  EXPECT_TRUE(rt->Contains({899.5f, 649.5f}));
  EXPECT_FALSE(rt->Contains({900, 600}));
  EXPECT_FALSE(rt->Contains({699, 600}));
  EXPECT_EQ(rt->CanvasRect(), Rect(350, 275, 100, 50)) << "the layout does not change with the screen";
}

TEST_F(RectTransformTest, ScaleFactorBlendsWidthAndHeight) {
  struct Case {
    Vector2 screen;
    float match;
    float scale;
  };
  // The two ratios are blended as powers, not averaged: 1600 x 600 at 0.5 gives sqrt(2 * 1) =
  // 1.414, where a plain mean would give 1.5. For 400 x 2400 it is sqrt(0.5 * 4), the same. A
  // screen of no size falls back to 1 instead of scaling everything to nothing.
  const std::vector<Case> cases = {
      {{800, 600}, 0.0f, 1.0f},  {{1600, 600}, 0.0f, 2.0f}, {{1600, 600}, 1.0f, 1.0f},
      {{1600, 600}, 0.5f, 1.41421356f}, {{400, 2400}, 0.5f, 1.41421356f}, {{0, 0}, 0.0f, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.screen << " match " << c.match);
    canvas->screenSize = c.screen;
    canvas->matchWidthOrHeight = c.match;
    EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-5f);
  }
}

TEST_F(RectTransformTest, SetSizeKeepsTheAnchors) {
  RectTransform* rt = Add<RectTransform>("Barra");
  rt->anchorMin = {0, 0};
  rt->anchorMax = {1, 0};
  rt->SetSize({500, 30});
  // The anchors already span the canvas's 800 units across, so a width of 500 needs a delta of 500
  // - 800 = -300. They span nothing in height, so there the delta is the whole 30.
  EXPECT_EQ(rt->sizeDelta, Vector2(-300, 30));
  EXPECT_EQ(rt->Size(), Vector2(500, 30));
}


// Records the size it sees each time its rect transform says the size changed.
class SizeWatcher : public Component, public RectSizeChangedHandler {
 public:
  // Reading the size inside the call also shows that the new layout is already in place when a
  // handler runs.
  void OnRectTransformDimensionsChange() override { seen.push_back(gameObject().GetComponent<RectTransform>()->Size()); }
  std::vector<Vector2> seen;
};

class RectSizeChangedTest : public UiTest {
 public:  // the cases' change functions reach in
  using UiTest::canvas;
  using UiTest::world;
  RectSizeChangedTest() {
    panel = Add<RectTransform>("Painel", nullptr, {200, 100});
    box = Add<RectTransform>("Caixa", &panel->gameObject(), {0, 0});
    box->anchorMin = {0, 0};
    box->anchorMax = {1, 1};  // stretched over the panel: follows the panel's size
    watcher = box->gameObject().AddComponent<SizeWatcher>();
    // This step puts the box's 200 x 100 on record; without it the first change would only be
    // recorded, not reported.
    world.Step(0.02f);
  }
  RectTransform* panel;
  RectTransform* box;
  SizeWatcher* watcher;
};

TEST_F(RectSizeChangedTest, HandlersHearEveryCauseOfANewSizeOnceAndNothingElse) {
  struct Case {
    const char* what;
    void (*change)(RectSizeChangedTest&);
    std::vector<Vector2> seen;
  };
  // Expected sizes follow from the 200 x 100 panel: a delta of -20 gives 200 - 20 = 180, and
  // anchors ending at 0.5 give 0.5 * 200 = 100. Moving the box or its pivot leaves the size alone,
  // so nothing is expected.
  const std::vector<Case> cases = {
      {"nothing moved", [](RectSizeChangedTest&) {}, {}},
      {"moved, same size", [](RectSizeChangedTest& t) { t.box->anchoredPosition = {30, 40}; }, {}},
      {"pivot moved", [](RectSizeChangedTest& t) { t.box->pivot = {0, 1}; }, {}},
      {"own size delta", [](RectSizeChangedTest& t) { t.box->sizeDelta = {-20, 0}; }, {{180, 100}}},
      {"own anchors", [](RectSizeChangedTest& t) { t.box->anchorMax = {0.5f, 1}; }, {{100, 100}}},
      {"the parent resized", [](RectSizeChangedTest& t) { t.panel->SetSize({300, 50}); }, {{300, 50}}},
      {"the screen changed the canvas", [](RectSizeChangedTest& t) {
         t.panel->anchorMin = {0, 0};
         t.panel->anchorMax = {1, 1};
         t.panel->sizeDelta = {};
         // Stretching the panel over the canvas is itself a resize. It is stepped through and
         // cleared here so that only the screen change is counted.
         t.world.Step(0.02f);
         t.watcher->seen.clear();
         // The scale follows the width, 1600 / 800 = 2, which leaves 600 / 2 = 300 units of
         // height.
         t.canvas->screenSize = {1600, 600};  // the canvas is now 800 x 300 units
       }, {{800, 300}}},
      {"changed and changed back within a frame", [](RectSizeChangedTest& t) {
         // The sizes are compared at the step, not when a field is written, so a detour that ends
         // where it began goes unseen.
         t.box->sizeDelta = {5, 5};
         t.box->sizeDelta = {0, 0};
       }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Everything a case may have touched is put back. The step then takes up the restored size,
    // and the clear drops any notice the reset caused.
    panel->anchorMin = panel->anchorMax = {0.5f, 0.5f};
    panel->sizeDelta = {200, 100};
    box->anchorMin = {0, 0};
    box->anchorMax = {1, 1};
    box->pivot = {0.5f, 0.5f};
    box->anchoredPosition = {};
    box->sizeDelta = {};
    canvas->screenSize = {800, 600};
    world.Step(0.02f);
    watcher->seen.clear();
    c.change(*this);
    world.Step(0.02f);
    // The second step would add another entry if the first had not updated the recorded size.
    world.Step(0.02f);
    EXPECT_EQ(watcher->seen, c.seen) << "once, at the frame's check";
  }
}

TEST_F(RectSizeChangedTest, OnlyActiveEnabledHandlersOnTheObjectAreCalled) {
  SizeWatcher* second = box->gameObject().AddComponent<SizeWatcher>();
  SizeWatcher* onPanel = panel->gameObject().AddComponent<SizeWatcher>();
  SizeWatcher* off = box->gameObject().AddComponent<SizeWatcher>();
  off->SetEnabled(false);
  world.Step(0.02f);
  box->sizeDelta = {10, 10};
  // The box is now 200 + 10 by 100 + 10. The direct check reports this without waiting for a frame
  // and records it too, which is why the step at the end adds nothing.
  box->CheckSizeChanged();
  EXPECT_EQ(watcher->seen, (std::vector<Vector2>{{210, 110}})) << "at once when asked";
  EXPECT_EQ(second->seen, watcher->seen);
  EXPECT_TRUE(off->seen.empty());
  EXPECT_TRUE(onPanel->seen.empty()) << "the panel kept its size";
  world.Step(0.02f);
  EXPECT_EQ(watcher->seen.size(), 1u) << "the frame's check finds nothing new";
}

TEST_F(RectSizeChangedTest, TheFirstLookOnlyRecordsTheSize) {
  // With no earlier size to compare with, the first step must not report 40 x 40 as a change; the
  // second finds the same size.
  RectTransform* late = Add<RectTransform>("Nova", nullptr, {40, 40});
  SizeWatcher* w = late->gameObject().AddComponent<SizeWatcher>();
  world.Step(0.02f);
  world.Step(0.02f);
  EXPECT_TRUE(w->seen.empty());
}

// A handler that arrives later, on an object that had none, hears the changes after it came and
// not the ones before; one that leaves hears nothing more.
TEST_F(RectSizeChangedTest, HandlersThatComeAndGoAreFoundAgain) {
  RectTransform* plain = Add<RectTransform>("Nova", nullptr, {40, 40});
  world.Step(0.02f);
  // This change passes while the object has no handler. The size must still not be held back and
  // reported to one that joins later.
  plain->sizeDelta = {50, 50};
  world.Step(0.02f);
  SizeWatcher* late = plain->gameObject().AddComponent<SizeWatcher>();
  world.Step(0.02f);
  EXPECT_TRUE(late->seen.empty()) << "the resize before it came";
  plain->sizeDelta = {60, 60};
  world.Step(0.02f);
  EXPECT_EQ(late->seen, (std::vector<Vector2>{{60, 60}}));
  // From here late must not be read. The resize to 70 x 70 gives the step and the direct check a
  // real change to report, with no handler left to call.
  world.Destroy(late);
  world.Step(0.02f);
  plain->sizeDelta = {70, 70};
  EXPECT_NO_FATAL_FAILURE(world.Step(0.02f));
  EXPECT_NO_FATAL_FAILURE(plain->CheckSizeChanged());
}

}  // namespace
}  // namespace engine
