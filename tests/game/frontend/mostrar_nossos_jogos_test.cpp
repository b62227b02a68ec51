/*
 * Checks that two panel classes show the Android list and hide the iOS list when they start,
 * whatever state the scene left the two lists in.
 */
#include "game/frontend/mostrar_nossos_jogos.hpp"

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"

namespace game {
namespace {

// A template because the two panels are separate types that have the same two field names; the
// body runs unchanged for both.
template <class Painel>
void ExpectAndroidShownWhateverTheScene() {
  for (bool androidShown : {false, true})
    for (bool iosShown : {false, true}) {
      SCOPED_TRACE(testing::Message() << "android " << androidShown << " ios " << iosShown);
      // A new world for each of the four combinations, so no panel from an earlier one can change
      // the lists.
      engine::World world;
      engine::GameObject* android = world.CreateGameObject("JogosAndroid");
      engine::GameObject* ios = world.CreateGameObject("JogosIOS");
      android->SetActive(androidShown);
      ios->SetActive(iosShown);
      auto* painel = world.CreateGameObject("Painel")->AddComponent<Painel>();
      painel->jogosAndroid = android;
      painel->jogosIOS = ios;
      // A step of zero length runs the panel's start without advancing time.
      world.Step(0);
      EXPECT_TRUE(android->ActiveSelf());
      EXPECT_FALSE(ios->ActiveSelf());
    }
}

TEST(MostrarNossosJogosTest, BothPanelsShowTheAndroidGamesWhateverTheSceneLeftShown) {
  ExpectAndroidShownWhateverTheScene<MostrarBannersNosso>();
  ExpectAndroidShownWhateverTheScene<MostrarNossosJogos>();
}

}  // namespace
}  // namespace game
