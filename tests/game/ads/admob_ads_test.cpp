/*
 * Runs the ad wrapper inside an engine world against the current ad network, which the tests read
 * to see what was requested, is live or is showing. AdmobAds::Instance() finds or makes the
 * wrapper, world.Step lets its start make the first requests, and world.RunFor(1.0) gives those
 * requests time to fill. The request counts are absolute, so each test relies on beginning with a
 * network that has counted nothing yet.
 */
#include "game/ads/admob_ads.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/time.hpp"
#include "engine/core/world.hpp"
#include "game/ads/iniciar_admob.hpp"
#include "game/save/prefs_keys.hpp"
#include "platform/ads/ad_network.hpp"

namespace game {
namespace {

using Banner = AdmobAds::BannerState;

// Registers two empty scenes, where a wrapper can only come from Instance(), and a third whose
// loader places its own under another object name. That name tells the tests which of the two they
// were given.
class AdmobAdsTest : public ::testing::Test {
 protected:
  AdmobAdsTest() {
    world.RegisterScene("Menu", [](engine::Scene&) {});
    world.RegisterScene("MapaNovo", [](engine::Scene&) {});
    world.RegisterScene("ComAnuncio", [](engine::Scene&) {
      engine::GameObject::Create("AnuncioDaCena")->AddComponent<AdmobAds>();
    });
  }

  engine::World world;
};

TEST_F(AdmobAdsTest, FirstUseCreatesAWrapperThatSurvivesSceneChanges) {
  // A scene has to be loaded first, so that the later change to MapaNovo has something to unload.
  ASSERT_TRUE(world.LoadScene("Menu"));
  AdmobAds* ads = AdmobAds::Instance();
  ASSERT_NE(ads, nullptr);
  EXPECT_EQ(ads->gameObject().name, "AdmobAds");
  // Living in the DontDestroy scene is what lets the same pointer stay valid after the next load.
  EXPECT_EQ(ads->gameObject().GetScene(), world.DontDestroyScene());

  ASSERT_TRUE(world.LoadScene("MapaNovo"));
  EXPECT_EQ(AdmobAds::Instance(), ads);
  EXPECT_EQ(world.FindObjectsOfType<AdmobAds>().size(), 1u);
}

TEST_F(AdmobAdsTest, AWrapperPlacedInASceneIsUsedAndGoesWithItsScene) {
  ASSERT_TRUE(world.LoadScene("ComAnuncio"));
  AdmobAds* daCena = AdmobAds::Instance();
  ASSERT_NE(daCena, nullptr);
  EXPECT_EQ(daCena->gameObject().name, "AnuncioDaCena");
  EXPECT_EQ(world.FindObjectsOfType<AdmobAds>().size(), 1u);

  // The Ref turns false once its object is destroyed, so it can be tested after the load; the raw
  // daCena pointer must not be used by then.
  const engine::Ref<AdmobAds> antigo = daCena;
  ASSERT_TRUE(world.LoadScene("MapaNovo"));
  EXPECT_FALSE(antigo);
  // With the scene's wrapper gone, Instance() falls back to making a persistent one, recognised by
  // its default name.
  AdmobAds* novo = AdmobAds::Instance();
  ASSERT_NE(novo, nullptr);
  EXPECT_EQ(novo->gameObject().name, "AdmobAds");
  EXPECT_EQ(novo->gameObject().GetScene(), world.DontDestroyScene());
}

TEST_F(AdmobAdsTest, TheBannerIsRequestedAtStartAndOnlyAnExistingOneIsShownOrHidden) {
  // Instance() runs before any frame, so the wrapper exists but its start has not yet requested a
  // banner; the first three rows depend on that.
  AdmobAds* ads = AdmobAds::Instance();
  platform::ads::AdNetwork& rede = platform::ads::AdNetwork::Current();
  struct Passo {
    const char* nome;
    std::function<void()> fazer;
    Banner esperado;
    std::size_t vivos;  // banner views on the network
  };
  // The rows are one continuous story on a single wrapper: each starts from the state the previous
  // one left, so reordering or removing a row changes what later rows must expect. The live count
  // staying at 1 through the new request shows that the old view was destroyed and not just
  // forgotten.
  const std::vector<Passo> passos = {
      {"before it starts", [] {}, Banner::None, 0},
      {"hide without a banner", [&] { ads->HideBanner(); }, Banner::None, 0},
      {"show without a banner", [&] { ads->ShowBanner(); }, Banner::None, 0},
      {"start requests one", [&] { world.Step(1.0f / 60); }, Banner::Loading, 1},
      {"it fills", [&] { world.RunFor(1.0); }, Banner::Shown, 1},
      {"hide", [&] { ads->HideBanner(); }, Banner::Hidden, 1},
      {"hide again", [&] { ads->HideBanner(); }, Banner::Hidden, 1},
      {"show", [&] { ads->ShowBanner(); }, Banner::Shown, 1},
      {"a new request replaces the old view", [&] { ads->RequestBanner(); }, Banner::Loading, 1},
      {"which fills in its turn", [&] { world.RunFor(1.0); }, Banner::Shown, 1},
      {"destroy", [&] { ads->DestroyBanner(); }, Banner::None, 0},
      {"show after destroy", [&] { ads->ShowBanner(); }, Banner::None, 0},
  };
  for (const Passo& passo : passos) {
    SCOPED_TRACE(passo.nome);
    passo.fazer();
    EXPECT_EQ(ads->Banner(), passo.esperado);
    EXPECT_EQ(rede.LiveBanners().size(), passo.vivos);
  }
  // One request comes from the start and one from RequestBanner; the show calls made without a
  // banner add none.
  EXPECT_EQ(rede.BannerRequests(), 2);
}

TEST_F(AdmobAdsTest, TheIdsComeFromTheNetworksSettings) {
  platform::ads::AdSettings ajustes;
  ajustes.appId = "app-x";
  ajustes.bannerId = "banner-x";
  ajustes.interstitialId = "intersticial-x";
  ajustes.rewardedId = "video-x";
  // The settings go in before the first Instance() call, because the ids are checked on the
  // wrapper before any frame has run.
  platform::ads::AdNetwork::Current().SetSettings(ajustes);
  AdmobAds* ads = AdmobAds::Instance();
  EXPECT_EQ(ads->idApp, "app-x");
  EXPECT_EQ(ads->idBanner, "banner-x");
  EXPECT_EQ(ads->idIntersticial, "intersticial-x");
  EXPECT_EQ(ads->idVideoPremiado, "video-x");
  world.Step(1.0f / 60);
  ASSERT_EQ(platform::ads::AdNetwork::Current().LiveBanners().size(), 1u);
  EXPECT_EQ(platform::ads::AdNetwork::Current().LiveBanners().front()->adUnitId(), "banner-x");
  EXPECT_EQ(platform::ads::AdNetwork::Current().RewardBasedVideo().adUnitId(), "video-x");
  EXPECT_EQ(engine::Time::TargetFrameRate(), 60);
}

// Requests are counted through the test: 1 after the start, 2 after a show that came too early, 3
// after a show that worked.
TEST_F(AdmobAdsTest, AnInterstitialShowsOnlyWhenLoadedAndTheNextIsAskedForEitherWay) {
  AdmobAds* ads = AdmobAds::Instance();
  platform::ads::AdNetwork& rede = platform::ads::AdNetwork::Current();
  world.Step(1.0f / 60);
  ASSERT_EQ(rede.InterstitialRequests(), 1);
  ads->ShowInterestitial();  // still loading
  EXPECT_EQ(rede.InterstitialRequests(), 2);
  world.Step(1.0f / 60);
  EXPECT_EQ(rede.Showing(), "none");
  // Time for the pending request to fill; without it the second show would also find nothing
  // loaded.
  world.RunFor(1.0);
  ads->ShowInterestitial();
  world.Step(1.0f / 60);
  EXPECT_EQ(rede.Showing(), "interstitial");
  EXPECT_EQ(rede.InterstitialRequests(), 3);
}

// Each closed video asks for exactly one more; a purpose other than a car or a skin stays stored.
TEST_F(AdmobAdsTest, EveryClosedVideoAsksForOneMore) {
  AdmobAds* ads = AdmobAds::Instance();
  platform::ads::AdNetwork& rede = platform::ads::AdNetwork::Current();
  SetTipoAds("moedas");
  world.Step(1.0f / 60);
  for (int volta = 1; volta <= 3; ++volta) {
    SCOPED_TRACE(volta);
    world.RunFor(1.0);
    ASSERT_TRUE(ads->RewardedLoaded());
    ads->ShowVideoRewarded();
    world.Step(1.0f / 60);
    std::string erro;
    // Odd rounds (1 and 3) earn the reward and even round 2 just closes, so both ways of ending a
    // video must lead to a new request.
    ASSERT_TRUE(volta % 2 ? rede.Reward(&erro) : rede.Close(&erro)) << erro;
    world.Step(1.0f / 60);
    // The start's own request is the 1: after round 1 the total is 2, after round 3 it is 4. The
    // new video is still loading, so RewardedLoaded() is false until the next round's RunFor.
    EXPECT_EQ(rede.RewardedRequests(), 1 + volta);
    EXPECT_FALSE(ads->RewardedLoaded());
  }
  EXPECT_EQ(GetTipoAds(), "moedas");
}

// A scene's starter brings the wrapper and its banner; its buttons reach the wrapper.
TEST_F(AdmobAdsTest, TheStarterOffersTheAdCommandsToButtons) {
  world.RegisterScene("ComIniciar", [](engine::Scene&) {
    engine::GameObject::Create("IniciarAdmob")->AddComponent<IniciarAdmob>();
  });
  ASSERT_TRUE(world.LoadScene("ComIniciar"));
  world.Step(1.0f / 60);
  ASSERT_EQ(world.FindObjectsOfType<AdmobAds>().size(), 1u);
  world.RunFor(1.0);
  IniciarAdmob* iniciar = world.FindObjectOfType<IniciarAdmob>();
  AdmobAds* ads = AdmobAds::Instance();
  platform::ads::AdNetwork& rede = platform::ads::AdNetwork::Current();
  EXPECT_EQ(ads->Banner(), Banner::Shown);

  iniciar->DestruirBanner();
  EXPECT_EQ(ads->Banner(), Banner::None);
  // Unlike ShowBanner, which leaves a destroyed banner at None, this command requests a new one.
  iniciar->MostrarBanner();
  EXPECT_EQ(ads->Banner(), Banner::Loading);
  // Despite its name this shows the interstitial; the rewarded video has its own command below.
  iniciar->MostrarVideo();
  world.Step(1.0f / 60);
  EXPECT_EQ(rede.Showing(), "interstitial");
  std::string erro;
  // The interstitial is closed before the rewarded video is asked for, so Showing() can move on to
  // the next ad.
  ASSERT_TRUE(rede.Close(&erro)) << erro;
  world.Step(1.0f / 60);
  iniciar->VideoPremiado();
  world.Step(1.0f / 60);
  EXPECT_EQ(rede.Showing(), "rewarded");
  // The banner requested earlier fills while the rewarded video is still open.
  world.RunFor(1.0);
  EXPECT_EQ(ads->Banner(), Banner::Shown);
  EXPECT_EQ(rede.LiveBanners().size(), 1u);
}

// Pins the exact lower-case text of each state, so renaming one here means changing whatever
// compares these strings.
TEST(AdmobAdsBannerStateTest, NamesReadByTheProgram) {
  EXPECT_EQ(AdmobAds::BannerStateName(Banner::None), "none");
  EXPECT_EQ(AdmobAds::BannerStateName(Banner::Loading), "loading");
  EXPECT_EQ(AdmobAds::BannerStateName(Banner::Failed), "failed");
  EXPECT_EQ(AdmobAds::BannerStateName(Banner::Shown), "shown");
  EXPECT_EQ(AdmobAds::BannerStateName(Banner::Hidden), "hidden");
}

}  // namespace
}  // namespace game
