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
  const std::vector<Case> cases = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {350, 275, 100, 50}},
      {"moved from the centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, -20}, {100, 50}, {360, 255, 100, 50}},
      {"top-right corner, pivot there", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {60, 40}, {735, 555, 60, 40}},
      {"stretched over the canvas", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 800, 600}},
      {"stretched, 20 in from each side", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}, {20, 20, 760, 560}},
      {"bottom bar", {0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {0, 80}, {0, 10, 800, 80}},
  };
  RectTransform* rt = Add<RectTransform>("Painel");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    rt->anchorMin = c.anchorMin;
    rt->anchorMax = c.anchorMax;
    rt->pivot = c.pivot;
    rt->anchoredPosition = c.anchoredPosition;
    rt->sizeDelta = c.sizeDelta;
    EXPECT_EQ(rt->CanvasRect(), c.canvasRect);
    EXPECT_EQ(rt->Rect(), Rect(-c.pivot.x * c.canvasRect.width, -c.pivot.y * c.canvasRect.height,
                               c.canvasRect.width, c.canvasRect.height));
  }
}

TEST_F(RectTransformTest, ChildIsLaidOutInItsParentsRect) {
  RectTransform* panel = Add<RectTransform>("Painel", nullptr, {200, 100});  // (300, 250) to (500, 350)
  RectTransform* button = Add<RectTransform>("Botao", &panel->gameObject(), {50, 20});
  button->anchorMin = button->anchorMax = {0, 1};  // the panel's top-left corner
  button->pivot = {0, 1};
  button->anchoredPosition = {10, -10};
  EXPECT_EQ(button->CanvasRect(), Rect(310, 320, 50, 20));
}

// A screen twice the reference width and height: every canvas unit is two pixels.
TEST_F(RectTransformTest, ScreenRectScalesWithTheCanvasAndContainsIsHalfOpen) {
  canvas->screenSize = {1600, 1200};
  RectTransform* rt = Add<RectTransform>("Botao", nullptr, {100, 50});  // (350, 275) units
  EXPECT_EQ(rt->ScreenRect(), Rect(700, 550, 200, 100));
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
  EXPECT_EQ(rt->sizeDelta, Vector2(-300, 30));
  EXPECT_EQ(rt->Size(), Vector2(500, 30));
}

}  // namespace
}  // namespace engine
