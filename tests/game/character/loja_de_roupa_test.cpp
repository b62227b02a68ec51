/*
 * Checks what the clothes shop does to the parts around it. Opening it hides the ad banner and
 * closing it brings the banner back, while its choice buttons act on the PersonagemController and
 * end up in the saved preferences. Without a character they leave only warnings.
 */
#include "game/character/loja_de_roupa.hpp"

#include <gtest/gtest.h>

#include "engine/log/log.hpp"
#include "engine/core/world.hpp"
#include "game/character/personagem_controller.hpp"
#include "game/ads/admob_ads.hpp"
#include "game/save/save_controller.hpp"

namespace game {
namespace {

constexpr float kPasso = 1.0f / 60.0f;

class LojaDeRoupaTest : public ::testing::Test {
 protected:
  LojaDeRoupaTest() {
    world.CreateGameObject("SaveController")->AddComponent<SaveController>();
    loja = world.CreateGameObject("LojaDeRoupa")->AddComponent<LojaDeRoupa>();
  }

  PersonagemController* CriarPersonagem() {
    auto* personagem = world.CreateGameObject("Personagem")->AddComponent<PersonagemController>();
    // One step lets the controller start before a shop button uses it.
    world.Step(kPasso);
    return personagem;
  }

  engine::World world;
  LojaDeRoupa* loja = nullptr;
};

TEST_F(LojaDeRoupaTest, TheBannerIsHiddenWhileTheShopIsOpen) {
  AdmobAds* ads = AdmobAds::Instance();
  world.Step(kPasso);
  world.RunFor(1.0);  // the banner loads
  ASSERT_EQ(ads->Banner(), AdmobAds::BannerState::Shown);
  loja->EntrarLojaRoupa();
  EXPECT_EQ(ads->Banner(), AdmobAds::BannerState::Hidden);
  // Shows that the banner stays hidden over later frames, not only right after the call.
  world.RunFrames(10);
  EXPECT_EQ(ads->Banner(), AdmobAds::BannerState::Hidden);
  loja->SairLojaRoupa();
  EXPECT_EQ(ads->Banner(), AdmobAds::BannerState::Shown);
}

TEST_F(LojaDeRoupaTest, ItsButtonsChooseAndStoreOnTheCharacter) {
  PersonagemController* personagem = CriarPersonagem();
  loja->EscolherEstiloSkin(2);
  loja->EscolherRoupaPersonagem(5);
  EXPECT_EQ(personagem->personagem.numMeshSkinEscolhido, 2);
  EXPECT_EQ(personagem->personagem.numRoupaEscolhida, 5);
  EXPECT_EQ(world.Prefs().GetInt("SkinPersonagem_", -1), 2);
  // The clothes are stored under a key ending in the chosen skin, so the skin has to be picked
  // first: skin 2 with clothes 5 writes RoupaPersonagem_2.
  EXPECT_EQ(world.Prefs().GetInt("RoupaPersonagem_2", -1), 5);
}

TEST_F(LojaDeRoupaTest, WithoutACharacterItsButtonsOnlyWarn) {
  engine::LogCapture log;
  loja->EscolherEstiloSkin(1);
  loja->EscolherRoupaPersonagem(1);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2);
  EXPECT_FALSE(world.Prefs().HasKey("SkinPersonagem_"));
}

}  // namespace
}  // namespace game
