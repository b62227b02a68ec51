// Carro's neon and sound-system LED: switching, colours, the per-frame pulse and colour cycle.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "game/save/prefs_array_store.hpp"
#include "platform/shadow/blob_shadow.hpp"
#include "tests/game/car/carro_fixture.hpp"

namespace game::test {
namespace {

using engine::Color;

// Drives a car's neon and LED through their switches and simulated time, then reads back what the
// lights show. The LED colour lives in three places, the car's corLedSom, the strip's material and
// the point light, and many checks turn on when these agree and when they part. Stored preferences
// are written before the car starts.
class CarroLuzesTest : public CarroTeste {
 protected:
  // A car with sound-system model 1 and its LED kit, started.
  Carro* ComLed() {
    world.Prefs().SetInt("som_carro1_0", 1);
    world.Prefs().SetInt("LedSomcarro1_0", 1);
    return Iniciar();
  }
  // Reads the colour from the "Led" material of the strip's renderer, so tests see what is
  // displayed and not just the value the car holds.
  Color CorDaFita(const Carro& c) { return Copia(c.sonsCarro.ledsSomMeshRender.Get(), "Led")->color; }
};

TEST_F(CarroLuzesTest, TheNeonPulsesBetween20And100EveryTwoSeconds) {
  struct Instante {
    int quartos;  // game time in quarters of a second
    float intensidade;
  };
  // The wave is a triangle rising 80 per second from 20: at one quarter 20 + 80 * 0.25 = 40, at
  // four quarters the peak of 100, at six back down to 60, at eight the floor of 20.
  const std::vector<Instante> instantes = {{1, 40}, {2, 60},   {3, 80},  {4, 100}, {6, 60},
                                           {8, 20}, {12, 100}, {16, 20}, {20, 100}};
  Carro* carro = CriarCarro(world);
  carro->neonCarro.oscNeonCarro = true;  // pulsing, but the neon itself off
  int quartos = 0;
  for (const Instante& instante : instantes) {
    // Time accumulates across the table, so its rows must stay in ascending order.
    while (quartos < instante.quartos) {
      world.Step(0.25f);
      ++quartos;
    }
    SCOPED_TRACE("t = " + std::to_string(quartos * 0.25) + " s");
    EXPECT_FLOAT_EQ(carro->neonCarro.neon->intensity, instante.intensidade);
  }
  EXPECT_FALSE(carro->neonCarro.neon->Enabled());
  // This call toggles: with pulsing already on, it stops it and the intensity freezes.
  carro->OscilarNeonCarro();
  world.Step(0.25f);
  EXPECT_FLOAT_EQ(carro->neonCarro.neon->intensity, 100.0f);  // left where it was at 5 s
}

TEST_F(CarroLuzesTest, TheLedCyclesThroughItsGradient) {
  struct Caso {
    float duracao;
    int quartos;
    Color cor;
  };
  // duracao is half a period, the time from red to blue. With 2, one second is halfway, (0.5, 0,
  // 0.5), two seconds is blue and four is red again; with 1, the same trip back to red takes two.
  const std::vector<Caso> casos = {
      {2, 4, Color(0.5f, 0, 0.5f, 1)},
      {2, 8, Color::Blue()},
      {2, 12, Color(0.5f, 0, 0.5f, 1)},
      {2, 16, Color::Red()},
      {1, 4, Color::Blue()},
      {1, 8, Color::Red()},
      {0, 4, Color::Red()},  // no half period: the gradient's start
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE("duracao " + std::to_string(caso.duracao) + ", t = " + std::to_string(caso.quartos * 0.25));
    // A fresh world per case starts the clock at zero, so no case inherits the phase of the one
    // before.
    engine::World mundo;
    CriarCena(mundo);
    mundo.Prefs().SetInt("som_carro1_0", 1);
    mundo.Prefs().SetInt("LedSomcarro1_0", 1);
    Carro* carro = CriarCarro(mundo);
    carro->sonsCarro.duracao = caso.duracao;
    carro->sonsCarro.rgbLedSom = true;
    for (int i = 0; i < caso.quartos; ++i) mundo.Step(0.25f);
    const Color cor = carro->sonsCarro.corLedSom;
    EXPECT_NEAR(cor.r, caso.cor.r, 1e-5f);
    EXPECT_NEAR(cor.b, caso.cor.b, 1e-5f);
    // The gradient is compared with a tolerance, but strip and light must match the car's colour
    // exactly while cycling.
    EXPECT_EQ(CorDaFita(*carro), cor);
    EXPECT_EQ(carro->sonsCarro.LedSom_PointLight->color, cor);
  }
}

TEST_F(CarroLuzesTest, TheBlobShadowShowsExactlyWhileTheNeonIsOff) {
  Carro* carro = Iniciar();
  // The car starts with its neon off, so this order covers switching on, off, and on again.
  for (const bool ligado : {true, false, true}) {
    SCOPED_TRACE(ligado ? "on" : "off");
    carro->NeonCarro(ligado);
    EXPECT_EQ(carro->neonCarro.neonCarroLigado, ligado);
    EXPECT_EQ(carro->neonCarro.neon->Enabled(), ligado);
    EXPECT_EQ(carro->sombra.projetorSombra->Enabled(), !ligado);
    EXPECT_EQ(carro->sombra.scriptSombra->Enabled(), !ligado);
  }
}

TEST_F(CarroLuzesTest, ANewNeonColourShowsAtOnceEvenWhileOff) {
  Carro* carro = Iniciar();
  carro->ChangerColorNeonCarro(Color(0, 1, 0, 1));
  EXPECT_EQ(carro->neonCarro.neon->color, Color(0, 1, 0, 1));
  EXPECT_FALSE(carro->neonCarro.neon->Enabled());
  // The vector keeps red, green and blue and drops alpha.
  EXPECT_EQ(carro->neonCarro.vectorCorNeon, engine::Vector3(0, 1, 0));
  carro->NeonCarro(true);
  EXPECT_EQ(carro->neonCarro.neon->color, Color(0, 1, 0, 1));
}

TEST_F(CarroLuzesTest, CycleOnThenOffPutsTheStoredColourBackButNotOnTheStrip) {
  PrefsArrayStore::SetColor("CorLedSomCarro1_0", Color(0, 1, 0, 1));
  Carro* carro = ComLed();
  carro->LedRGBOnOff();
  EXPECT_TRUE(carro->sonsCarro.rgbLedSom);
  world.RunFor(1.0);
  const Color ultima = carro->sonsCarro.corLedSom;
  // Without this guard, a cycle that happened to stand on the stored green would make the checks
  // below unable to tell restored from left alone.
  ASSERT_NE(ultima, Color(0, 1, 0, 1));
  carro->LedRGBOnOff();
  EXPECT_FALSE(carro->sonsCarro.rgbLedSom);
  EXPECT_EQ(carro->sonsCarro.corLedSom, Color(0, 1, 0, 1));
  EXPECT_EQ(CorDaFita(*carro), ultima);
  EXPECT_EQ(carro->sonsCarro.LedSom_PointLight->color, ultima);
  world.RunFor(1.0);
  EXPECT_EQ(CorDaFita(*carro), ultima);
  // Applying the LED again is what carries the restored corLedSom to the strip.
  carro->LedSomCarro(true);
  EXPECT_EQ(CorDaFita(*carro), Color(0, 1, 0, 1));
}

TEST_F(CarroLuzesTest, SwitchingTheLedOffWhileCyclingStopsTheCycle) {
  Carro* carro = ComLed();
  carro->LedRGBOnOff();
  world.RunFor(0.5);
  const Color ultima = carro->sonsCarro.corLedSom;
  // Unlike ending the cycle through LedRGBOnOff, this blackens the strip and leaves corLedSom at
  // the last cycled colour.
  carro->LedSomCarro(false);
  EXPECT_EQ(CorDaFita(*carro), Color::Black());
  EXPECT_FALSE(carro->sonsCarro.LedSom_PointLight->Enabled());
  EXPECT_FALSE(carro->sonsCarro.rgbLedSom);
  EXPECT_EQ(carro->sonsCarro.corLedSom, ultima);  // not restored
  // A cycle still running would repaint the strip during this half second.
  world.RunFor(0.5);
  EXPECT_EQ(CorDaFita(*carro), Color::Black());
}

TEST_F(CarroLuzesTest, ANewLedColourShowsOnlyWhenTheLedIsAppliedAgain) {
  Carro* carro = ComLed();
  carro->ChangerColorLedsSom(Color(0, 0, 1, 1));
  EXPECT_EQ(carro->sonsCarro.vectorCorLed, engine::Vector3(0, 0, 1));
  // No colour was stored, so the strip still shows the red it started with.
  EXPECT_EQ(CorDaFita(*carro), Color::Red());
  EXPECT_EQ(carro->sonsCarro.LedSom_PointLight->color, Color::Red());
  carro->LedSomCarro(true);
  EXPECT_EQ(CorDaFita(*carro), Color(0, 0, 1, 1));
  EXPECT_EQ(carro->sonsCarro.LedSom_PointLight->color, Color(0, 0, 1, 1));
  carro->DesativarMeshRenderLedSom();
  EXPECT_FALSE(carro->sonsCarro.ledsSomMeshRender->Enabled());
  carro->AtivarMeshRenderLedSom();
  EXPECT_TRUE(carro->sonsCarro.ledsSomMeshRender->Enabled());
}

// The stored colour is the car's own, under its own skin, whichever car is current.
TEST_F(CarroLuzesTest, TheRestoredLedColourIsThisCarsUnderItsSkin) {
  world.Prefs().SetInt("skinCarro1", 1);
  PrefsArrayStore::SetColor("CorLedSomCarro1_1", Color(0, 1, 0, 1));
  // A decoy under skin 0: yellow after the restore would mean the skin was ignored.
  PrefsArrayStore::SetColor("CorLedSomCarro1_0", Color(1, 1, 0, 1));
  Carro* carro = ComLed();
  ModeloCarro outro;
  outro.idCarro = 2;
  Carro* atual = Iniciar(outro, "Outro");
  ASSERT_EQ(Carro::Instance(), atual);
  // Setting the flag by hand makes the toggle take its switch-off path, the one that restores the
  // colour.
  carro->sonsCarro.rgbLedSom = true;
  carro->LedRGBOnOff();
  EXPECT_EQ(carro->sonsCarro.corLedSom, Color(0, 1, 0, 1));
  EXPECT_EQ(Carro::Instance(), atual);

  // A stored colour with a NaN component is not used; the restore falls back to red.
  PrefsArrayStore::SetColor("CorLedSomCarro1_1", Color(std::numeric_limits<float>::quiet_NaN(), 0, 0, 1));
  carro->DesativarRGBLedSom();
  EXPECT_EQ(carro->sonsCarro.corLedSom, Color::Red());
}

}  // namespace
}  // namespace game::test
