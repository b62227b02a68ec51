/*
 * Tests a GPS screen that sends a navigator to one of several destinations and keeps three things
 * in step with it: the destination's marker, the target icon's colour and the map view's mode.
 * SetDestino() takes an index into the target list, hides the marker of the previous index and
 * starts the route; LimparGPS() undoes this for the remembered index. The fixture builds a small
 * road graph with real navigator and map components, so the tests read the resulting route rather
 * than a mock's calls.
 */
#include "game/play/mapa_gps.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/log/log.hpp"
#include "engine/ui/image.hpp"
#include "platform/navigation/road_navigator.hpp"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

// Three destinations along one road, each with its marker as child 0 and a second child that
// must never be touched; the navigator, its map view and the icon.
class MapaGPSTest : public ::testing::Test {
 protected:
  MapaGPSTest() {
    GameObject* raiz = world.CreateGameObject("GPS");
    auto* rede = raiz->AddComponent<platform::RoadNetwork>();
    // The road is an L: 100 units along z from a to b, then 100 along x from b to c.
    const int a = rede->graph.AddCrossroad({0, 0, 0});
    const int b = rede->graph.AddCrossroad({0, 0, 100});
    const int c = rede->graph.AddCrossroad({100, 0, 100});
    rede->graph.AddRoad(a, b);
    rede->graph.AddRoad(b, c);
    nav = raiz->AddComponent<platform::RoadNavigator>();
    vista = world.CreateGameObject("Mapa")->AddComponent<platform::MapView>();
    vista->navigator = nav;
    icone = world.CreateGameObject("Icone")->AddComponent<engine::Image>();
    gps = raiz->AddComponent<MapaGPS>();
    gps->navigator = nav;
    gps->map = vista;
    gps->targetIcon = icone;
    for (const Vector3& p : lugares) {
      GameObject* destino = world.CreateGameObject("Destino");
      destino->transform().SetPosition(p);
      // The marker has to be created before the sign below, since the component finds it as child
      // 0 of the destination.
      marcadores.push_back(world.CreateGameObject("Marcador", &destino->transform()));
      marcadores.back()->SetActive(false);
      outros.push_back(world.CreateGameObject("Placa", &destino->transform()));
      gps->targets.push_back(destino);
    }
    world.Step(0.0f);
  }

  std::vector<bool> Marcadores() const {
    std::vector<bool> v;
    for (const GameObject* m : marcadores) v.push_back(m->ActiveSelf());
    return v;
  }

  engine::LogCapture log;
  engine::World world;
  // The places lie a little off the road, for example 5 units beside a-b or 10 beyond c, so a
  // route's last point is distinguishable from the crossroads.
  const std::vector<Vector3> lugares = {{5, 0, 10}, {-5, 0, 95}, {110, 0, 100}};
  platform::RoadNavigator* nav = nullptr;
  platform::MapView* vista = nullptr;
  engine::Image* icone = nullptr;
  MapaGPS* gps = nullptr;
  std::vector<GameObject*> marcadores, outros;
};

TEST_F(MapaGPSTest, StartsIdleWithTheIconClear) {
  EXPECT_EQ(icone->color, Color::Clear());
  // Index 0 is also the value before any choice, so it does not by itself mean that destination 0
  // was picked; Navegando() tells the two apart.
  EXPECT_EQ(gps->CurrentTargetIndex(), 0);
  EXPECT_FALSE(gps->Navegando());
}

TEST_F(MapaGPSTest, AnotherDestinationHidesThePreviousMarkerAndTheRouteEndsAtTheNewOne) {
  gps->SetDestino(2);
  EXPECT_EQ(Marcadores(), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(icone->color, Color::White());
  EXPECT_EQ(nav->TargetPoint(), lugares[2]);
  ASSERT_FALSE(nav->Route().empty());
  EXPECT_EQ(nav->Route().back(), lugares[2]);
  // One start point, three crossroads and the destination itself make 5.
  EXPECT_EQ(nav->Route().size(), 5u) << "from the start over the three crossroads";

  gps->SetDestino(0);
  EXPECT_EQ(Marcadores(), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(nav->TargetPoint(), lugares[0]);
  EXPECT_EQ(nav->Route().back(), lugares[0]);
  EXPECT_EQ(gps->CurrentTargetIndex(), 0);
  // The second children stay on through both changes, as only child 0 is switched.
  for (const GameObject* o : outros) EXPECT_TRUE(o->ActiveSelf());
}

// Previous and new marker are the same object here, so hiding must come before showing; the other
// way round would leave it off.
TEST_F(MapaGPSTest, TheSameDestinationAgainKeepsItsMarkerShown) {
  gps->SetDestino(1);
  gps->SetDestino(1);
  EXPECT_EQ(Marcadores(), (std::vector<bool>{false, true, false}));
  EXPECT_TRUE(gps->Navegando());
}

TEST_F(MapaGPSTest, ClearingHidesTheMarkerStopsTheRouteAndClearsTheIcon) {
  gps->SetDestino(1);
  gps->LimparGPS();
  EXPECT_EQ(Marcadores(), (std::vector<bool>{false, false, false}));
  EXPECT_FALSE(nav->IsNavigating());
  EXPECT_TRUE(nav->Route().empty());
  EXPECT_EQ(icone->color, Color::Clear());
  EXPECT_EQ(gps->CurrentTargetIndex(), 1) << "the index stays for the next clear";
}

// Before any choice the clear still hides destination 0's marker, which the scene may have left on.
TEST_F(MapaGPSTest, ClearingBeforeAnyChoiceHidesTheFirstMarker) {
  // The remembered index starts at 0, which is why a clear without any choice reaches this marker.
  marcadores[0]->SetActive(true);
  gps->LimparGPS();
  EXPECT_FALSE(marcadores[0]->ActiveSelf());
  EXPECT_FALSE(nav->IsNavigating());
  EXPECT_EQ(icone->color, Color::Clear());
}

TEST_F(MapaGPSTest, ANumberOutsideTheDestinationsChangesNothing) {
  gps->SetDestino(1);
  // With three targets the valid indices are 0 to 2: -1 and 3 are the nearest misses, and the
  // integer limits catch arithmetic on the index. A rejected number leaves the running route to
  // destination 1 as it was.
  for (int fora : {-1, 3, INT_MAX, INT_MIN}) {
    SCOPED_TRACE(fora);
    gps->SetDestino(fora);
    EXPECT_EQ(Marcadores(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(nav->TargetPoint(), lugares[1]);
    EXPECT_EQ(icone->color, Color::White());
    EXPECT_EQ(gps->CurrentTargetIndex(), 1);
  }
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(MapaGPSTest, WithoutDestinationsOrWithAGoneOneNothingBreaks) {
  gps->SetDestino(0);
  // The list keeps its entry after the flush, but the reference in it is empty, so an index within
  // range is not enough to make a destination usable.
  world.Destroy(gps->targets[0].Get());
  world.FlushDestroyed();
  gps->LimparGPS();  // the marker went with its destination
  EXPECT_FALSE(nav->IsNavigating());
  gps->SetDestino(0);
  EXPECT_FALSE(nav->IsNavigating()) << "a destination that is gone is not chosen";
  // With an empty list even the remembered index 0 is out of range, so the clear has to check it
  // as well.
  gps->targets.clear();
  gps->SetDestino(0);
  gps->LimparGPS();
  EXPECT_FALSE(nav->IsNavigating());
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(MapaGPSTest, TheMapOpensFullScreenAndClosesToTheCorner) {
  gps->AbrirMapa();
  EXPECT_EQ(vista->Mode(), platform::MapViewMode::FullScreen);
  // Opening sets a mode and is no toggle, so a second call leaves the map full screen.
  gps->AbrirMapa();
  EXPECT_EQ(vista->Mode(), platform::MapViewMode::FullScreen);
  gps->FecharMapa();
  EXPECT_EQ(vista->Mode(), platform::MapViewMode::Navigator);
}

TEST_F(MapaGPSTest, TheInstanceIsAnActiveScreen) {
  GameObject* outro = world.CreateGameObject("Outro");
  outro->AddComponent<MapaGPS>();
  gps->gameObject().SetActive(false);
  // The lookup passes over the screen on the inactive object and finds the other one.
  EXPECT_EQ(MapaGPS::Instance(), outro->GetComponent<MapaGPS>());
  gps->gameObject().SetActive(true);
  EXPECT_EQ(MapaGPS::Instance(), outro->GetComponent<MapaGPS>()) << "the one found stays cached";
  world.Destroy(outro);
  world.FlushDestroyed();
  // Destroying the cached screen empties the cache, and the next call searches again and finds the
  // one that is active by now.
  EXPECT_EQ(MapaGPS::Instance(), gps);
}

}  // namespace
}  // namespace game
