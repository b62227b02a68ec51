/*
 * Follows the AdmobAds wrapper through scene changes and through the states of its banner.
 * Instance() returns the wrapper already in the world or creates one in the scene that is never
 * unloaded, so a created wrapper persists while one placed in a scene goes with it. The banner
 * exists only after a request, which the wrapper makes itself when it starts.
 */
#include "game/frontend/admob_ads.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/world.hpp"

namespace game {
namespace {

using Banner = AdmobAds::BannerState;

class AdmobAdsTest : public ::testing::Test {
 protected:
  AdmobAdsTest() {
    // Empty scenes, so a wrapper found after loading one of them was not placed there by it.
    world.RegisterScene("Menu", [](engine::Scene&) {});
    world.RegisterScene("MapaNovo", [](engine::Scene&) {});
    world.RegisterScene("ComAnuncio", [](engine::Scene&) {
      engine::GameObject::Create("AnuncioDaCena")->AddComponent<AdmobAds>();
    });
  }

  engine::World world;
};

TEST_F(AdmobAdsTest, FirstUseCreatesAWrapperThatSurvivesSceneChanges) {
  ASSERT_TRUE(world.LoadScene("Menu"));
  AdmobAds* ads = AdmobAds::Instance();
  ASSERT_NE(ads, nullptr);
  EXPECT_EQ(ads->gameObject().name, "AdmobAds");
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

  // The Ref turns false once its object is destroyed. The plain pointer daCena gives no such sign
  // and must not be used after the load.
  const engine::Ref<AdmobAds> antigo = daCena;
  ASSERT_TRUE(world.LoadScene("MapaNovo"));
  EXPECT_FALSE(antigo);
  AdmobAds* novo = AdmobAds::Instance();
  ASSERT_NE(novo, nullptr);
  EXPECT_EQ(novo->gameObject().name, "AdmobAds");
  EXPECT_EQ(novo->gameObject().GetScene(), world.DontDestroyScene());
}

TEST_F(AdmobAdsTest, TheBannerIsRequestedAtStartAndOnlyAnExistingOneIsShownOrHidden) {
  AdmobAds* ads = AdmobAds::Instance();
  struct Passo {
    const char* nome;
    std::function<void()> fazer;
    Banner esperado;
  };
  // The steps share one wrapper and each begins in the state the last one left, so their order
  // matters. The first three run before any Step, while no banner has been requested.
  const std::vector<Passo> passos = {
      {"before it starts", [] {}, Banner::None},
      {"hide without a banner", [&] { ads->HideBanner(); }, Banner::None},
      {"show without a banner", [&] { ads->ShowBanner(); }, Banner::None},
      {"start requests one", [&] { world.Step(1.0f / 60); }, Banner::Shown},
      {"hide", [&] { ads->HideBanner(); }, Banner::Hidden},
      {"hide again", [&] { ads->HideBanner(); }, Banner::Hidden},
      {"show", [&] { ads->ShowBanner(); }, Banner::Shown},
      {"hide, then a new request", [&] { ads->HideBanner(); ads->RequestBanner(); }, Banner::Shown},
  };
  for (const Passo& passo : passos) {
    SCOPED_TRACE(passo.nome);
    passo.fazer();
    EXPECT_EQ(ads->Banner(), passo.esperado);
  }
}

TEST(AdmobAdsBannerStateTest, NamesReadByTheProgram) {
  // The program reads these names, so the exact spelling is part of the contract.
  EXPECT_EQ(AdmobAds::BannerStateName(Banner::None), "none");
  EXPECT_EQ(AdmobAds::BannerStateName(Banner::Shown), "shown");
  EXPECT_EQ(AdmobAds::BannerStateName(Banner::Hidden), "hidden");
}

}  // namespace
}  // namespace game
