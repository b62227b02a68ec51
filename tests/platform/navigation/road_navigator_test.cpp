// The navigator's route follows the driver (searched again only at a new nearest crossroad), ends at
// the target, and is gone once navigation stops; the map view's two layouts.
#include "platform/navigation/road_navigator.hpp"

#include <gtest/gtest.h>

#include "engine/core/world.hpp"
#include "engine/ui/rect_transform.hpp"

namespace platform {
namespace {

using engine::Vector3;

// Five crossroads in a row along x, at 0, 100, 200, 300 and 400, each joined to the next, so the
// nearest crossroad and the length of a route can be worked out by hand. The car and the navigator
// are separate objects that both start at the origin.
class RoadNavigatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* net = world.CreateGameObject("Estradas")->AddComponent<RoadNetwork>();
    for (int i = 0; i < 5; ++i) net->graph.AddCrossroad({static_cast<float>(i) * 100.0f, 0, 0});
    for (int i = 0; i < 4; ++i) net->graph.AddRoad(i, i + 1);
    car = world.CreateGameObject("Carro");
    navigator = world.CreateGameObject("Navegador")->AddComponent<RoadNavigator>();
    navigator->follow = &car->transform();
    world.Step(0.02f);
  }

  engine::World world;
  engine::GameObject* car = nullptr;
  RoadNavigator* navigator = nullptr;
};

TEST_F(RoadNavigatorTest, TheRouteEndsAtTheTargetAndIsDroppedWhenNavigationStops) {
  EXPECT_FALSE(navigator->IsNavigating());
  EXPECT_TRUE(navigator->Route().empty());
  navigator->SetTargetPoint({410, 0, 5});
  ASSERT_TRUE(navigator->IsNavigating());
  EXPECT_EQ(navigator->TargetPoint(), (Vector3{410, 0, 5}));
  // The car's place, crossroads 0 to 4 and the target itself: 1 + 5 + 1.
  ASSERT_EQ(navigator->Route().size(), 7u);
  EXPECT_EQ(navigator->Route().back(), (Vector3{410, 0, 5}));
  navigator->StopNavigation();
  EXPECT_FALSE(navigator->IsNavigating());
  EXPECT_TRUE(navigator->Route().empty());
  world.Step(0.02f);
  EXPECT_TRUE(navigator->Route().empty());  // no search while stopped
}

TEST_F(RoadNavigatorTest, FollowsTheDriverAndSearchesAgainOnlyAtANewNearestCrossroad) {
  navigator->SetTargetPoint({400, 0, 0});
  // Read after the target is set, so that searches made for setting it don't count below.
  const int searched = navigator->SearchCount();
  // Still 20 from crossroad 0 and 80 from crossroad 1: the old search holds, but the route's first
  // point must move with the car.
  car->transform().SetPosition({20, 0, 0});
  world.Step(0.02f);
  EXPECT_EQ(navigator->SearchCount(), searched);
  EXPECT_EQ(navigator->Route().front(), (Vector3{20, 0, 0}));
  // 60 from crossroad 1 and 40 from crossroad 2. The car skips crossroad 1 in one step, which
  // costs one search, not two.
  car->transform().SetPosition({160, 0, 0});  // past the middle: crossroad 2 is nearest now
  world.Step(0.02f);
  EXPECT_EQ(navigator->SearchCount(), searched + 1);
  ASSERT_EQ(navigator->Route().size(), 5u);  // car, 2, 3, 4, target
  EXPECT_EQ(navigator->Route()[1], (Vector3{200, 0, 0}));
}

TEST_F(RoadNavigatorTest, AFollowedObjectThatIsGoneLeavesTheRouteAtTheNavigator) {
  navigator->SetTargetPoint({400, 0, 0});
  // Away from the car's place at the origin, so the route's first point shows which of the two it
  // starts from.
  navigator->gameObject().transform().SetPosition({300, 0, 0});
  world.Destroy(car);
  world.RunFrames(2);
  ASSERT_FALSE(navigator->Route().empty());
  EXPECT_EQ(navigator->Route().front(), (Vector3{300, 0, 0}));
}

// There is no RoadNetwork in this world and nothing to follow, so the line starts at the
// navigator's own place. No step is run: the route is there as soon as the target is set.
TEST(RoadNavigatorAloneTest, WithoutRoadsTheRouteIsStraight) {
  engine::World world;
  auto* navigator = world.CreateGameObject("Navegador")->AddComponent<RoadNavigator>();
  navigator->SetTargetPoint({10, 0, 10});
  EXPECT_EQ(navigator->Route(), (std::vector<Vector3>{{0, 0, 0}, {10, 0, 10}}));
}

TEST(MapViewTest, FullScreenStretchesOverTheParentAndTheNavigatorSitsInTheTopRightCorner) {
  engine::World world;
  engine::GameObject* go = world.CreateGameObject("Mapa");
  auto* rect = go->AddComponent<engine::RectTransform>();
  auto* view = go->AddComponent<MapView>();
  // The corner layout is in force as soon as the view is added to an object with a RectTransform,
  // before any frame runs.
  EXPECT_EQ(view->Mode(), MapViewMode::Navigator);
  EXPECT_EQ(rect->anchorMin, (engine::Vector2{1, 1}));
  EXPECT_EQ(rect->sizeDelta, (engine::Vector2{300, 300}));
  view->ShowFullScreenMap();
  EXPECT_FALSE(view->Masked());
  EXPECT_TRUE(view->NorthUp());
  EXPECT_EQ(rect->anchorMin, (engine::Vector2{0, 0}));
  EXPECT_EQ(rect->anchorMax, (engine::Vector2{1, 1}));
  // With the anchors on the parent's opposite corners, sizeDelta is what the rect adds to the
  // parent's size, so zero fills it exactly. A leftover 300 would overshoot.
  EXPECT_EQ(rect->sizeDelta, (engine::Vector2{0, 0}));
  // Going back has to undo the full-screen layout, not only change the mode.
  view->ShowNavigator();
  EXPECT_TRUE(view->Masked());
  EXPECT_EQ(rect->pivot, (engine::Vector2{1, 1}));
}

TEST(MapViewTest, TheCornerViewTurnsWithTheDriverAndTheFullMapStaysNorthUp) {
  engine::World world;
  engine::GameObject* car = world.CreateGameObject("Carro");
  car->transform().SetEulerAngles({0, 120, 0});
  auto* nav = world.CreateGameObject("Navegador")->AddComponent<RoadNavigator>();
  auto* view = world.CreateGameObject("Mapa")->AddComponent<MapView>();
  view->navigator = nav;
  EXPECT_EQ(view->MapRotation(), 0.0f);  // nothing followed yet
  nav->follow = &car->transform();
  // The driver's heading is read afresh at each call, with no step between. The tolerance leaves
  // room for rounding in the rotation.
  EXPECT_NEAR(view->MapRotation(), 120.0f, 1e-3);
  view->ShowFullScreenMap();
  // The driver still faces 120, so the zero comes from the mode and not from a missing driver.
  EXPECT_EQ(view->MapRotation(), 0.0f);
}

}  // namespace
}  // namespace platform
