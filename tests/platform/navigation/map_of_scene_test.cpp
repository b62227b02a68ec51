// What the full map reads from a scene: the widest solid is the ground, the walls along its sides
// are edges, other static solids are obstacles with their names, static triggers are zones, and
// moving or left-out colliders are not drawn; roads and the route come from the navigation objects.
#include "platform/navigation/map_of_scene.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "platform/navigation/road_navigator.hpp"

namespace platform {
namespace {

using engine::Vector3;

// Returns the collider so that a caller can go on to make it a trigger, disable it or reach its
// object.
engine::BoxCollider* Box(engine::World& w, const char* name, Vector3 at, Vector3 size, float yaw = 0,
                         engine::Transform* parent = nullptr) {
  engine::GameObject* go = w.CreateGameObject(name, parent);
  go->transform().SetPosition(at);
  go->transform().SetEulerAngles({0, yaw, 0});
  auto* box = go->AddComponent<engine::BoxCollider>();
  box->size = size;
  return box;
}

// Sorted, so the checks do not depend on the order in which the scene's colliders are visited.
std::vector<std::string> Names(const std::vector<MapRect>& rects) {
  std::vector<std::string> names;
  for (const MapRect& r : rects) names.push_back(r.name);
  std::sort(names.begin(), names.end());
  return names;
}

TEST(MapOfSceneTest, SortsTheCollidersIntoGroundEdgesObstaclesAndZones) {
  engine::World w;
  Box(w, "Chao", {0, -1, 0}, {500, 1, 500});
  // The ground reaches 250 from its centre. This wall is centred at 248 and is 4 thick, so its
  // outer face lies on the ground's side, which makes it an edge.
  Box(w, "MuroNorte", {0, 0, 248}, {500, 4, 4});
  // Turned by 90 degrees, the long side runs along z, so the same test has to take the heading
  // into account.
  Box(w, "MuroLeste", {248, 0, 0}, {500, 4, 4}, 90);
  Box(w, "Muro", {-20, 0, 0}, {1, 3, 60});  // a wall in the middle, not an edge
  Box(w, "Posto", {30, 0, 40}, {12, 5, 8}, 45);
  Box(w, "ZonaPosto", {30, 0, 50}, {16, 4, 10})->isTrigger = true;
  engine::BoxCollider* caixa = Box(w, "Caixa", {5, 1, 5}, {1, 1, 1});
  // The Rigidbody makes this solid box a moving one; without it the box would be listed as an
  // obstacle.
  caixa->gameObject().AddComponent<engine::Rigidbody>();
  w.CreateGameObject("Personagem")->AddComponent<engine::CharacterController>();
  engine::GameObject* carro = w.CreateGameObject("Carro");
  // A static trigger that would count as a zone, but it hangs under the car passed in the left-out
  // list, so leaving out an object covers its children.
  Box(w, "ZonaPorta", {2, 0, 0}, {2, 2, 2}, 0, &carro->transform())->isTrigger = true;
  Box(w, "Desligado", {60, 0, 60}, {3, 3, 3})->SetEnabled(false);

  const MapPicture map = MapOfScene(w, {carro});
  ASSERT_TRUE(map.ground);
  EXPECT_EQ(map.ground->name, "Chao");
  // The map is seen from above: a size of (500, 1, 500) keeps x and z and drops the height.
  EXPECT_EQ(map.ground->size, (engine::Vector2{500, 500}));
  EXPECT_EQ(Names(map.edges), (std::vector<std::string>{"MuroLeste", "MuroNorte"}));
  EXPECT_EQ(Names(map.obstacles), (std::vector<std::string>{"Muro", "Posto"}));
  EXPECT_EQ(Names(map.zones), (std::vector<std::string>{"ZonaPosto"}));
  const auto posto = std::find_if(map.obstacles.begin(), map.obstacles.end(), [](const MapRect& r) { return r.name == "Posto"; });
  EXPECT_NEAR(posto->heading, 45, 1e-3);
  // The size stays as the box has it, 12 by 8, and the turn of 45 degrees is held apart in the
  // heading.
  EXPECT_EQ(posto->size, (engine::Vector2{12, 8}));
}

TEST(MapOfSceneTest, TheRouteAppearsOnlyWhileNavigating) {
  engine::World w;
  auto* net = w.CreateGameObject("Estradas")->AddComponent<RoadNetwork>();
  net->graph.AddCrossroad({0, 0, 0});
  net->graph.AddCrossroad({50, 0, 0});
  // Crossroads are named by the order in which they were added, from 0.
  net->graph.AddRoad(0, 1);
  auto* nav = w.CreateGameObject("Navegador")->AddComponent<RoadNavigator>();

  // A navigator exists but has no target yet, so the roads are drawn without a route.
  MapPicture map = MapOfScene(w);
  EXPECT_EQ(map.crossroads.size(), 2u);
  ASSERT_EQ(map.roads.size(), 1u);
  EXPECT_EQ(map.roads[0].second, (Vector3{50, 0, 0}));
  EXPECT_TRUE(map.route.empty());
  EXPECT_FALSE(map.target);

  // Lies 5 beyond the last crossroad, so the route must run on to the target itself and not stop
  // at (50, 0, 0).
  nav->SetTargetPoint({55, 0, 0});
  map = MapOfScene(w);
  ASSERT_TRUE(map.target);
  EXPECT_EQ(*map.target, (Vector3{55, 0, 0}));
  EXPECT_EQ(map.route.back(), (Vector3{55, 0, 0}));
  nav->StopNavigation();
  EXPECT_TRUE(MapOfScene(w).route.empty());
}

}  // namespace
}  // namespace platform
