// The play map's GPS and photo mode, played through the map's own controls: each destination's route
// over the roads, the marker and icon, arriving, the map cursor on the car or the character, and the
// photo buttons in the car and on foot with the enter sequence between them.
#include "content/gps.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/content.hpp"
#include "content/mapa_novo.hpp"
#include "content/seletor_cor.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/log/log.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/ads/admob_ads.hpp"
#include "game/car/carro.hpp"
#include "game/frontend/oficina.hpp"
#include "game/frontend/oficina_entrar.hpp"
#include "game/character/personagem_controller.hpp"
#include "game/play/camera_print.hpp"
#include "game/play/game_controller.hpp"
#include "game/play/mapa_gps.hpp"
#include "platform/navigation/map_of_scene.hpp"
#include "platform/navigation/road_navigator.hpp"
#include "platform/vehicle/car_camera.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_events.hpp"
#include "engine/ui/widget_registry.hpp"
#include "tests/content/controles_cena.hpp"

namespace content {
namespace {

using engine::GameObject;
using engine::Vector3;
using game::AdmobAds;
using game::CameraPrint;
using game::Carro;
using game::MapaGPS;

// Strictly nearer than the tolerance, in world units. It also compares forward directions, which
// are unit vectors, where 0.001 is a very small turn.
bool Perto(const Vector3& a, const Vector3& b, float tolerancia = 1e-3f) {
  return Vector3::Distance(a, b) < tolerancia;
}

// The point of segment a-b nearest to p, on the ground.
float DistanciaAoSegmento(Vector3 p, Vector3 a, Vector3 b) {
  // Heights are dropped so that a tall object and a flat road are compared on the ground. The
  // parameters are copies, so the caller's points keep theirs.
  p.y = a.y = b.y = 0;
  const Vector3 ab = b - a;
  // The share of the way from a to b, clamped to the segment's ends. With a at x 0, b at x 10 and
  // p at x 13, z 4, it is 130 / 100 = 1.3, cut to 1, so the distance is measured to b and is 5.
  // The two ends must differ on the ground, or this divides by zero.
  const float t = std::clamp(Vector3::Dot(p - a, ab) / Vector3::Dot(ab, ab), 0.0f, 1.0f);
  return Vector3::Distance(p, a + ab * t);
}

TEST(EstradasMapaNovoTest, EveryCrossroadIsReachedAndEveryDestinationOverTheRoads) {
  const platform::RoadGraph g = EstradasMapaNovo();
  // Fatal, because the loop measures from crossroad 0.
  ASSERT_FALSE(g.Crossroads().empty());
  for (int i = 1; i < static_cast<int>(g.Crossroads().size()); ++i)
    EXPECT_FALSE(g.ShortestPath(0, i).empty()) << g.Crossroads()[static_cast<std::size_t>(i)].name;
  const Vector3 inicio{0, 0, -3};  // where the character starts
  for (const DestinoGPS& d : kDestinosGPS) {
    SCOPED_TRACE(std::string(d.nome));
    const std::vector<Vector3> rota = g.Route(inicio, d.posicao);
    // Three points are the start, one crossroad and the destination. The check is fatal because
    // the last-but-one point is read below.
    ASSERT_GE(rota.size(), 3u) << "over at least one crossroad, not straight across";
    EXPECT_EQ(rota.back(), d.posicao);
    // The last crossroad is the destination's own street, a short walk from it.
    EXPECT_LT(Vector3::Distance(rota[rota.size() - 2], d.posicao), 45.0f);
  }
}

// A road through a lamp post or the fuel station would send the driver into it.
TEST(EstradasMapaNovoTest, NoRoadRunsThroughWhatStandsOnTheMap) {
  engine::World world;
  RegisterAll(world);
  ASSERT_TRUE(world.LoadScene(kMapaNovo));
  // A step of zero length lets the scene start without moving time on.
  world.Step(0.0f);
  const platform::MapPicture mapa = platform::MapOfScene(world);
  // With an empty list the loops below would check nothing and still pass.
  ASSERT_FALSE(mapa.obstacles.empty());
  ASSERT_FALSE(mapa.roads.empty());
  for (const platform::MapRect& o : mapa.obstacles) {
    // The obstacle is treated as a circle around its centre: half its longer side plus 1.5 units
    // of clearance. A 4 by 2 box gives 2 + 1.5 = 3.5, and each road must stay farther away than
    // that.
    const float raio = std::max(o.size.x, o.size.y) / 2 + 1.5f;
    for (const auto& [a, b] : mapa.roads)
      EXPECT_GT(DistanciaAoSegmento(o.center, a, b), raio)
          << o.name << " on the road from " << a.x << "," << a.z << " to " << b.x << "," << b.z;
  }
}

// Loads the play map afresh for each test and keeps pointers to its GPS, hub and photo mode. They
// are taken after the first step, belong to the world and may be null, so tests check them where
// it matters.
class GpsNoMapaTest : public ::testing::Test {
 protected:
  GpsNoMapaTest() {
    // A fatal assertion cannot be used in a constructor, so a failed load is only recorded here.
    RegisterAll(world);
    EXPECT_TRUE(world.LoadScene(kMapaNovo));
    world.Step(0.0f);
    gps = MapaGPS::Instance();
    hub = game::GameController::Instance();
    print = CameraPrint::Instance();
  }
  ~GpsNoMapaTest() override {
    // These two are static and outlive the world. Left alone, the callback and the top-view flag
    // would carry over into the next test. The body runs before the members are destroyed, so the
    // callback is dropped while the world still exists.
    platform::CarCamera::onViewChanged = nullptr;
    platform::CarCamera::isTopCamera = false;
  }

  // The marker is the first child of the target with that index. The index must be in range and
  // the target must have a child, as neither is checked.
  GameObject& Marcador(int i) const { return gps->targets[static_cast<std::size_t>(i)]->transform().Children().front()->gameObject(); }

  // The driving example's walk to the driver door, the enter button, and the seat.
  void EntrarNoCarro() {
    world.RunFor(3.5f);
    // One axis at a time, held for half a second and then released for another half, so the
    // character stops before the next leg. The input is static, so an axis left at 1 would keep
    // acting after the walk.
    for (const char* eixo : {"Vertical", "Horizontal"}) {
      engine::Input::SetAxis(eixo, 1);
      world.RunFor(0.5f);
      engine::Input::SetAxis(eixo, 0);
      world.RunFor(0.5f);
    }
    // A fatal failure here leaves only this helper. The calling test carries on, so its later
    // checks may fail as well.
    ASSERT_TRUE(test::Tocar("GameController.EntrarCarro"));
    world.RunFor(4.0f);
    ASSERT_TRUE(Carro::Instance()->carro.playerDentroCarro);
  }

  // Declared before the world, so it is already capturing while the world is built and loaded, and
  // is destroyed after it.
  engine::LogCapture log;
  engine::World world;
  MapaGPS* gps = nullptr;
  game::GameController* hub = nullptr;
  CameraPrint* print = nullptr;
};

TEST_F(GpsNoMapaTest, EachDestinationButtonSetsItsRouteMarkerAndIconAndTheClearButtonDropsThem) {
  ASSERT_NE(gps, nullptr);
  // The targets and the table of destinations share their index, which the loop below uses for
  // both.
  ASSERT_EQ(gps->targets.size(), kDestinosGPS.size());
  const platform::RoadNavigator* nav = gps->navigator.Get();
  ASSERT_NE(nav, nullptr);
  world.RunFrames(1);
  EXPECT_EQ(gps->targetIcon->color, engine::Color::Clear());
  // Controle gives null for a control that cannot be used at the moment, which is how these tests
  // tell that a button is hidden.
  EXPECT_EQ(test::Controle("MapaGPS.SetDestino", "0"), nullptr) << "the destinations come with the full map";
  ASSERT_TRUE(test::Tocar("MapaGPS.AbrirMapa"));
  for (int i = 0; i < static_cast<int>(kDestinosGPS.size()); ++i) {
    SCOPED_TRACE(std::string(kDestinosGPS[static_cast<std::size_t>(i)].nome));
    ASSERT_TRUE(test::Tocar("MapaGPS.SetDestino", std::to_string(i)));
    world.RunFrames(1);
    EXPECT_TRUE(nav->IsNavigating());
    ASSERT_FALSE(nav->Route().empty());
    EXPECT_EQ(nav->Route().back(), kDestinosGPS[static_cast<std::size_t>(i)].posicao);
    EXPECT_EQ(gps->targetIcon->color, engine::Color::White());
    // Nothing is cleared between two choices, so picking the next destination must itself switch
    // the previous marker off and leave exactly one on.
    for (int j = 0; j < static_cast<int>(kDestinosGPS.size()); ++j)
      EXPECT_EQ(Marcador(j).ActiveSelf(), j == i) << "marker " << j;
  }
  ASSERT_TRUE(test::Tocar("MapaGPS.LimparGPS"));
  // Checked with no frame in between: clearing takes effect within the press itself.
  EXPECT_FALSE(nav->IsNavigating());
  EXPECT_TRUE(nav->Route().empty());
  EXPECT_EQ(gps->targetIcon->color, engine::Color::Clear());
  for (int j = 0; j < static_cast<int>(kDestinosGPS.size()); ++j) EXPECT_FALSE(Marcador(j).ActiveSelf()) << j;
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(GpsNoMapaTest, TheMapButtonOpensTheFullMapAndTheCloseButtonTakesItsPlace) {
  const platform::MapView* vista = gps->map.Get();
  ASSERT_NE(vista, nullptr);
  EXPECT_EQ(vista->Mode(), platform::MapViewMode::Navigator);
  // The open and close buttons trade places, so only one of them can be found in each mode. The
  // destination and clear buttons follow the full map.
  EXPECT_EQ(test::Controle("MapaGPS.FecharMapa"), nullptr);
  ASSERT_TRUE(test::Tocar("MapaGPS.AbrirMapa"));
  EXPECT_EQ(vista->Mode(), platform::MapViewMode::FullScreen);
  EXPECT_EQ(test::Controle("MapaGPS.AbrirMapa"), nullptr) << "pressed twice, it would open an open map";
  EXPECT_NE(test::Controle("MapaGPS.SetDestino", "3"), nullptr);
  EXPECT_NE(test::Controle("MapaGPS.LimparGPS"), nullptr);
  ASSERT_TRUE(test::Tocar("MapaGPS.FecharMapa"));
  EXPECT_EQ(vista->Mode(), platform::MapViewMode::Navigator);
  EXPECT_NE(test::Controle("MapaGPS.AbrirMapa"), nullptr);
  EXPECT_EQ(test::Controle("MapaGPS.SetDestino", "3"), nullptr);
  EXPECT_EQ(test::Controle("MapaGPS.LimparGPS"), nullptr);
}

// The full map opened in the garage, seated, with the in-car HUD beside the garage's panel and its
// colour pickers' openers: every destination still takes a finger, and nothing of the HUD or the
// garage is covered by them.
TEST_F(GpsNoMapaTest, InTheGarageTheOpenMapsDestinationsAndEverythingElseTakeAFinger) {
  const game::OficinaEntrar* gatilho = world.FindObjectOfType<game::OficinaEntrar>();
  ASSERT_TRUE(gatilho && gatilho->painelOficina);
  engine::Transform* seletores = gatilho->painelOficina->transform().Find("Seletores");
  ASSERT_NE(seletores, nullptr);
  // The pickers are built here, before the car enters, so that their openers are present once the
  // garage shows its panel.
  MontarSeletoresOficina(world, seletores->gameObject());
  EntrarNoCarro();
  // The car is put straight onto destination 0, the garage, and slightly above the ground. The
  // frames after it give the garage time to notice the car.
  Carro::Instance()->transform().SetPosition(kDestinosGPS[0].posicao + Vector3(0, 0.3f, 0));
  world.RunFrames(5);
  ASSERT_TRUE(game::Oficina::Instance() && game::Oficina::Instance()->Dentro());
  const GameObject* abrirCor = GameObject::Find("AbrirCorRoda");
  ASSERT_TRUE(abrirCor && abrirCor->ActiveInHierarchy()) << "the garage's picker openers are up";
  ASSERT_TRUE(test::Tocar("MapaGPS.AbrirMapa"));
  world.RunFrames(1);
  int destinos = 0;
  for (const engine::WidgetInfo& info : engine::WidgetRegistry::List()) {
    engine::Widget* w = info.widget.Get();
    // The registry may still list a widget that is gone, and one without a RectTransform has no
    // place in the screen layout, so both are passed over.
    if (!w || !w->gameObject().GetComponent<engine::RectTransform>()) continue;
    const engine::PressLanding onde = engine::UiEvents::Landing(w->gameObject());
    if (!w->gameObject().ActiveInHierarchy()) continue;
    if (info.path.find("ListaDestinos") != std::string::npos) ++destinos;
    // A press on the widget must land on the widget itself. If something lies over it, the message
    // names what took the press.
    EXPECT_TRUE(onde.reachesTarget) << info.path << " is covered by " << (onde.object ? onde.object->name : std::string("nothing"));
  }
  // The list holds one widget more than there are destinations. The count also catches a missing
  // list, which the loop alone would let pass.
  EXPECT_EQ(destinos, static_cast<int>(kDestinosGPS.size()) + 1);
}

TEST_F(GpsNoMapaTest, TheCarDrivingIntoTheChosenDestinationEndsTheTripButAnotherDestinationDoesNot) {
  EntrarNoCarro();
  Carro& carro = *Carro::Instance();
  ASSERT_TRUE(test::Tocar("MapaGPS.AbrirMapa"));
  ASSERT_TRUE(test::Tocar("MapaGPS.SetDestino", "1"));  // the fuel station
  world.RunFrames(1);
  // Through the garage, another destination whose marker is off: the trip goes on.
  auto* corpo = carro.gameObject().GetComponent<engine::Rigidbody>();
  ASSERT_NE(corpo, nullptr);
  carro.transform().SetPosition(kDestinosGPS[0].posicao + Vector3(0, 0.3f, 0));
  // The arrival is noticed while frames run, not when the position is set.
  world.RunFrames(5);
  EXPECT_TRUE(gps->Navegando());
  // This is the chosen index, so the trip must end by itself, with the marker and icon cleared as
  // if the clear button had been pressed.
  carro.transform().SetPosition(kDestinosGPS[1].posicao + Vector3(0, 0.3f, 0));
  world.RunFrames(5);
  EXPECT_FALSE(gps->Navegando());
  EXPECT_FALSE(Marcador(1).ActiveSelf());
  EXPECT_EQ(gps->targetIcon->color, engine::Color::Clear());
}

TEST_F(GpsNoMapaTest, TheMapCursorSitsOnTheCharacterOnFootAndOnTheCarSeated) {
  const platform::RoadNavigator* nav = gps->navigator.Get();
  const engine::Transform* cursor = nav->follow.Get();
  ASSERT_NE(cursor, nullptr);
  GameObject& jogador = *game::PersonagemController::Instance()->personagem.player;
  // A turn of 30 degrees that the cursor has to copy, so a cursor that follows only the position
  // would fail.
  jogador.transform().SetEulerAngles({0, 30, 0});
  world.RunFrames(1);
  EXPECT_TRUE(Perto(cursor->Position(), jogador.transform().Position()));
  EXPECT_NEAR(cursor->EulerAngles().y, 30.0f, 0.01f) << "it turns with the character";

  EntrarNoCarro();
  const engine::Transform& carro = Carro::Instance()->transform();
  world.RunFrames(1);
  EXPECT_TRUE(Perto(cursor->Position(), carro.Position()));
  // Compares where the two point, since the same turn can be written as two quaternions of
  // opposite sign.
  EXPECT_TRUE(Perto(cursor->Rotation() * Vector3::Forward(), carro.Rotation() * Vector3::Forward()));

  // The route starts from the cursor, so from the car.
  ASSERT_TRUE(test::Tocar("MapaGPS.AbrirMapa"));
  ASSERT_TRUE(test::Tocar("MapaGPS.SetDestino", "2"));
  ASSERT_FALSE(nav->Route().empty());
  EXPECT_TRUE(Perto(nav->Route().front(), carro.Position()));

  // Without a car the cursor stays where it was.
  const Vector3 ultimo = cursor->Position();
  world.Destroy(&Carro::Instance()->gameObject());
  // The removal is deferred, so the frames both carry it out and let the cursor update without a
  // car. The carro reference above must not be used from here on.
  world.RunFrames(2);
  ASSERT_EQ(Carro::Instance(), nullptr);
  EXPECT_TRUE(Perto(cursor->Position(), ultimo));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// The HUD groups the photo mode hides, and whether each shows.
struct Grupos {
  // The order matters: Ver fills the fields by position, and as they are all bool, a swapped pair
  // would still compile. The first six come from the photo mode's car part, the last four from its
  // player part.
  bool canvasCarro, controles, printCarro, logoCarro, geral, locais;
  bool printPlayer, logoPlayer, cams, pad;
};

Grupos Ver(const CameraPrint& p) {
  return {p.carro.dashboard->ActiveSelf(),   p.carro.controllerButtons->ActiveSelf(),
          p.carro.bntPrint->ActiveSelf(),    p.carro.bntLogo->ActiveSelf(),
          p.carro.canvasGeral->ActiveSelf(), p.carro.canvasLocaisMapa->ActiveSelf(),
          p.player.bntPrint->ActiveSelf(),   p.player.bntLogo->ActiveSelf(),
          p.player.cams->ActiveSelf(),       p.player.joystickRegion->ActiveSelf()};
}

TEST_F(GpsNoMapaTest, ThePhotoButtonOnFootHidesTheHudAndBannerAndTheLogoBringsThemBack) {
  ASSERT_NE(print, nullptr);
  const AdmobAds* ads = world.FindObjectOfType<AdmobAds>();
  world.RunFor(1.0);  // the banner loads
  ASSERT_EQ(ads->Banner(), AdmobAds::BannerState::Shown);
  ASSERT_TRUE(test::Tocar("CameraPrint.EsconderMostrarUIPlayer"));
  EXPECT_TRUE(print->UiEscondida());
  EXPECT_EQ(ads->Banner(), AdmobAds::BannerState::Hidden);
  const Grupos escondido = Ver(*print);
  // The negated chain of ors passes only if each of these groups is off.
  EXPECT_FALSE(escondido.geral || escondido.locais || escondido.printPlayer || escondido.cams || escondido.pad);
  EXPECT_TRUE(escondido.logoPlayer);
  EXPECT_EQ(test::Controle("MapaGPS.AbrirMapa"), nullptr) << "the GPS screen is hidden";

  // Only the logo is left to press.
  ASSERT_TRUE(test::Tocar("CameraPrint.EsconderMostrarUIPlayer"));
  EXPECT_FALSE(print->UiEscondida());
  EXPECT_EQ(ads->Banner(), AdmobAds::BannerState::Shown);
  const Grupos visto = Ver(*print);
  EXPECT_TRUE(visto.geral && visto.locais && visto.printPlayer && visto.cams && visto.pad);
  EXPECT_FALSE(visto.logoPlayer);
  EXPECT_NE(test::Controle("GameController.PlayerMudarCamera", "1"), nullptr) << "the view buttons kept their place";
}

TEST_F(GpsNoMapaTest, ThePhotoButtonInTheCarHidesTheWholeInCarHudAndTheLogoBringsItBack) {
  EntrarNoCarro();
  // No separate wait for the banner: getting in takes 3.5 + 2 + 4 = 9.5 s, far longer than the one
  // second it is given in the test on foot.
  const AdmobAds* ads = world.FindObjectOfType<AdmobAds>();
  ASSERT_EQ(ads->Banner(), AdmobAds::BannerState::Shown);
  ASSERT_TRUE(test::Tocar("CameraPrint.EsconderMostrarUI"));
  EXPECT_EQ(ads->Banner(), AdmobAds::BannerState::Hidden);
  const Grupos escondido = Ver(*print);
  EXPECT_FALSE(escondido.canvasCarro || escondido.controles || escondido.printCarro || escondido.geral || escondido.locais);
  EXPECT_TRUE(escondido.logoCarro);
  EXPECT_EQ(test::Controle("GameController.SairCarro"), nullptr) << "no way out of the car under the logo";
  // Lets the frame updates run while the HUD is hidden, so the second press is tried on a settled
  // state and not in the same frame.
  world.RunFrames(3);

  ASSERT_TRUE(test::Tocar("CameraPrint.EsconderMostrarUI"));
  EXPECT_EQ(ads->Banner(), AdmobAds::BannerState::Shown);
  const Grupos visto = Ver(*print);
  EXPECT_TRUE(visto.canvasCarro && visto.controles && visto.printCarro && visto.geral && visto.locais);
  EXPECT_FALSE(visto.logoCarro);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// On foot with the photo mode on, the player still gets in: seated, the in-car HUD shows, the flag
// stays set, so the next press in the car shows (and does not hide).
TEST_F(GpsNoMapaTest, GettingInWithThePhotoModeOnShowsTheInCarHudAndTheNextPressShows) {
  world.RunFor(1.0);
  ASSERT_TRUE(test::Tocar("CameraPrint.EsconderMostrarUIPlayer"));
  ASSERT_TRUE(print->UiEscondida());
  // Together with the 1.0 s above this makes the 3.5 s that EntrarNoCarro waits, so the same walk
  // starts at the same moment and ends at the door. The helper itself is not used because the
  // photo mode has to be switched on first and the state checked halfway.
  world.RunFor(2.5f);
  for (const char* eixo : {"Vertical", "Horizontal"}) {
    engine::Input::SetAxis(eixo, 1);
    world.RunFor(0.5f);
    engine::Input::SetAxis(eixo, 0);
    world.RunFor(0.5f);
  }
  ASSERT_TRUE(test::Tocar("GameController.EntrarCarro"));
  // Getting in: the in-car HUD the hub has just shown is off until the seat.
  const Grupos entrando = Ver(*print);
  // The enter press must not leave parts of the HUD on during the sequence, although the photo
  // mode was switched on from the on-foot side.
  EXPECT_FALSE(entrando.canvasCarro || entrando.controles || entrando.printCarro || entrando.geral || entrando.locais);
  EXPECT_EQ(test::Controle("CameraPrint.EsconderMostrarUI"), nullptr);
  world.RunFor(4.0f);
  ASSERT_TRUE(Carro::Instance()->carro.playerDentroCarro);
  const Grupos sentado = Ver(*print);
  EXPECT_TRUE(sentado.canvasCarro && sentado.controles && sentado.printCarro && sentado.geral && sentado.locais);
  EXPECT_FALSE(sentado.logoCarro);
  // The HUD is visible while the flag still says hidden, and the banner follows the flag, so it
  // stays away.
  EXPECT_TRUE(print->UiEscondida());
  EXPECT_EQ(world.FindObjectOfType<AdmobAds>()->Banner(), AdmobAds::BannerState::Hidden);

  // The press flips the flag from true to false, which is the showing direction: the HUD stays on
  // and the banner returns. Had taking the seat reset the flag, this press would hide the HUD.
  ASSERT_TRUE(test::Tocar("CameraPrint.EsconderMostrarUI"));
  EXPECT_FALSE(print->UiEscondida());
  EXPECT_EQ(world.FindObjectOfType<AdmobAds>()->Banner(), AdmobAds::BannerState::Shown);
  EXPECT_TRUE(Ver(*print).printCarro);
}

}  // namespace
}  // namespace content
