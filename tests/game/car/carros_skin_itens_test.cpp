/*
 * Covers the component that shows or hides a skin's extra item and fires the police light.
 * AtivarItens acts on the item the component itself holds, while GiroFlex goes to the animator of
 * whichever car is current, so the result depends on the current car at the call.
 */
#include "game/car/carros_skin_itens.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/car/carro_fixture.hpp"

namespace game::test {
namespace {

class CarrosSkinItensTest : public CarroTeste {};

TEST_F(CarrosSkinItensTest, Skin0HidesTheItemSkin2ShowsItOthersLeaveIt) {
  struct Caso {
    int skin;
    bool antes;
    bool depois;
  };
  // Skins 0 and 2 start from the opposite state, so the call has to change something. Skin 1 runs
  // from both states to show that it is left alone and not set to a fixed one.
  const std::vector<Caso> casos = {{0, true, false},  {2, false, true},  {1, true, true},
                                   {1, false, false}, {3, false, false}, {-1, true, true}};
  auto* itens = world.CreateGameObject("Itens")->AddComponent<CarrosSkinItens>();
  engine::GameObject* item = world.CreateGameObject("Item");
  itens->skinItem = item;
  for (const Caso& caso : casos) {
    SCOPED_TRACE("skin " + std::to_string(caso.skin));
    item->SetActive(caso.antes);
    itens->AtivarItens(caso.skin);
    EXPECT_EQ(item->ActiveSelf(), caso.depois);
  }
  itens->skinItem = nullptr;
  // Without an item the call must simply return; the test passes by getting past this line.
  itens->AtivarItens(2);
}

TEST_F(CarrosSkinItensTest, GiroFlexFiresTheCurrentCarsPoliceLight) {
  auto* itens = world.CreateGameObject("Itens")->AddComponent<CarrosSkinItens>();
  itens->GiroFlex();  // no car yet
  Carro* a = Iniciar({}, "A");
  Carro* b = Iniciar({}, "B");
  // B woke last and would be current, so A is put back. The trigger on A alone then shows that the
  // current car is used, not the newest.
  a->SetInstance(a);
  itens->GiroFlex();
  EXPECT_TRUE(a->carroSkin.animatorSkinItem->IsTriggerSet("giroflex"));
  EXPECT_FALSE(b->carroSkin.animatorSkinItem->IsTriggerSet("giroflex"));
  itens->animatorSkinItem = a->carroSkin.animatorSkinItem;
  EXPECT_EQ(itens->AnimatorReturn(), a->carroSkin.animatorSkinItem.Get());
}

}  // namespace
}  // namespace game::test
