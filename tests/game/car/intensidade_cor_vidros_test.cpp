/*
 * Checks the slider that sets how dark the current car's glass is. Moving it runs AtualizarValor
 * through the binding, which puts the value into the alpha of the glass colour, shows it on the
 * body and stores the colour and then the tint. Loading goes the other way, from the store to the
 * slider, and must not write anything back.
 */
#include "game/car/intensidade_cor_vidros.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "carro_fixture.hpp"
#include "engine/ui/slider.hpp"

namespace game::test {
namespace {

class IntensidadeCorVidrosTest : public CarroTeste {
 protected:
  // The tint slider, bound as a scene binds it; started with one frame.
  IntensidadeCorVidros* Novo() {
    engine::GameObject* go = world.CreateGameObject("IntensidadeCorVidros");
    slider = go->AddComponent<engine::Slider>();
    auto* tint = go->AddComponent<IntensidadeCorVidros>();
    tint->slider = slider;
    slider->onValueChanged.AddBinding("IntensidadeCorVidros.AtualizarValor", [tint](float) { tint->AtualizarValor(); });
    world.Step(kPasso);
    return tint;
  }
  engine::Slider* slider = nullptr;
};

TEST_F(IntensidadeCorVidrosTest, OnAFreshDeviceTheTintStartsAtAHalf) {
  Iniciar();
  IntensidadeCorVidros* tint = Novo();
  EXPECT_EQ(slider->Value(), 0.5f);
  EXPECT_EQ(tint->valor, 0.5f);
}

TEST_F(IntensidadeCorVidrosTest, MovingTheSliderTintsTheGlassAndStoresTheColourThenTheTint) {
  Carro* carro = Iniciar();
  carro->carro.corVidro = engine::Color(0.1f, 0.2f, 0.3f, 0.9f);
  IntensidadeCorVidros* tint = Novo();
  // Installed only after the slider has started, so writes made during the start are not counted.
  GravadorPrefs* gravador = InstalarGravador(world);
  slider->SetValue(0.2f);
  // Only the alpha changes, from 0.9 to 0.2; red, green and blue stay as the car had them.
  EXPECT_EQ(carro->carro.corVidro, engine::Color(0.1f, 0.2f, 0.3f, 0.2f));
  EXPECT_EQ(Copia(carro->carro.skinnedMeshRendererCarro.Get(), "CorVidro")->color, engine::Color(0.1f, 0.2f, 0.3f, 0.2f));
  EXPECT_EQ(tint->valor, 0.2f);
  ASSERT_EQ(gravador->escritas.size(), 2u);
  EXPECT_EQ(gravador->escritas[0].key, "corVidro1_0");
  EXPECT_EQ(gravador->escritas[1], (Escrita{"alfa_1_0", 0.2f}));
  EXPECT_EQ(cena.save->GetCor(1, cena.save->coresPeca.vidro), engine::Color(0.1f, 0.2f, 0.3f, 0.2f));
}

TEST_F(IntensidadeCorVidrosTest, TakingUpTheStoredTintShowsItAndStoresNothing) {
  Iniciar();
  IntensidadeCorVidros* tint = Novo();
  GravadorPrefs* gravador = InstalarGravador(world);
  cena.save->SetAlfaVidro(1, 0.8f);
  // Storing the 0.8 is itself a write, so it is cleared before the part that must not write.
  gravador->escritas.clear();
  tint->CarregarValorGravado();
  EXPECT_EQ(tint->valor, 0.8f);
  // The slider has to reach 0.8 without the bound AtualizarValor storing it again, which the empty
  // list below confirms.
  EXPECT_EQ(slider->Value(), 0.8f);
  EXPECT_TRUE(gravador->escritas.empty());
}

}  // namespace
}  // namespace game::test
