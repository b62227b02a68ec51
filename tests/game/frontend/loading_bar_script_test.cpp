/*
 * Follows a scene change through the loading screen: MudarCena hides the banner, shows the panel
 * and bar and starts the load, and the bar and its text then move frame by frame until the new
 * scene replaces the screen. The fixture registers a start scene holding the screen and a target
 * scene, and fixes the load at two frames so that the progress values are exact. Further tests
 * cover a load without an interstitial and a scene name that is not registered.
 */
#include "game/frontend/loading_bar_script.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/ads/admob_ads.hpp"
#include "platform/ads/ad_network.hpp"

namespace game {
namespace {

constexpr float kPasso = 1.0f / 60.0f;

TEST(LoadingBarTextTest, TheNearestWholePercentHalvesGoingToTheEvenOne) {
  struct Caso {
    float valor;
    const char* texto;
  };
  // 0.125, 0.375 and 0.625 are exact in binary, so 12.5, 37.5 and 62.5 are true halves and go to
  // the even 12, 38 and 62. 0.999 reads 100% although it is short of 1.
  for (const Caso& c : std::vector<Caso>{{0.0f, "0%"},
                                         {0.125f, "12%"},
                                         {0.375f, "38%"},
                                         {0.625f, "62%"},
                                         {0.45f, "45%"},
                                         {0.999f, "100%"},
                                         {1.0f, "100%"}}) {
    EXPECT_EQ(LoadingBarScript::TextoProgresso(c.valor), c.texto) << c.valor;
  }
}

// A scene with the loading screen aimed at "Destino" (or wherever the test says).
class LoadingBarTest : public ::testing::Test {
 protected:
  LoadingBarTest() {
    world.RegisterScene("Destino", [](engine::Scene&) { engine::GameObject::Create("ChegouAqui"); });
    // The builder runs when the scene is loaded, and that is when loading gets its value; the
    // pointer is stale once the scene is replaced.
    world.RegisterScene("Saida", [this](engine::Scene&) {
      engine::GameObject* go = engine::GameObject::Create("LoadingBar");
      loading = go->AddComponent<LoadingBarScript>();
      loading->LoadingSceneName = "Destino";
      loading->panelLoading = engine::GameObject::Create("PainelLoading");
      // Off beforehand, so that finding it active after MudarCena proves the press turned it on.
      loading->panelLoading->SetActive(false);
      loading->sliderBar = engine::GameObject::Create("Barra")->AddComponent<engine::Slider>();
      loading->loadingText = engine::GameObject::Create("Texto")->AddComponent<engine::Text>();
    });
    world.asyncLoadFrames = 2;  // 0.45, then 0.9
    EXPECT_TRUE(world.LoadScene("Saida"));
    // One frame lets the freshly built components start; the first test relies on it to find the
    // bar hidden.
    world.Step(kPasso);
  }

  std::string Cena() const { return world.GetActiveScene() ? world.GetActiveScene()->Name() : ""; }

  // Declared before the world, so it already captures while the scenes are built and is destroyed
  // after the world.
  engine::LogCapture log;
  engine::World world;
  LoadingBarScript* loading = nullptr;
};

TEST_F(LoadingBarTest, TheBarAndTheTextFollowTheLoadUntilTheSceneIsReplaced) {
  EXPECT_FALSE(loading->sliderBar->gameObject().ActiveSelf()) << "hidden until a load";
  AdmobAds* ads = AdmobAds::Instance();
  // Gives the ad wrapper time to put its banner up; otherwise the Hidden check below would prove
  // nothing.
  world.RunFor(1.0);
  ASSERT_EQ(ads->Banner(), AdmobAds::BannerState::Shown);

  loading->MudarCena();
  EXPECT_EQ(ads->Banner(), AdmobAds::BannerState::Hidden);
  EXPECT_TRUE(loading->panelLoading->ActiveSelf());
  EXPECT_TRUE(loading->sliderBar->gameObject().ActiveSelf());
  // The bar after the press and after each frame while the loading screen is there.
  std::vector<float> barras = {loading->sliderBar->Value()};
  EXPECT_EQ(loading->loadingText->text, "0%");
  // The Ref turns false when the component is destroyed, which the raw pointer could not tell. The
  // loop uses it to stop reading the bar once the scene is gone.
  const engine::Ref<LoadingBarScript> ref = loading;
  // The limit of 10 ends the test even if the scene is never replaced.
  while (barras.size() < 10) {
    world.Step(kPasso);
    if (!ref) break;
    barras.push_back(loading->sliderBar->Value());
    EXPECT_EQ(loading->loadingText->text, LoadingBarScript::TextoProgresso(barras.back()));
  }
  // Pressed between frames, the load counts from the next frame's end: 0 twice, then 0.45 of the
  // load (half the bar), then loaded: the full bar on screen for one frame, and the scene goes.
  EXPECT_EQ(barras, (std::vector<float>{0.0f, 0.0f, 0.5f, 1.0f}));
  EXPECT_EQ(Cena(), "Destino");
  EXPECT_NE(world.FindObjectOfType<AdmobAds>(), nullptr) << "the wrapper survives";
}

TEST_F(LoadingBarTest, WithNoInterstitialLoadedTheLoadStillGoesOnAndTheNextIsAskedFor) {
  platform::ads::AdNetwork& rede = platform::ads::AdNetwork::Current();
  // Without fill no interstitial is available, so the load must not wait for one to be shown or
  // closed.
  rede.SetFill(false);
  AdmobAds::Instance();
  world.RunFor(1.0);
  // Counted after start-up, so that requests made there are not mistaken for the one MudarCena
  // causes.
  const int pedidos = rede.InterstitialRequests();
  loading->MudarCena();
  loading->MudarCena();  // a second press during the load changes nothing
  EXPECT_EQ(rede.InterstitialRequests(), pedidos + 1);
  world.RunFrames(5);
  EXPECT_EQ(Cena(), "Destino");
  EXPECT_EQ(rede.Showing(), "none");
}

TEST_F(LoadingBarTest, ASceneThatDoesNotExistIsReportedOnTheScreen) {
  loading->LoadingSceneName = "NaoExiste";
  loading->MudarCena();
  world.RunFrames(3);
  EXPECT_EQ(Cena(), "Saida");
  EXPECT_EQ(loading->loadingText->text, "ERRO AO CARREGAR NaoExiste");
  // A negative progress marks the failed load and cannot be confused with the 0 to 1 of a running
  // one.
  EXPECT_LT(loading->Progresso(), 0.0f);
  EXPECT_GE(log.Count(engine::LogLevel::Error), 1);

  loading->LoadingSceneName = "Destino";  // may be tried again
  // A press during a running load is ignored, so this one works only because the failure has ended
  // the earlier attempt.
  loading->MudarCena();
  world.RunFrames(5);
  EXPECT_EQ(Cena(), "Destino");
}

}  // namespace
}  // namespace game
