#include "game/frontend/swiper_controller.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/log/log.hpp"
#include "engine/ui/scrollbar.hpp"

namespace game {
namespace {

constexpr float kFrame = 1.0f / 60;

// A swiper over `pages` pages (children of its object) and its scrollbar.
class SwiperControllerTest : public ::testing::Test {
 protected:
  void Build(int pages) {
    engine::GameObject* row = world.CreateGameObject("Paginas");
    for (int i = 0; i < pages; ++i) world.CreateGameObject("Pagina" + std::to_string(i), &row->transform());
    swiper = row->AddComponent<SwiperController>();
    bar = world.CreateGameObject("Barra")->AddComponent<engine::Scrollbar>();
    swiper->scrollBar = bar;
    world.Step(0);
  }
  // The player drags the bar to `value` and lets go.
  void DragTo(float value) {
    engine::Input::SetMouseButton(0, true);
    bar->SetValue(value);
    world.Step(kFrame);
    engine::Input::SetMouseButton(0, false);
  }

  engine::World world;
  engine::LogCapture log;
  SwiperController* swiper = nullptr;
  engine::Scrollbar* bar = nullptr;
};

TEST_F(SwiperControllerTest, FivePagesLetGoAt06EaseOntoTheMiddleOne) {
  Build(5);
  EXPECT_TRUE(log.Contains("FILHGOS 5"));
  world.Step(kFrame);
  EXPECT_EQ(swiper->PagePositions(), (std::vector<float>{0, 0.25f, 0.5f, 0.75f, 1}));
  DragTo(0.6f);
  EXPECT_FLOAT_EQ(swiper->scrollPos, 0.6f);
  EXPECT_FLOAT_EQ(bar->Value(), 0.6f);  // held: it only follows
  world.Step(kFrame);
  EXPECT_NEAR(bar->Value(), 0.6f + (0.5f - 0.6f) * 0.15f, 1e-6f);
  EXPECT_EQ(swiper->PageIndex(), 2);
  for (int i = 0; i < 200; ++i) world.Step(kFrame);
  EXPECT_NEAR(bar->Value(), 0.5f, 1e-4f);
  EXPECT_EQ(swiper->PageIndex(), 2);
}

TEST_F(SwiperControllerTest, ExactlyHalfAStepFromTwoPagesSnapsToNeither) {
  Build(5);
  DragTo(0.125f);
  world.Step(kFrame);
  EXPECT_FLOAT_EQ(bar->Value(), 0.125f);
  EXPECT_EQ(swiper->PageIndex(), 0);
}

TEST_F(SwiperControllerTest, NextAndPrevStepOnePageAndStopAtTheEnds) {
  Build(3);  // started, no update run yet
  swiper->Prev();
  EXPECT_EQ(swiper->PageIndex(), 0);
  EXPECT_EQ(swiper->scrollPos, 0.0f);
  swiper->Next();
  EXPECT_TRUE(log.Contains("CAIU AQUI"));
  EXPECT_EQ(swiper->PageIndex(), 1);
  EXPECT_FLOAT_EQ(swiper->scrollPos, 0.5f);
  swiper->Next();
  swiper->Next();
  EXPECT_EQ(swiper->PageIndex(), 2);
  EXPECT_FLOAT_EQ(swiper->scrollPos, 1.0f);
  for (int i = 0; i < 100; ++i) world.Step(kFrame);
  EXPECT_NEAR(bar->Value(), 1.0f, 1e-4f);
  swiper->Prev();
  EXPECT_EQ(swiper->PageIndex(), 1);
  EXPECT_FLOAT_EQ(swiper->scrollPos, 0.5f);
}

// Pages counted each frame: one added at run time has its place at once.
TEST_F(SwiperControllerTest, APageAddedLaterTakesPartAtOnce) {
  Build(2);
  world.Step(kFrame);
  EXPECT_EQ(swiper->PagePositions(), (std::vector<float>{0, 1}));
  world.CreateGameObject("Pagina2", &swiper->transform());
  world.Step(kFrame);
  EXPECT_EQ(swiper->PagePositions(), (std::vector<float>{0, 0.5f, 1}));
}

TEST_F(SwiperControllerTest, FewerThanTwoPagesNeitherDivideByZeroNorStep) {
  for (int pages : {0, 1}) {
    SCOPED_TRACE(pages);
    Build(pages);
    DragTo(0.7f);
    for (int i = 0; i < 100; ++i) world.Step(kFrame);
    swiper->Next();
    swiper->Prev();
    EXPECT_EQ(swiper->PageIndex(), 0);
    // One page sits at 0 and the bar settles there; with none the bar stays where it was let go.
    EXPECT_NEAR(bar->Value(), pages == 1 ? 0.0f : 0.7f, 1e-4f);
    for (float p : swiper->PagePositions()) EXPECT_EQ(p, 0.0f);
  }
}

}  // namespace
}  // namespace game
