/*
 * Checks trigger zones that react to the tag of whatever enters or leaves. The trigger methods are
 * called directly with a tagged collider, so no physics step is involved. The parameterised test
 * watches the ad banner and the order of the zone's events; the other one watches a panel being
 * shown and hidden.
 */
#include "game/frontend/eventos_cenas.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "game/ads/admob_ads.hpp"
#include "game/frontend/oficina_entrar.hpp"

namespace game {
namespace {

using Banner = AdmobAds::BannerState;

struct Zona {
  const char* nome;
  bool oficina, carretinha, portao, gps;
  const char* tag;
  Banner dentro;
  std::vector<std::string> ordem;  // the banner while the vehicle is inside; it shows again once it has left
};

// GoogleTest finds this by argument type and prints the case's name in place of the struct's raw
// bytes.
void PrintTo(const Zona& z, std::ostream* out) { *out << z.nome; }

class EventosCenasTest : public ::testing::TestWithParam<Zona> {};

TEST_P(EventosCenasTest, EachFlagAnswersItsTagOnItsOwn) {
  const Zona& z = GetParam();
  engine::World world;
  AdmobAds* ads = AdmobAds::Instance();
  world.RunFor(1.0, 50);  // its banner fills
  // Stops here if the banner is not up, since a banner that was never shown would pass for one
  // that the zone had hidden.
  ASSERT_EQ(ads->Banner(), Banner::Shown);

  auto* zona = world.CreateGameObject("Zona")->AddComponent<EventosCenas>();
  zona->oficinaCarroEposto = z.oficina;
  zona->oficinaCarretinha = z.carretinha;
  zona->portaoConstrucao = z.portao;
  zona->destinoGPS = z.gps;
  std::vector<std::string> ordem;
  // The text records the banner's state at the moment of the call: "entrou" means that it was
  // still up, so the event ran before the hiding. On exit, "saiu" means that it was still hidden.
  zona->EnterEvent.AddListener([&] { ordem.push_back(ads->Banner() == Banner::Shown ? "entrou" : "entrou escondido"); });
  zona->ExitEvent.AddListener([&] { ordem.push_back(ads->Banner() == Banner::Hidden ? "saiu" : "saiu mostrado"); });

  engine::GameObject* outro = world.CreateGameObject("Outro");
  outro->tag = z.tag;
  auto* colisor = outro->AddComponent<engine::BoxCollider>();
  zona->OnTriggerEnter(*colisor);
  EXPECT_EQ(ads->Banner(), z.dentro);
  zona->OnTriggerExit(*colisor);
  EXPECT_EQ(ads->Banner(), Banner::Shown);

  // Each garage list runs before the banner changes.
  EXPECT_EQ(ordem, z.ordem);
}

// The gate runs its events without touching the banner, hence "saiu mostrado". With garage and GPS
// both set, the garage runs the enter event and hides the banner, then the GPS flag runs the event
// again, now with the banner hidden. The closing lambda names each test after its case, so names
// must be unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Zonas, EventosCenasTest,
    ::testing::Values(
        Zona{"oficina_com_o_carro", true, false, false, false, "ColisorCarro", Banner::Hidden, {"entrou", "saiu"}},
        Zona{"oficina_com_a_interacao_do_carro", true, false, false, false, "CarroInteragir", Banner::Shown, {}},
        Zona{"oficina_com_o_jogador", true, false, false, false, "Player", Banner::Shown, {}},
        Zona{"carretinha", false, true, false, false, "Carretinha", Banner::Hidden, {"entrou", "saiu"}},
        Zona{"carretinha_com_o_carro", false, true, false, false, "ColisorCarro", Banner::Shown, {}},
        Zona{"portao", false, false, true, false, "CarroInteragir", Banner::Shown, {"entrou", "saiu mostrado"}},
        Zona{"portao_com_o_corpo_do_carro", false, false, true, false, "ColisorCarro", Banner::Shown, {}},
        Zona{"gps_so_na_entrada", false, false, false, true, "ColisorCarro", Banner::Shown, {"entrou"}},
        Zona{"oficina_e_gps_entram_duas_vezes", true, false, false, true, "ColisorCarro", Banner::Hidden, {"entrou", "entrou escondido", "saiu"}},
        Zona{"sem_bandeira", false, false, false, false, "ColisorCarro", Banner::Shown, {}}),
    [](const ::testing::TestParamInfo<Zona>& caso) { return std::string(caso.param.nome); });

TEST(OficinaEntrarTest, OnlyTheCarsBodyShowsAndHidesThePanel) {
  engine::World world;
  engine::GameObject* painel = world.CreateGameObject("PainelOficina");
  painel->SetActive(false);
  auto* zona = world.CreateGameObject("ZonaOficina")->AddComponent<OficinaEntrar>();
  zona->painelOficina = painel;
  struct Caso {
    const char* tag;
    bool mostra;
  };
  for (const Caso& c : {Caso{"ColisorCarro", true}, Caso{"CarroInteragir", false}, Caso{"Player", false}, Caso{"", false}}) {
    SCOPED_TRACE(c.tag);
    engine::GameObject* outro = world.CreateGameObject("Outro");
    outro->tag = c.tag;
    auto* colisor = outro->AddComponent<engine::BoxCollider>();
    zona->OnTriggerEnter(*colisor);
    EXPECT_EQ(painel->ActiveSelf(), c.mostra);
    // Shown by hand so that the exit has something to hide even when the tag did not open the
    // panel; it is hidden again below for the next case.
    painel->SetActive(true);
    zona->OnTriggerExit(*colisor);
    EXPECT_EQ(painel->ActiveSelf(), !c.mostra);
    painel->SetActive(false);
  }
  // A panel that is gone is left alone.
  world.DestroyImmediate(painel);
  engine::GameObject* carro = world.CreateGameObject("Carro");
  carro->tag = "ColisorCarro";
  // The matching tag gets past the tag check, so the destroyed panel is really put to the test;
  // passing means getting through without a crash.
  zona->OnTriggerEnter(*carro->AddComponent<engine::BoxCollider>());
}

}  // namespace
}  // namespace game
