/*
 * Drives the menu scene by pressing its buttons, and checks the showroom, the stored unlocks, the
 * rewarded videos and the way into the map. A press goes from the scene's control to the
 * MenuController, which changes the car shown, the save data or the ads; the tests then read all
 * three back. Ads take two moves: the test makes the network load, reward, close or fail, and the
 * next world step brings that to the game. Most checks therefore follow a step or a longer wait.
 * Services, application state and camera hooks are static and outlive a world, so the fixture
 * resets what it touches.
 */
#include "content/menu.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "content/cars.hpp"
#include "content/content.hpp"
#include "content/mapa_novo.hpp"
#include "engine/core/application.hpp"
#include "engine/log/log.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "game/car/aplicar_visual.hpp"
#include "game/car/carro.hpp"
#include "game/ads/admob_ads.hpp"
#include "game/frontend/loading_bar_script.hpp"
#include "game/frontend/menu_controller.hpp"
#include "game/save/prefs_keys.hpp"
#include "game/save/save_controller.hpp"
#include "platform/ads/ad_network.hpp"
#include "platform/services/mobile_services.hpp"
#include "platform/vehicle/car_camera.hpp"
#include "tests/content/controles_cena.hpp"

namespace content {
namespace {

using engine::GameObject;
using game::AdmobAds;
using game::Carro;
using game::MenuController;
using test::Tocar;

constexpr float kPasso = 1.0f / 60.0f;
// These are the numbers EscolherCategoria takes. The brackets list car ids in browsing order:
// choosing 3 shows car 1, and Proximo then brings car 7.
constexpr int kCategoriaSedan = 3;   // Sedan (1), Perua (7)
constexpr int kCategoriaPicape = 4;  // Picape (0), CabineDupla (8)
constexpr int kCategoriaSuv = 1;     // SUV (3), alone
constexpr int kCategoriaPremium = 2;  // Premium (4, two skins), Cupe (6)

// The menu as the program opens it on a fresh memory store.
class Menu : public ::testing::Test {
 protected:
  // The services are reset and the version set before the scene loads, since the menu copies the
  // version into its label as it starts. The checks are EXPECT because ASSERT returns from the
  // function, which a constructor doesn't allow.
  Menu() {
    platform::services::MobileServices::ResetForTests();
    engine::Application::State().version = "9.8.7";
    RegisterAll(world);
    EXPECT_TRUE(world.LoadScene(kMenu));
    world.Step(0.0f);
    menu = MenuController::Instance();
    EXPECT_NE(menu, nullptr);
  }
  // The camera hooks are static and would carry over into the next test. This body runs before the
  // members are destroyed, so the callback is gone before the world is.
  ~Menu() override {
    platform::CarCamera::onViewChanged = nullptr;
    platform::CarCamera::isTopCamera = false;
  }

  game::SaveController& Save() { return *game::SaveController::Instance(); }
  platform::ads::AdNetwork& Rede() { return platform::ads::AdNetwork::Current(); }
  // Long enough for the network to fill what was asked for.
  void Esperar(float segundos = 1.0f) { world.RunFor(segundos, 60.0f); }
  // An empty reference counts as not shown, and so does an object that is active under a hidden
  // parent. Tests that care about the object's own flag ask ActiveSelf instead.
  bool Ativo(const engine::Ref<GameObject>& go) { return go && go->ActiveInHierarchy(); }
  // Being shown and being usable are separate: a locked car shows its unlock button even while no
  // video is ready, and only this flag tells the two states apart.
  bool LiberarCarroInteragivel() {
    return menu->bntLiberarCarro->GetComponent<engine::Button>()->interactable;
  }
  // Needs a chosen category: until then CarroAtual is null and must not be dereferenced.
  Carro& Mostrado() { return *menu->CarroAtual(); }

  // Declared before the world, so it is there when the world is built and is destroyed after it.
  engine::LogCapture log;
  engine::World world;
  // Borrowed from the menu scene and set once. After another scene is loaded, tests ask
  // MenuController::Instance() again instead of using this pointer.
  MenuController* menu = nullptr;
};

TEST_F(Menu, NothingIsShownBeforeACategoryIsChosen) {
  for (const auto* c : {&menu->suv, &menu->premium, &menu->sedan, &menu->pickup, &menu->hatch, &menu->van}) {
    ASSERT_TRUE(*c);
    EXPECT_FALSE((*c)->ActiveSelf()) << (*c)->name;
  }
  for (const auto* s : {&menu->skin0, &menu->skin1, &menu->skin2}) EXPECT_FALSE(Ativo(*s));
  EXPECT_EQ(menu->CarroAtual(), nullptr);
  EXPECT_EQ(menu->appVersion->text, "9.8.7");
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0) << "showroom cars carry no door zone";
}

// The mobile services start once a run, however often the menu opens.
TEST_F(Menu, TheMobileServicesStartOnce) {
  EXPECT_TRUE(platform::services::MobileServices::IsInitialized());
  // The fixture has already opened the menu once. Going to the map and back opens it a second
  // time, and the count must still be 1.
  ASSERT_TRUE(world.LoadScene(kMapaNovo));
  world.Step(kPasso);
  ASSERT_TRUE(world.LoadScene(kMenu));
  world.Step(kPasso);
  ASSERT_NE(MenuController::Instance(), nullptr);
  EXPECT_EQ(platform::services::MobileServices::InitializeCount(), 1);
}

// On a fresh store car 0 is the only one open, in skin 0; every other car asks to be unlocked.
TEST_F(Menu, OnAFreshStoreOnlyCarZeroMayBePlayed) {
  std::vector<int> vistos;
  for (int categoria = 1; categoria <= MenuController::kQtdCategorias; ++categoria) {
    ASSERT_TRUE(Tocar("MenuController.EscolherCategoria", std::to_string(categoria)));
    // The cars of a category are siblings under one parent, so the parent's child count tells how
    // many cars there are to browse.
    const int quantos = menu->CarroAtual()->transform().Parent()->ChildCount();
    for (int i = 0; i < quantos; ++i) {
      // Choosing the category already shows its first car, so a category of two needs just one
      // press of Proximo.
      if (i > 0) {
        ASSERT_TRUE(Tocar("MenuController.Proximo"));
      }
      Carro& carro = Mostrado();
      const int id = carro.carro.idCarro;
      SCOPED_TRACE("car " + std::to_string(id));
      vistos.push_back(id);
      EXPECT_EQ(Carro::Instance(), &carro);
      EXPECT_TRUE(carro.gameObject().ActiveInHierarchy());
      EXPECT_EQ(carro.carroSkin.numSkin, 0);
      EXPECT_EQ(Save().GetSkinCarro(id), 0);
      const bool livre = id == 0;
      EXPECT_EQ(Ativo(menu->bntSelecionar), livre);
      EXPECT_EQ(Ativo(menu->bntLiberarCarro), !livre);
      EXPECT_FALSE(Ativo(menu->bntLiberarSkin));
      EXPECT_EQ(Ativo(menu->skin0), livre);
      EXPECT_EQ(Ativo(menu->skin1), livre);
      // The third skin button depends on two things: the car must be open and it must have exactly
      // three textures. The first two buttons depend on the car being open alone.
      EXPECT_EQ(Ativo(menu->skin2), livre && carro.carroSkin.skinsTextura.size() == 3);
    }
  }
  // Once sorted, the ids seen must equal 0, 1, 2 and so on up to the last car. A car missing from
  // the categories and a car placed in two of them both break the comparison.
  std::sort(vistos.begin(), vistos.end());
  std::vector<int> todos;
  for (int id = 0; id < static_cast<int>(CarNames().size()); ++id) todos.push_back(id);
  EXPECT_EQ(vistos, todos) << "every car sits in exactly one category";
}

TEST_F(Menu, BrowsingWrapsAroundWithinTheCategory) {
  ASSERT_TRUE(Tocar("MenuController.EscolherCategoria", std::to_string(kCategoriaSedan)));
  Carro* primeiro = menu->CarroAtual();
  ASSERT_TRUE(Tocar("MenuController.Proximo"));
  Carro* segundo = menu->CarroAtual();
  EXPECT_NE(primeiro, segundo);
  EXPECT_FALSE(primeiro->gameObject().ActiveSelf());
  ASSERT_TRUE(Tocar("MenuController.Proximo"));
  EXPECT_EQ(menu->CarroAtual(), primeiro) << "past the last comes the first";
  ASSERT_TRUE(Tocar("MenuController.Anterior"));
  EXPECT_EQ(menu->CarroAtual(), segundo) << "before the first comes the last";
  EXPECT_TRUE(segundo->gameObject().ActiveSelf());
  EXPECT_FALSE(primeiro->gameObject().ActiveSelf());

  // With a single car, the next and the previous car are the one already shown. It must still be
  // active afterwards, which fails if the code shows the new car first and then hides the old one.
  ASSERT_TRUE(Tocar("MenuController.EscolherCategoria", std::to_string(kCategoriaSuv)));
  Carro* so = menu->CarroAtual();
  for (const char* botao : {"MenuController.Proximo", "MenuController.Anterior"}) {
    ASSERT_TRUE(Tocar(botao));
    EXPECT_EQ(menu->CarroAtual(), so) << botao;
    EXPECT_TRUE(so->gameObject().ActiveSelf()) << botao;
  }
  EXPECT_FALSE(menu->sedan->ActiveSelf()) << "one category at a time";
}

TEST_F(Menu, ACategoryOutsideOneToSixShowsNoneAndKeepsTheCarShown) {
  ASSERT_TRUE(Tocar("MenuController.EscolherCategoria", std::to_string(kCategoriaPicape)));
  Carro* antes = menu->CarroAtual();
  for (int fora : {0, 7, -1}) {
    // Called directly, so that numbers outside the range reach the handler. The category is hidden
    // but CarroAtual keeps its car, so a current car isn't necessarily one on screen.
    menu->EscolherCategoria(fora);
    EXPECT_FALSE(menu->pickup->ActiveSelf());
    EXPECT_EQ(menu->CarroAtual(), antes);
  }
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// The unlock-car button works only while a rewarded video is ready; watching one to the end
// opens the car shown, and nothing else.
TEST_F(Menu, WatchingARewardedVideoUnlocksExactlyTheCarShown) {
  ASSERT_TRUE(Tocar("MenuController.EscolherCategoria", std::to_string(kCategoriaSedan)));
  const int id = Mostrado().carro.idCarro;
  ASSERT_EQ(id, 1);
  // One frame is enough to refresh the button but not to load the video, which was asked for at
  // startup. The wait of one second further down lets it fill.
  world.Step(kPasso);
  EXPECT_FALSE(LiberarCarroInteragivel()) << "the first video is still loading";
  Esperar();
  ASSERT_TRUE(LiberarCarroInteragivel());
  EXPECT_TRUE(log.Contains("HandleRewardBasedVideoLoaded event received"));

  ASSERT_TRUE(Tocar("MenuController.Liberar"));
  // The press records what the video is for before it is shown. When the reward arrives, this
  // purpose decides whether a car, a skin or nothing is opened.
  EXPECT_EQ(game::GetTipoAds(), "carro");
  world.Step(kPasso);
  EXPECT_EQ(Rede().Showing(), "rewarded");
  EXPECT_TRUE(log.Contains("HandleRewardBasedVideoOpened event received"));
  EXPECT_TRUE(log.Contains("HandleRewardBasedVideoStarted event received"));
  // Counted before the reward, because the next video is requested as soon as this one has ended.
  const int pedidos = Rede().RewardedRequests();
  std::string erro;
  ASSERT_TRUE(Rede().Reward(&erro)) << erro;
  world.Step(kPasso);

  // The price must stay above 0 for all cars but two: car 0, open from the start, and car 1, just
  // unlocked. Car 7, in the same category, must still be locked.
  for (int outro = 0; outro < static_cast<int>(CarNames().size()); ++outro)
    EXPECT_EQ(Save().GetPrecoCarro(outro) > 0, outro != 0 && outro != id) << "car " << outro;
  EXPECT_TRUE(Ativo(menu->bntSelecionar));
  EXPECT_FALSE(Ativo(menu->bntLiberarCarro));
  EXPECT_TRUE(Ativo(menu->skin0));
  EXPECT_TRUE(Ativo(menu->skin2)) << "three skins";
  EXPECT_EQ(game::GetTipoAds(), "") << "the reward used the purpose up";
  EXPECT_EQ(Rede().RewardedRequests(), pedidos + 1) << "the closed video asks for the next one";
}

TEST_F(Menu, AVideoClosedBeforeTheEndUnlocksNothing) {
  ASSERT_TRUE(Tocar("MenuController.EscolherCategoria", std::to_string(kCategoriaSedan)));
  Esperar();
  ASSERT_TRUE(Tocar("MenuController.Liberar"));
  world.Step(kPasso);
  std::string erro;
  ASSERT_TRUE(Rede().Close(&erro)) << erro;
  world.Step(kPasso);
  // Closing early gives no reward, so the price stays. The video is used up all the same, and the
  // button is disabled until the next one has loaded.
  EXPECT_GT(Save().GetPrecoCarro(1), 0);
  EXPECT_TRUE(Ativo(menu->bntLiberarCarro));
  EXPECT_FALSE(LiberarCarroInteragivel()) << "the next video is loading";
  Esperar();
  EXPECT_TRUE(LiberarCarroInteragivel());
}

// A reward earned for another purpose later (the purpose was used up) opens nothing more.
TEST_F(Menu, EachRewardUnlocksOnce) {
  ASSERT_TRUE(Tocar("MenuController.EscolherCategoria", std::to_string(kCategoriaSedan)));
  Esperar();
  ASSERT_TRUE(Tocar("MenuController.Liberar"));
  world.Step(kPasso);
  std::string erro;
  ASSERT_TRUE(Rede().Reward(&erro)) << erro;
  world.Step(kPasso);
  ASSERT_EQ(Save().GetPrecoCarro(1), 0);

  ASSERT_TRUE(Tocar("MenuController.Proximo"));  // Perua, still locked
  const int perua = Mostrado().carro.idCarro;
  Esperar();
  // Shown without going through Liberar, so no purpose is recorded. Had the first reward left
  // "carro" behind, this one would open the Perua now on screen.
  AdmobAds::Instance()->ShowVideoRewarded();  // a video watched for nothing the menu asked
  world.Step(kPasso);
  ASSERT_TRUE(Rede().Reward(&erro)) << erro;
  world.Step(kPasso);
  EXPECT_GT(Save().GetPrecoCarro(perua), 0);
}

TEST_F(Menu, ALockedSkinIsShownButNotStoredUntilItIsUnlocked) {
  ASSERT_TRUE(Tocar("MenuController.EscolherCategoria", std::to_string(kCategoriaPicape)));
  Carro& carro = Mostrado();
  ASSERT_TRUE(Tocar("MenuController.MostrarSkin", "1"));
  EXPECT_EQ(carro.carroSkin.numSkin, 1);
  // The paint is looked up by material name on the car's renderer, so the test sees the texture
  // really drawn and not just the skin number.
  engine::Material* pintura = game::MaterialPorNome(*carro.carro.skinnedMeshRendererCarro, "CorCarro");
  ASSERT_NE(pintura, nullptr);
  EXPECT_EQ(pintura->MainTexture().Get(), carro.carroSkin.skinsTextura[1].Get()) << "shown";
  EXPECT_EQ(Save().GetSkinCarro(0), 0) << "the play scene would spawn skin 0";
  EXPECT_FALSE(Ativo(menu->bntSelecionar));
  EXPECT_TRUE(Ativo(menu->bntLiberarSkin));

  ASSERT_TRUE(Tocar("MenuController.MostrarSkin", "0"));
  EXPECT_TRUE(Ativo(menu->bntSelecionar));
  EXPECT_FALSE(Ativo(menu->bntLiberarSkin));
  // Skin 0 is the plain paint: going back to it must clear the texture, or the locked skin would
  // stay on the car.
  EXPECT_EQ(pintura->MainTexture().Get(), nullptr);

  ASSERT_TRUE(Tocar("MenuController.MostrarSkin", "2"));
  Esperar();
  ASSERT_TRUE(Tocar("MenuController.LiberarSkinCarro"));
  EXPECT_EQ(game::GetTipoAds(), "skin");
  world.Step(kPasso);
  std::string erro;
  ASSERT_TRUE(Rede().Reward(&erro)) << erro;
  world.Step(kPasso);
  EXPECT_EQ(Save().GetPrecoSkinCarro(0, 2), 0);
  // Skins are priced one by one, so opening skin 2 must leave skin 1 locked.
  EXPECT_NE(Save().GetPrecoSkinCarro(0, 1), 0);
  EXPECT_EQ(Save().GetSkinCarro(0), 2) << "the skin opened is the car's now";
  EXPECT_TRUE(Ativo(menu->bntSelecionar));
  EXPECT_FALSE(Ativo(menu->bntLiberarSkin));
}

TEST_F(Menu, BrowsingBackToACarShowsAndStoresItInSkinZero) {
  // Both prices have to be 0 before skin 1 can be stored: MostrarSkin saves a skin only when it
  // may be played. Browsing away and back then returns the car to skin 0 on screen and in the
  // store, though skin 1 stays open.
  Save().SetPrecoCarro(1, 0);
  Save().SetPrecoSkinCarro(1, 1, 0);
  ASSERT_TRUE(Tocar("MenuController.EscolherCategoria", std::to_string(kCategoriaSedan)));
  ASSERT_TRUE(Tocar("MenuController.MostrarSkin", "1"));
  ASSERT_EQ(Save().GetSkinCarro(1), 1);
  ASSERT_TRUE(Tocar("MenuController.Proximo"));
  ASSERT_TRUE(Tocar("MenuController.Anterior"));
  EXPECT_EQ(Mostrado().carroSkin.numSkin, 0);
  EXPECT_EQ(Save().GetSkinCarro(1), 0);
}

TEST_F(Menu, ACarWithTwoSkinsShowsTwoSkinButtons) {
  Save().SetPrecoCarro(4, 0);
  ASSERT_TRUE(Tocar("MenuController.EscolherCategoria", std::to_string(kCategoriaPremium)));
  ASSERT_EQ(Mostrado().carro.idCarro, 4);
  EXPECT_TRUE(Ativo(menu->skin0));
  EXPECT_TRUE(Ativo(menu->skin1));
  EXPECT_FALSE(Ativo(menu->skin2));
  // The third button is hidden for this car, so the call is made directly. The skin shown and the
  // skin stored must both stay at 0.
  menu->MostrarSkin(2);  // no third texture: refused
  EXPECT_EQ(Mostrado().carroSkin.numSkin, 0);
  EXPECT_EQ(Save().GetSkinCarro(4), 0);
}

TEST_F(Menu, InTestModeAnUnlockNeedsNoVideo) {
  menu->testMode = true;
  ASSERT_TRUE(Tocar("MenuController.EscolherCategoria", std::to_string(kCategoriaSedan)));
  ASSERT_FALSE(LiberarCarroInteragivel());
  // Called directly because the button isn't interactable without a loaded video. The unlock
  // happens within the call, with no step and no ad shown.
  menu->Liberar();  // as a test build's button would, with nothing loaded
  EXPECT_EQ(Save().GetPrecoCarro(1), 0);
  EXPECT_TRUE(Ativo(menu->bntSelecionar));
  EXPECT_EQ(Rede().Showing(), "none");
}

TEST_F(Menu, AFailedVideoIsLoggedAndNotAskedForAgain) {
  std::string erro;
  // Has to come before any wait, while the request made at startup is still pending; after a wait
  // the video would have loaded and there would be nothing to fail.
  ASSERT_TRUE(Rede().FailPendingRewarded("sem anuncios agora", &erro)) << erro;
  Esperar(3);
  EXPECT_TRUE(log.Contains("HandleRewardBasedVideoFailedToLoad event received with message: sem anuncios agora"));
  // Still the single request from startup after three seconds, so a failure starts no retry, and
  // the unlock button stays disabled below.
  EXPECT_EQ(Rede().RewardedRequests(), 1);
  ASSERT_TRUE(Tocar("MenuController.EscolherCategoria", std::to_string(kCategoriaSedan)));
  world.Step(kPasso);
  EXPECT_FALSE(LiberarCarroInteragivel());
}

// Play: the banner goes, an interstitial is asked for, the bar counts up, and the map opens with the
// car chosen, served by the same ad wrapper.
TEST_F(Menu, PlayOpensTheMapWithTheChosenCarBehindTheLoadingScreen) {
  Save().SetPrecoCarro(1, 0);
  ASSERT_TRUE(Tocar("MenuController.EscolherCategoria", std::to_string(kCategoriaSedan)));
  Esperar();
  AdmobAds* ads = AdmobAds::Instance();
  // This reference tells later whether the ad object lived through the scene change: it must still
  // be set, be the current instance and be the only one in the map.
  const engine::Ref<AdmobAds> antes = ads;
  ASSERT_EQ(ads->Banner(), AdmobAds::BannerState::Shown);
  const int intersticiais = Rede().InterstitialRequests();

  ASSERT_TRUE(Tocar("MenuController.Jogar"));
  EXPECT_EQ(Save().GetCarroEscolhido(), 1);
  EXPECT_EQ(ads->Banner(), AdmobAds::BannerState::Hidden);
  EXPECT_EQ(Rede().InterstitialRequests(), intersticiais + 1);
  const game::LoadingBarScript* loading = world.FindObjectOfType<game::LoadingBarScript>();
  ASSERT_NE(loading, nullptr);
  EXPECT_TRUE(loading->panelLoading->ActiveSelf());
  EXPECT_EQ(loading->loadingText->text, "0%") << "the first progress comes with the press";

  std::vector<std::string> textos;
  // Gives the loading screen at most 60 frames, one second, and stops as soon as the map is
  // active. Only changes of the text are kept, so a percentage shown for several frames is
  // recorded once.
  for (int i = 0; i < 60 && world.GetActiveScene()->Name() == kMenu; ++i) {
    world.Step(kPasso);
    // Looked up again after each step, since the step that opens the map takes the menu's loading
    // bar with it and the earlier pointer can't be used.
    if (engine::Text* texto = world.FindObjectOfType<game::LoadingBarScript>()
                                  ? world.FindObjectOfType<game::LoadingBarScript>()->loadingText.Get()
                                  : nullptr)
      if (textos.empty() || textos.back() != texto->text) textos.push_back(texto->text);
  }
  ASSERT_EQ(world.GetActiveScene()->Name(), kMapaNovo);
  ASSERT_FALSE(textos.empty());
  EXPECT_EQ(textos.front(), "0%");
  EXPECT_EQ(textos.back(), "100%");
  // stoi reads the leading digits and stops at the percent sign, so "45%" counts as 45. Repeats
  // were dropped above, so each recorded value must be strictly larger than the one before.
  for (std::size_t i = 1; i < textos.size(); ++i)
    EXPECT_LT(std::stoi(textos[i - 1]), std::stoi(textos[i])) << "counts up";

  world.Step(kPasso);
  ASSERT_NE(Carro::Instance(), nullptr);
  EXPECT_EQ(Carro::Instance()->carro.idCarro, 1);
  EXPECT_FALSE(Carro::Instance()->carro.carroMenu);
  EXPECT_TRUE(antes);
  EXPECT_EQ(AdmobAds::Instance(), antes.Get());
  EXPECT_EQ(world.FindObjectsOfType<AdmobAds>().size(), 1u);
  EXPECT_EQ(MenuController::Instance(), nullptr);
  EXPECT_EQ(ads->Banner(), AdmobAds::BannerState::Shown) << "the map shows it again";
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// In the map there is no menu: a reward for a car opens nothing and breaks nothing.
TEST_F(Menu, ARewardOutsideTheMenuUnlocksNothing) {
  ASSERT_TRUE(world.LoadScene(kMapaNovo));
  world.Step(kPasso);
  Esperar();
  // The purpose is set by hand, as if the menu had asked for a car, so the reward arrives with a
  // valid purpose but no menu to act on it.
  game::SetTipoAds("carro");
  AdmobAds::Instance()->ShowVideoRewarded();
  world.Step(kPasso);
  std::string erro;
  ASSERT_TRUE(Rede().Reward(&erro)) << erro;
  world.Step(kPasso);
  // Starts at 1 because car 0 is open on a fresh store.
  for (int id = 1; id < static_cast<int>(CarNames().size()); ++id) EXPECT_GT(Save().GetPrecoCarro(id), 0);
}

TEST(MenuQuit, TheQuitButtonAsksTheApplicationToEnd) {
  engine::World world;
  RegisterAll(world);
  ASSERT_TRUE(world.LoadScene(kMenu));
  world.Step(0.0f);
  // The request is kept by the application and not by the world, so this first makes sure it isn't
  // set already; otherwise the check after the press would prove nothing.
  EXPECT_FALSE(engine::Application::QuitRequested());
  ASSERT_TRUE(Tocar("MenuController.Sair"));
  EXPECT_TRUE(engine::Application::QuitRequested());
}

}  // namespace
}  // namespace content
