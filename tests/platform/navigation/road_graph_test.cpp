// Route search over crossroads: the shortest chain is found (not merely a chain), the ends join
// the nearest crossroads, height plays no part in which crossroad is nearest, and roads that lead
// nowhere or bad indexes give a straight line instead of a fault.
#include "platform/navigation/road_graph.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

using engine::Vector3;

// A ring road round a block, a road on to the east and a detour by the south:
//
//   3 ---- 2
//   |      |
//   0 ---- 1 ---- 4
//    \           /
//     `--- 5 ---´
//
// Crossroad 3 sits a little south of 2's row, so the two ways round the block differ in length.
RoadGraph Block() {
  RoadGraph g;
  g.AddCrossroad({0, 0, 0}, "A");      // 0
  g.AddCrossroad({100, 0, 0}, "B");    // 1
  g.AddCrossroad({100, 0, 100}, "C");  // 2
  g.AddCrossroad({0, 0, 90}, "D");     // 3
  g.AddCrossroad({200, 0, 0}, "E");    // 4
  g.AddCrossroad({100, 0, -100}, "F"); // 5
  for (auto [a, b] : std::vector<std::pair<int, int>>{{0, 1}, {1, 2}, {2, 3}, {3, 0}, {1, 4}, {0, 5}, {5, 4}})
    EXPECT_TRUE(g.AddRoad(a, b));
  return g;
}

struct PathCase {
  const char* name;
  int from, to;
  std::vector<int> path;
};

class ShortestPathTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(ShortestPathTest, FindsTheShortestChainOfRoads) {
  const RoadGraph g = Block();
  EXPECT_EQ(g.ShortestPath(GetParam().from, GetParam().to), GetParam().path);
}

INSTANTIATE_TEST_SUITE_P(Block, ShortestPathTest,
                         ::testing::Values(PathCase{"same_crossroad", 2, 2, {2}},
                                           PathCase{"one_road", 0, 1, {0, 1}},
                                           PathCase{"roads_run_both_ways", 1, 0, {1, 0}},
                                           // 0-1-4 is 200; 0-5-4 is 141 + 141: the longer way is not taken.
                                           PathCase{"straight_beats_the_detour", 0, 4, {0, 1, 4}},
                                           // 4-1-0-3 is 290, 4-1-2-3 is 300.5.
                                           PathCase{"the_shorter_way_round", 4, 3, {4, 1, 0, 3}},
                                           PathCase{"index_past_the_end", 0, 6, {}},
                                           PathCase{"negative_index", -1, 2, {}}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(RoadGraphTest, ALongerWayIsTakenWhenTheShortOneIsMissing) {
  RoadGraph g;
  const int a = g.AddCrossroad({0, 0, 0});
  const int b = g.AddCrossroad({10, 0, 0});
  const int c = g.AddCrossroad({5, 0, 50});
  g.AddRoad(a, c);
  g.AddRoad(c, b);
  EXPECT_EQ(g.ShortestPath(a, b), (std::vector<int>{a, c, b}));
  g.AddRoad(a, b);
  EXPECT_EQ(g.ShortestPath(a, b), (std::vector<int>{a, b}));  // the search sees the new road
}

TEST(RoadGraphTest, RefusesRoadsToNowhereToItselfAndTwice) {
  RoadGraph g;
  g.AddCrossroad({0, 0, 0});
  g.AddCrossroad({1, 0, 0});
  EXPECT_FALSE(g.AddRoad(0, 2));
  EXPECT_FALSE(g.AddRoad(-1, 0));
  EXPECT_FALSE(g.AddRoad(1, 1));
  EXPECT_TRUE(g.AddRoad(0, 1));
  EXPECT_FALSE(g.AddRoad(1, 0));
  EXPECT_EQ(g.Roads().size(), 1u);
}

TEST(RoadGraphTest, RouteRunsFromTheStartOverTheRoadsToTheTarget) {
  const RoadGraph g = Block();
  const Vector3 start{-5, 0, 3};      // nearest: A
  const Vector3 target{205, 0, -4};   // nearest: E
  const std::vector<Vector3> route = g.Route(start, target);
  ASSERT_EQ(route.size(), 5u);
  EXPECT_EQ(route.front(), start);
  EXPECT_EQ(route[1], (Vector3{0, 0, 0}));
  EXPECT_EQ(route[2], (Vector3{100, 0, 0}));
  EXPECT_EQ(route[3], (Vector3{200, 0, 0}));
  EXPECT_EQ(route.back(), target);
}

TEST(RoadGraphTest, NearestCrossroadIgnoresHeight) {
  RoadGraph g;
  g.AddCrossroad({0, 50, 0});  // on a bridge right above
  g.AddCrossroad({3, 0, 0});
  EXPECT_EQ(g.NearestCrossroad({0, 0, 0}), 0);
  EXPECT_EQ(RoadGraph().NearestCrossroad({0, 0, 0}), -1);
}

TEST(RoadGraphTest, WithoutAWayTheRouteIsTheStraightLine) {
  RoadGraph island = Block();
  island.AddCrossroad({500, 0, 500});  // no road reaches it
  const std::vector<Vector3> route = island.Route({0, 0, 0}, {510, 0, 500});
  EXPECT_EQ(route, (std::vector<Vector3>{{0, 0, 0}, {510, 0, 500}}));
  EXPECT_EQ(RoadGraph().Route({1, 0, 1}, {2, 0, 2}), (std::vector<Vector3>{{1, 0, 1}, {2, 0, 2}}));
}

TEST(RoadGraphTest, ACopySearchesOnItsOwn) {
  RoadGraph g = Block();
  ASSERT_EQ(g.ShortestPath(0, 2).size(), 3u);  // builds the search
  RoadGraph copy = g;
  copy.AddRoad(0, 2);
  EXPECT_EQ(copy.ShortestPath(0, 2), (std::vector<int>{0, 2}));
  EXPECT_EQ(g.ShortestPath(0, 2).size(), 3u);
}

}  // namespace
}  // namespace platform
