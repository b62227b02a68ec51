// The play map's trigger zones: the fuel station's (car garage kind), the house gate's and a
// trailer garage's, for the car, the walking player and the trailer, entering and leaving; and the
// easter eggs, each for its car, once for the two-cars egg.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/content.hpp"
#include "content/lugares_mapa.hpp"
#include "content/mapa_novo.hpp"
#include "engine/animation/animator.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/ads/admob_ads.hpp"
#include "game/car/carro.hpp"
#include "game/frontend/eventos_cenas.hpp"
#include "game/play/evento_turbo_temporario.hpp"
#include "game/play/eventos_cena_carro.hpp"
#include "game/play/game_controller.hpp"
#include "platform/vehicle/car_camera.hpp"
#include "platform/vehicle/car_controller.hpp"
#include "tests/content/controles_cena.hpp"

namespace content {
namespace {

using engine::GameObject;
using game::EventoTurboTemporario;
using game::EventosCenaCarro;

std::string Banner() {
  const game::AdmobAds* ads = engine::World::Current().FindObjectOfType<game::AdmobAds>();
  return std::string(game::AdmobAds::BannerStateName(ads ? ads->Banner() : game::AdmobAds::BannerState::None));
}

// The map opened, the banner up, and a collider of each tag a zone tells apart.
class ZonasTeste : public ::testing::Test {
 protected:
  ZonasTeste() {
    RegisterAll(world);
    EXPECT_TRUE(world.LoadScene(kMapaNovo));
    world.Step(0.0f);
    world.RunFor(1.0);  // the banner's fill
    hub = game::GameController::Instance();
    carro = game::Carro::Instance();
    if (carro) {
      engine::Transform* c = carro->transform().Find("ColisorCarro");
      colisorCarro = c ? c->gameObject().GetComponent<engine::Collider>() : nullptr;
    }
    for (const char* tag : {"Player", "Carretinha", "CarroInteragir"}) {
      GameObject* go = world.CreateGameObject(std::string("Teste") + tag);
      go->tag = tag;
      go->transform().SetPosition({0, -50, 0});  // far from every zone
      outros.push_back(go->AddComponent<engine::BoxCollider>());
    }
  }
  ~ZonasTeste() override {
    platform::CarCamera::onViewChanged = nullptr;
    platform::CarCamera::isTopCamera = false;
  }
  void SetUp() override {
    ASSERT_NE(hub, nullptr);
    ASSERT_NE(carro, nullptr);
    ASSERT_NE(colisorCarro, nullptr);
    ASSERT_EQ(Banner(), "shown");
  }

  engine::Collider& Tag(const std::string& tag) {
    if (tag == "ColisorCarro") return *colisorCarro;
    for (engine::Collider* c : outros)
      if (c->gameObject().tag == tag) return *c;
    ADD_FAILURE() << tag;
    return *colisorCarro;
  }

  engine::World world;
  game::GameController* hub = nullptr;
  game::Carro* carro = nullptr;
  engine::Collider* colisorCarro = nullptr;
  std::vector<engine::Collider*> outros;
};

struct CasoZona {
  const char* nome;
  bool posto, carretinha, portao;
  const char* tag;
  bool dentroCarro;
  int entradas, saidas;  // how often each list runs
  const char* bannerDentro;  // the banner after entering, then "shown" again after leaving if hidden
  bool entregaPortao;
};

TEST_F(ZonasTeste, EachZoneFiresForItsCollidersOnEntryAndExit) {
  const std::vector<CasoZona> casos = {
      {"posto, car with the player", true, false, false, "ColisorCarro", true, 1, 1, "hidden", false},
      // A car rolling in empty fires nothing on entry, but leaving still runs and shows the banner.
      {"posto, empty car", true, false, false, "ColisorCarro", false, 0, 1, "shown", false},
      {"posto, walking player", true, false, false, "Player", false, 0, 0, "shown", false},
      {"portao, car", false, false, true, "ColisorCarro", true, 1, 1, "shown", true},
      {"portao, walking player", false, false, true, "Player", false, 1, 1, "shown", true},
      {"portao, the car's interaction collider", false, false, true, "CarroInteragir", false, 0, 0, "shown", false},
      {"carretinha, trailer", false, true, false, "Carretinha", false, 1, 1, "hidden", false},
      {"carretinha, car", false, true, false, "ColisorCarro", true, 0, 0, "shown", false},
      // Two flags that both match run the list twice.
      {"posto and portao, car with the player", true, false, true, "ColisorCarro", true, 2, 2, "hidden", true},
  };
  for (const CasoZona& c : casos) {
    SCOPED_TRACE(c.nome);
    GameObject& pai = *world.CreateGameObject("Portao");
    auto* animator = pai.AddComponent<engine::Animator>();
    animator->AddParameter("AbrirFechar", engine::AnimatorParameterType::Trigger);
    animator->SetEnabled(false);
    GameObject& go = *world.CreateGameObject("Zona", &pai.transform());
    auto* zona = go.AddComponent<EventosCenaCarro>();
    zona->oficinaCarroEposto = c.posto;
    zona->oficinaCarretinha = c.carretinha;
    zona->portaoConstrucao = c.portao;
    int entradas = 0, saidas = 0;
    zona->CarEnterEvent.AddListener([&] { ++entradas; });
    zona->CarExitEvent.AddListener([&] { ++saidas; });
    hub->animatorPortao = nullptr;
    carro->carro.playerDentroCarro = c.dentroCarro;

    zona->OnTriggerEnter(Tag(c.tag));
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(entradas, c.entradas);
    EXPECT_EQ(Banner(), c.bannerDentro);
    EXPECT_EQ(hub->animatorPortao.Get(), c.entregaPortao ? animator : nullptr);
    EXPECT_EQ(animator->Enabled(), c.entregaPortao);

    // Leaving does not ask whether the player is in the car.
    carro->carro.playerDentroCarro = false;
    zona->OnTriggerExit(Tag(c.tag));
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(saidas, c.saidas);
    EXPECT_EQ(Banner(), "shown");
    EXPECT_FALSE(animator->Enabled());
    // The hub keeps the gate it was handed.
    EXPECT_EQ(hub->animatorPortao.Get(), c.entregaPortao ? animator : nullptr);
    world.DestroyImmediate(&pai);
  }
}

// The older scene-event zone on the same collider fires as well: both lists run, and the banner is
// hidden by both.
TEST_F(ZonasTeste, ASceneEventZoneBesideItFiresToo) {
  GameObject& go = *world.CreateGameObject("ZonaDupla");
  auto* nova = go.AddComponent<EventosCenaCarro>();
  auto* antiga = go.AddComponent<game::EventosCenas>();
  nova->oficinaCarroEposto = antiga->oficinaCarroEposto = true;
  int vezes = 0;
  nova->CarEnterEvent.AddListener([&] { ++vezes; });
  antiga->EnterEvent.AddListener([&] { ++vezes; });
  carro->carro.playerDentroCarro = true;
  for (engine::Component* c : std::vector<engine::Component*>{nova, antiga}) c->OnTriggerEnter(*colisorCarro);
  EXPECT_EQ(vezes, 2);
  world.Step(1.0f / 60.0f);
  EXPECT_EQ(Banner(), "hidden");
}

// Driving the seated player's car into the fuel station's zone shows the pump panel; out again hides
// it. The car is put down on either side of the zone, as a quick drive would bring it.
TEST_F(ZonasTeste, TheFuelStationZoneShowsThePanelForTheSeatedPlayer) {
  auto painel = [] {
    GameObject* canvas = GameObject::Find("CanvasMapa");
    engine::Transform* p = canvas ? canvas->transform().Find("PainelPosto") : nullptr;
    return p && p->gameObject().ActiveSelf();
  };
  auto* corpo = carro->gameObject().GetComponent<engine::Rigidbody>();
  ASSERT_NE(corpo, nullptr);
  auto levar = [&](engine::Vector3 onde) {
    carro->transform().SetPosition(onde);
    corpo->SetVelocity(engine::Vector3::Zero());
    world.RunFor(0.2);
  };
  carro->carro.playerDentroCarro = true;
  levar(kZonaPosto + engine::Vector3(0, 0.5f, -20));
  EXPECT_FALSE(painel());
  levar(kZonaPosto + engine::Vector3(0, 0.5f, 0));
  EXPECT_TRUE(painel());
  EXPECT_EQ(Banner(), "hidden");
  levar(kZonaPosto + engine::Vector3(0, 0.5f, -20));
  EXPECT_FALSE(painel());
  EXPECT_EQ(Banner(), "shown");
}

TEST_F(ZonasTeste, TheGateButtonOpensAndShutsTheGateHandedOver) {
  hub->AbrirPortaoCasa();  // nothing handed over yet: nothing happens
  GameObject* zonaPortao = GameObject::Find("ZonaPortao");
  ASSERT_NE(zonaPortao, nullptr);
  auto* zona = zonaPortao->GetComponent<EventosCenaCarro>();
  ASSERT_NE(zona, nullptr);
  zona->OnTriggerEnter(Tag("Player"));
  ASSERT_TRUE(test::Tocar("GameController.AbrirPortaoCasa"));
  world.RunFor(2.5);
  engine::Animator* portao = hub->animatorPortao.Get();
  ASSERT_NE(portao, nullptr);
  EXPECT_EQ(portao->GetCurrentState(0).name, "Abrir");
  ASSERT_TRUE(test::Tocar("GameController.AbrirPortaoCasa"));
  world.RunFor(2.5);
  EXPECT_EQ(portao->GetCurrentState(0).name, "Fechar");
  zona->OnTriggerExit(Tag("Player"));
  EXPECT_EQ(test::Controle("GameController.AbrirPortaoCasa"), nullptr);
  // Out of the zone the gate stands still, even at a call that reaches the hub.
  hub->AbrirPortaoCasa();
  world.RunFor(2.5);
  EXPECT_EQ(portao->GetCurrentState(0).name, "Fechar");
}

// ---- the easter eggs ----------------------------------------------------------------------------

struct CasoOvo {
  const char* nome;
  bool EventoTurboTemporario::*flag;
  int numEasterEgg;
  int idCarro;
  const char* tag;
  bool dispara;
};

TEST_F(ZonasTeste, EachEggFiresForItsCarOnly) {
  using E = EventoTurboTemporario;
  const std::vector<CasoOvo> casos = {
      {"car 0, sticker", &E::SaveiroCros, 1, 0, "ColisorCarro", true},
      {"car 0, call list", &E::SaveiroCros, 2, 0, "ColisorCarro", true},
      {"car 0, variant 3", &E::SaveiroCros, 3, 0, "ColisorCarro", false},
      {"car 0 egg, car 1", &E::SaveiroCros, 1, 1, "ColisorCarro", false},
      {"car 0 egg, walking player", &E::SaveiroCros, 1, 0, "Player", false},
      {"car 19", &E::GolQuadrado, 0, 19, "ColisorCarro", true},
      {"car 19 egg, car 0", &E::GolQuadrado, 0, 0, "ColisorCarro", false},
      {"car 21", &E::SaveiroG4, 0, 21, "ColisorCarro", true},
      {"car 23", &E::Amarok, 0, 23, "ColisorCarro", true},
      {"car 13", &E::Golf, 0, 13, "ColisorCarro", true},
      {"car 25", &E::L200, 0, 25, "ColisorCarro", true},
      {"car 25 egg, car 13", &E::L200, 0, 13, "ColisorCarro", false},
      {"car 2, walking player", &E::SaveiroQuadrada, 0, 2, "Player", true},
      {"car 2, the car itself", &E::SaveiroQuadrada, 0, 2, "ColisorCarro", false},
      {"car 2 egg, car 0 current", &E::SaveiroQuadrada, 0, 0, "Player", false},
      {"car 19 egg, trailer", &E::GolQuadrado, 0, 19, "Carretinha", false},
  };
  for (const CasoOvo& c : casos) {
    SCOPED_TRACE(c.nome);
    auto* ovo = world.CreateGameObject("Ovo")->AddComponent<EventoTurboTemporario>();
    ovo->*c.flag = true;
    ovo->numEasterEgg = c.numEasterEgg;
    int vezes = 0;
    ovo->CarEnterEvent.AddListener([&] { ++vezes; });
    carro->carro.idCarro = c.idCarro;
    ovo->OnTriggerEnter(Tag(c.tag));
    EXPECT_EQ(vezes, c.dispara ? 1 : 0);
    // Every time its condition is met again.
    ovo->OnTriggerExit(Tag(c.tag));
    ovo->OnTriggerEnter(Tag(c.tag));
    EXPECT_EQ(vezes, c.dispara ? 2 : 0);
    world.DestroyImmediate(&ovo->gameObject());
  }
}

TEST_F(ZonasTeste, TheEggsMarkTheCar) {
  auto* ovo = world.CreateGameObject("Ovo")->AddComponent<EventoTurboTemporario>();
  // Car 0's sticker.
  ovo->SaveiroCros = true;
  ovo->numEasterEgg = 1;
  ASSERT_TRUE(carro->carro.adesivoEasterEgg);
  ASSERT_FALSE(carro->carro.adesivoEasterEgg->ActiveSelf());
  ovo->OnTriggerEnter(*colisorCarro);
  EXPECT_TRUE(carro->carro.adesivoEasterEgg->ActiveSelf());

  // Car 19's: the chosen roar variant's first child, and all-wheel drive.
  ovo->SaveiroCros = false;
  ovo->GolQuadrado = true;
  carro->carro.idCarro = 19;
  GameObject* roncos = carro->ronco.roncos.Get();
  ASSERT_NE(roncos, nullptr);
  const auto& variantes = roncos->transform().Children();
  ASSERT_GT(variantes.size(), static_cast<std::size_t>(carro->ronco.roncoSelecionado));
  engine::Transform* variante = variantes[static_cast<std::size_t>(carro->ronco.roncoSelecionado)];
  GameObject* extra = world.CreateGameObject("Turbo", variante);
  if (variante->Children().front() != &extra->transform()) extra = &variante->Children().front()->gameObject();
  extra->SetActive(false);
  ovo->OnTriggerEnter(*colisorCarro);
  EXPECT_TRUE(extra->ActiveSelf());
  EXPECT_EQ(carro->carro.vexoCarScript->wheelTypeChoise, platform::CarController::WheelType::AWD);

  // Car 2's, for the walking player: skin 2 and no sound system.
  ovo->GolQuadrado = false;
  ovo->SaveiroQuadrada = true;
  carro->carro.idCarro = 2;
  ASSERT_TRUE(carro->sonsCarro.sons);
  carro->sonsCarro.sons->SetActive(true);
  ovo->OnTriggerEnter(Tag("Player"));
  EXPECT_FALSE(carro->sonsCarro.sons->ActiveSelf());
  EXPECT_EQ(carro->carroSkin.numSkin, 2);
}

// Driven into by any car, it spawns a second car (the current car from then on) and switches itself
// off; it does not fire again.
TEST_F(ZonasTeste, TheTwoCarsEggSpawnsOnceForAnyCar) {
  GameObject* zona = GameObject::Find("EasterEggDoisCarros");
  ASSERT_NE(zona, nullptr);
  auto* ovo = zona->GetComponent<EventoTurboTemporario>();
  ASSERT_NE(ovo, nullptr);
  carro->carro.idCarro = 7;
  const std::size_t antes = world.FindObjectsOfType<game::Carro>().size();
  ovo->OnTriggerEnter(*colisorCarro);
  EXPECT_FALSE(zona->ActiveSelf());
  EXPECT_EQ(world.FindObjectsOfType<game::Carro>().size(), antes + 1);
  EXPECT_NE(game::Carro::Instance(), carro);
  // Its note is up.
  EXPECT_NE(GameObject::Find("AvisoEasterEgg"), nullptr);
  GameObject* ok = GameObject::Find("BntFecharAviso");
  ASSERT_NE(ok, nullptr);
  ASSERT_TRUE(engine::UiEvents::Press(*ok));
  EXPECT_EQ(GameObject::Find("AvisoEasterEgg"), nullptr);
  world.RunFor(0.5);
  EXPECT_EQ(world.FindObjectsOfType<game::Carro>().size(), antes + 1);
}

}  // namespace
}  // namespace content
