// Presses at the wrong moments in the menu: before a car is shown, while a video or an
// interstitial is up, behind the loading screen, twice in a row, and rewards landing on something
// else than what asked for them. No sequence may bring a locked car or skin into the play scene.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/cars.hpp"
#include "content/content.hpp"
#include "content/mapa_novo.hpp"
#include "content/menu.hpp"
#include "engine/log/log.hpp"
#include "engine/core/world.hpp"
#include "game/car/carro.hpp"
#include "game/ads/admob_ads.hpp"
#include "game/frontend/loading_bar_script.hpp"
#include "game/frontend/menu_controller.hpp"
#include "game/save/save_controller.hpp"
#include "platform/ads/ad_network.hpp"
#include "platform/services/mobile_services.hpp"
#include "platform/vehicle/car_camera.hpp"
#include "tests/content/controles_cena.hpp"

namespace content {
namespace {

using game::Carro;
using game::MenuController;

constexpr float kPasso = 1.0f / 60.0f;
constexpr int kSemMapa = -1;  // the menu never left

// The menu on a fresh memory store, with the ads filling.
struct MenuAberto {
  MenuAberto() {
    platform::services::MobileServices::ResetForTests();
    RegisterAll(world);
    EXPECT_TRUE(world.LoadScene(kMenu));
    world.Step(0.0f);
  }
  ~MenuAberto() {
    platform::CarCamera::onViewChanged = nullptr;
    platform::CarCamera::isTopCamera = false;
  }

  MenuController* Menu() { return MenuController::Instance(); }
  game::SaveController& Save() { return *game::SaveController::Instance(); }
  platform::ads::AdNetwork& Rede() { return platform::ads::AdNetwork::Current(); }
  bool Mostrado(const engine::Ref<engine::GameObject>& go) { return go && go->ActiveInHierarchy(); }

  engine::LogCapture log;
  engine::World world;
};

struct Passo {
  std::string nome;
  std::function<void(MenuAberto&)> fazer;
};

// A press as a player makes it: it may land on nothing, or on what covers the button.
Passo Tap(const std::string& rotulo, const std::string& arg = "") {
  return {"tap " + rotulo + " " + arg, [rotulo, arg](MenuAberto&) { test::Tocar(rotulo, arg); }};
}
// A call straight to the menu, as no press could make it: the handlers must not trust the moment.
Passo Chama(const std::string& nome, std::function<void(MenuController&)> chamada) {
  return {"call " + nome, [chamada](MenuAberto& m) {
            if (MenuController* menu = m.Menu()) chamada(*menu);
          }};
}
Passo Recompensa() {
  return {"ads reward", [](MenuAberto& m) {
            m.Rede().Reward(nullptr);
            m.world.Step(kPasso);
          }};
}
Passo Fecha() {
  return {"ads close", [](MenuAberto& m) {
            m.Rede().Close(nullptr);
            m.world.Step(kPasso);
          }};
}
// An unlock already in the store, as an earlier session left it.
Passo Aberto(int carro) {
  return {"car " + std::to_string(carro) + " open", [carro](MenuAberto& m) { m.Save().SetPrecoCarro(carro, 0); }};
}
Passo Espera(float segundos = 1.0f) {
  return {"wait", [segundos](MenuAberto& m) { m.world.RunFor(segundos, 60.0f); }};
}

struct Sequencia {
  const char* nome;
  std::vector<Passo> passos;
  int carroNoMapa;  // what the map spawns after a final press of "Jogar", or kSemMapa
  int skinNoMapa;
};

// What must hold after every step while the menu is open.
void ConferirBotoes(MenuAberto& m) {
  MenuController* menu = m.Menu();
  if (!menu) return;
  const Carro* carro = menu->CarroAtual();
  const bool carroNaTela = carro && carro->gameObject().ActiveInHierarchy();
  if (!carroNaTela) {
    EXPECT_FALSE(m.Mostrado(menu->bntSelecionar)) << "no car is shown";
    EXPECT_FALSE(m.Mostrado(menu->bntLiberarCarro)) << "no car is shown";
    EXPECT_FALSE(m.Mostrado(menu->bntLiberarSkin)) << "no car is shown";
  } else {
    const int id = carro->carro.idCarro;
    const bool carroLivre = m.Save().GetPrecoCarro(id) <= 0;
    const bool skinLivre = m.Save().GetPrecoSkinCarro(id, carro->carroSkin.numSkin) == 0;
    EXPECT_EQ(m.Mostrado(menu->bntSelecionar), carroLivre && skinLivre);
    EXPECT_EQ(m.Mostrado(menu->bntLiberarCarro), !carroLivre);
    EXPECT_EQ(m.Mostrado(menu->bntLiberarSkin), carroLivre && !skinLivre);
  }
  for (int id = 0; id < static_cast<int>(CarNames().size()); ++id)
    EXPECT_EQ(m.Save().GetPrecoSkinCarro(id, m.Save().GetSkinCarro(id)), 0) << "the stored skin of car " << id;
}

// Categories: 1 SUV (3), 2 Premium (4, two skins) and Cupe (6), 3 Sedan (1) and Perua (7),
// 4 Picape (0, the only car open on a fresh store) and CabineDupla (8), 5 Hatch, 6 Van.
const std::vector<Sequencia>& Sequencias() {
  const std::string categoria = "MenuController.EscolherCategoria";
  static const std::vector<Sequencia> casos = {
      {"play before any car is shown", {Tap("MenuController.Jogar"), Espera()}, kSemMapa, 0},
      {"unlock buttons before any car is shown",
       {Tap("MenuController.Liberar"), Tap("MenuController.LiberarSkinCarro"), Espera(),
        Tap("MenuController.Liberar"), Recompensa()},
       kSemMapa, 0},
      {"car 0 on skin 1, unlock the skin, browse while the video is up, reward",
       {Espera(), Tap(categoria, "4"), Tap("MenuController.MostrarSkin", "1"), Tap("MenuController.LiberarSkinCarro"),
        Tap(categoria, "3"), Tap("MenuController.Proximo"), Recompensa()},
       0, 1},
      {"the same, browsing by code to a locked car before the reward lands",
       {Espera(), Tap(categoria, "4"), Tap("MenuController.MostrarSkin", "1"), Tap("MenuController.LiberarSkinCarro"),
        Chama("EscolherCategoria(3)", [](MenuController& m) { m.EscolherCategoria(3); }), Recompensa(),
        Chama("Jogar", [](MenuController& m) { m.Jogar(); })},
       kSemMapa, 0},
      {"a car reward landing on an open car shown on a locked skin",
       {Espera(), Tap(categoria, "3"), Tap("MenuController.Liberar"),
        Chama("EscolherCategoria(4)", [](MenuController& m) { m.EscolherCategoria(4); }),
        Chama("MostrarSkin(1)", [](MenuController& m) { m.MostrarSkin(1); }), Recompensa(),
        Chama("Jogar", [](MenuController& m) { m.Jogar(); })},
       kSemMapa, 0},
      {"a reward landing with no car shown",
       {Espera(), Tap(categoria, "3"), Tap("MenuController.Liberar"),
        Chama("EscolherCategoria(9)", [](MenuController& m) { m.EscolherCategoria(9); }), Recompensa(),
        Chama("Jogar", [](MenuController& m) { m.Jogar(); })},
       kSemMapa, 0},
      {"play twice, then another open car chosen by code behind the loading screen",
       {Aberto(1), Espera(), Tap(categoria, "4"), Tap("MenuController.Jogar"), Tap("MenuController.Jogar"),
        Chama("EscolherCategoria(3)", [](MenuController& m) { m.EscolherCategoria(3); }),
        Chama("Jogar", [](MenuController& m) { m.Jogar(); })},
       0, 0},
      {"a category press while the loading screen fills",
       {Espera(), Tap(categoria, "4"), Tap("MenuController.Jogar"), Fecha(), Tap(categoria, "3"),
        Tap("MenuController.Jogar")},
       0, 0},
      {"a reward after the video was closed",
       {Espera(), Tap(categoria, "3"), Tap("MenuController.Liberar"), Fecha(), Recompensa()}, kSemMapa, 0},
      {"unlock pressed twice, rewarded twice",
       {Espera(), Tap(categoria, "3"), Tap("MenuController.Liberar"), Tap("MenuController.Liberar"), Recompensa(),
        Recompensa()},
       1, 0},
      {"a skin opened, the car browsed away and back",
       {Espera(), Tap(categoria, "4"), Tap("MenuController.MostrarSkin", "2"), Tap("MenuController.LiberarSkinCarro"),
        Recompensa(), Tap("MenuController.Proximo"), Tap("MenuController.Proximo")},
       0, 0},
      {"a locked skin shown after an open one was chosen",
       {Espera(), Tap(categoria, "4"), Tap("MenuController.MostrarSkin", "2"), Tap("MenuController.LiberarSkinCarro"),
        Recompensa(), Tap("MenuController.MostrarSkin", "1")},
       kSemMapa, 0},
      {"a category that does not exist after a car was shown",
       {Tap(categoria, "4"), Chama("EscolherCategoria(0)", [](MenuController& m) { m.EscolherCategoria(0); })},
       kSemMapa, 0},
  };
  return casos;
}

TEST(MenuPresses, NoSequenceBringsALockedCarOrSkinIntoThePlayScene) {
  for (const Sequencia& s : Sequencias()) {
    SCOPED_TRACE(s.nome);
    MenuAberto m;
    ConferirBotoes(m);
    for (const Passo& p : s.passos) {
      SCOPED_TRACE(p.nome);
      p.fazer(m);
      ConferirBotoes(m);
    }
    // The player's last try: press "Jogar" and give the loading screen its time.
    if (m.world.GetActiveScene()->Name() == kMenu) test::Tocar("MenuController.Jogar");
    m.world.RunFor(2.0, 60.0f);
    if (s.carroNoMapa == kSemMapa) {
      EXPECT_EQ(m.world.GetActiveScene()->Name(), kMenu);
      continue;
    }
    ASSERT_EQ(m.world.GetActiveScene()->Name(), kMapaNovo);
    const Carro* carro = Carro::Instance();
    ASSERT_NE(carro, nullptr);
    EXPECT_EQ(carro->carro.idCarro, s.carroNoMapa);
    EXPECT_EQ(carro->carroSkin.numSkin, s.skinNoMapa);
    EXPECT_LE(m.Save().GetPrecoCarro(carro->carro.idCarro), 0);
    EXPECT_EQ(m.Save().GetPrecoSkinCarro(carro->carro.idCarro, carro->carroSkin.numSkin), 0);
  }
}

// The select button also starts the loading screen: on a locked car neither its own call nor the
// loading screen happens, and nothing is stored.
TEST(MenuPresses, PlayOnALockedCarStoresNothingAndOpensNoLoadingScreen) {
  MenuAberto m;
  ASSERT_TRUE(test::Tocar("MenuController.EscolherCategoria", "3"));
  const game::LoadingBarScript* loading = m.world.FindObjectOfType<game::LoadingBarScript>();
  ASSERT_NE(loading, nullptr);
  m.Menu()->bntSelecionar->SetActive(true);  // as if a handler had shown it at the wrong moment
  ASSERT_TRUE(test::Tocar("MenuController.Jogar")) << "the press lands; its handlers refuse it";
  EXPECT_FALSE(m.world.Prefs().HasKey("carro"));
  EXPECT_LT(loading->Progresso(), 0.0f);
  EXPECT_FALSE(loading->panelLoading->ActiveSelf());
  EXPECT_TRUE(m.log.Contains("MenuController: Jogar ignorado: carro ou skin bloqueado"));
}

// While a full-screen ad is up the menu takes no press; afterwards it does.
TEST(MenuPresses, PlayDuringAnAdDoesNothing) {
  MenuAberto m;
  m.world.RunFor(1.0, 60.0f);
  ASSERT_TRUE(test::Tocar("MenuController.EscolherCategoria", "4"));
  game::AdmobAds::Instance()->ShowVideoRewarded();  // the scene's own video button
  ASSERT_EQ(m.Rede().Showing(), "rewarded");
  EXPECT_FALSE(test::Tocar("MenuController.Jogar"));
  EXPECT_FALSE(test::Tocar("MenuController.EscolherCategoria", "3"));
  m.world.RunFor(0.5, 60.0f);
  EXPECT_EQ(m.world.GetActiveScene()->Name(), kMenu);
  EXPECT_FALSE(m.world.Prefs().HasKey("carro"));
  EXPECT_EQ(m.Menu()->NumCategoria(), 4);
  ASSERT_TRUE(m.Rede().Close(nullptr));
  EXPECT_FALSE(test::Tocar("MenuController.Jogar")) << "until the close reaches the game";
  m.world.Step(kPasso);
  EXPECT_TRUE(test::Tocar("MenuController.Jogar"));
  EXPECT_EQ(m.Save().GetCarroEscolhido(), 0);
}

// Behind the filling bar, a category press changes nothing in the showroom, and the map spawns
// the car chosen.
TEST(MenuPresses, ACategoryPressDuringLoadingDoesNothing) {
  MenuAberto m;
  m.Save().SetPrecoCarro(1, 0);
  ASSERT_TRUE(test::Tocar("MenuController.EscolherCategoria", "4"));
  ASSERT_TRUE(test::Tocar("MenuController.Jogar"));  // no interstitial loaded yet
  ASSERT_EQ(m.Rede().Showing(), "none");
  const Carro* antes = m.Menu()->CarroAtual();
  for (const char* categoria : {"3", "1"}) EXPECT_FALSE(test::Tocar("MenuController.EscolherCategoria", categoria));
  EXPECT_FALSE(test::Tocar("MenuController.Jogar"));
  EXPECT_EQ(m.Menu()->CarroAtual(), antes);
  EXPECT_EQ(m.Menu()->NumCategoria(), 4);
  m.world.RunFor(1.0, 60.0f);
  ASSERT_EQ(m.world.GetActiveScene()->Name(), kMapaNovo);
  ASSERT_NE(Carro::Instance(), nullptr);
  EXPECT_EQ(Carro::Instance()->carro.idCarro, 0);
}

}  // namespace
}  // namespace content
