// Carro's paint, skins, glass, rim paint and mirror appliers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/log.hpp"
#include "tests/game/car/carro_fixture.hpp"

namespace game::test {
namespace {

using engine::Color;

// `carro` stays null until a test assigns it, and Corpo goes through it without a check, so a test
// must start its car before asking for a body material.
class CarroPinturaTest : public CarroTeste {
 protected:
  engine::Material* Corpo(std::string_view nome) { return Copia(carro->carro.skinnedMeshRendererCarro.Get(), nome); }

  Carro* carro = nullptr;
};

TEST_F(CarroPinturaTest, EachSkinShowsItsTextureOrThePaint) {
  // In the rows for skins 0 to 2 the item starts in the opposite state to the one expected, so a
  // pass proves that MudarCorCarro switched it. Skin 3 appears with both starts, because there the
  // expected result is that nothing moves.
  struct Caso {
    int skin;
    bool itemAntes;
    Color cor;
    const char* textura;  // null: none
    bool itemDepois;
  };
  const std::vector<Caso> casos = {
      {0, true, Color(0, 1, 0, 1), nullptr, false},
      {1, true, Color::White(), "Skin1", false},
      {2, false, Color::White(), "Skin2", true},
      {3, true, Color::White(), "Skin3", true},  // from skin 3 on the item keeps its state
      {3, false, Color::White(), "Skin3", false},
  };
  ModeloCarro modelo;
  modelo.qtdSkins = 4;
  carro = Iniciar(modelo);
  carro->carro.corCarro = Color(0, 1, 0, 1);
  carro->carro.corCarro_Glossiness = 0.6f;
  carro->carro.corCarro_Metallic = 0.7f;
  for (const Caso& caso : casos) {
    SCOPED_TRACE("skin " + std::to_string(caso.skin));
    carro->carroSkin.numSkin = 2;  // a textured skin first, so that skin 0 has one to remove
    carro->MudarCorCarro();
    // This has to come after the first MudarCorCarro: skin 2 turns the item on by itself, so a
    // state set earlier would be lost and the row {2, false} would really start from true.
    carro->carroSkin.skinItem->SetActive(caso.itemAntes);
    carro->carroSkin.numSkin = caso.skin;
    carro->MudarCorCarro();
    engine::Material* pintura = Corpo("CorCarro");
    EXPECT_EQ(pintura->color, caso.cor);
    if (caso.textura)
      EXPECT_EQ(pintura->MainTexture()->name, caso.textura);
    else
      EXPECT_FALSE(pintura->MainTexture());
    EXPECT_EQ(carro->carroSkin.skinItem->ActiveSelf(), caso.itemDepois);
    // Skins keep the paint's finish.
    EXPECT_EQ(pintura->GetFloat("_Glossiness"), 0.6f);
    EXPECT_EQ(pintura->GetFloat("_Metallic"), 0.7f);
    // The vector follows corCarro, not the colour on the material: with skin 1 the material is
    // white while the vector still holds the green (0, 1, 0).
    EXPECT_EQ(carro->carro.vectorCorCarro, engine::Vector3(0, 1, 0));
  }
}

TEST_F(CarroPinturaTest, ASkinWithoutTextureKeepsWhatIsShown) {
  carro = Iniciar();  // 3 skins
  carro->carroSkin.numSkin = 2;
  carro->MudarCorCarro();
  carro->carroSkin.numSkin = 3;
  carro->carro.corCarro = Color(0, 0, 1, 1);
  // The capture starts after skin 2 has been applied, so the single warning belongs to the call
  // with skin 3.
  engine::LogCapture log;
  carro->MudarCorCarro();
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
  EXPECT_EQ(Corpo("CorCarro")->MainTexture()->name, "Skin2");
  // Skin 2 was applied while the paint was still red. The blue set afterwards never reaches the
  // vector, so a refused skin leaves texture and vector as they were together.
  EXPECT_EQ(carro->carro.vectorCorCarro, engine::Vector3(1, 0, 0));
}

TEST_F(CarroPinturaTest, ABodyWithoutPaintMaterialChangesNothing) {
  ModeloCarro modelo;
  modelo.comMateriaisCorpo = false;
  carro = Iniciar(modelo);
  // Switched on so that a call that got as far as hiding the item, as skins 0 and 1 do, would be
  // noticed.
  carro->carroSkin.skinItem->SetActive(true);
  carro->carro.corCarro = Color(0, 0, 1, 1);
  carro->MudarCorCarro();
  EXPECT_EQ(carro->carro.vectorCorCarro, engine::Vector3(1, 0, 0));  // from Init's red, never applied
  EXPECT_TRUE(carro->carroSkin.skinItem->ActiveSelf());
  EXPECT_EQ(Corpo("Lataria")->color, Color::White());
  // Glass and mirror without their materials: the vector still follows, the rest is skipped.
  carro->carro.corVidro = Color(0.5f, 0.5f, 0.5f, 0.2f);
  carro->MudarCorVidro();
  EXPECT_EQ(carro->carro.vectorCorVidro, engine::Vector3(0.5f, 0.5f, 0.5f));
  carro->Retrovisor(true);
  EXPECT_TRUE(carro->carro.retrovisor->ActiveSelf());
}

TEST_F(CarroPinturaTest, TheGlassAlphaReachesTheMaterial) {
  carro = Iniciar();
  // The vector has room for red, green and blue only, so the material is the one place where the
  // alpha can be checked. Both ends are tried as well as a value between them.
  for (const float alfa : {0.0f, 0.35f, 1.0f}) {
    SCOPED_TRACE(alfa);
    carro->carro.corVidro = Color(0.1f, 0.2f, 0.3f, alfa);
    carro->MudarCorVidro();
    EXPECT_EQ(Corpo("CorVidro")->color, Color(0.1f, 0.2f, 0.3f, alfa));
    EXPECT_EQ(carro->carro.vectorCorVidro, engine::Vector3(0.1f, 0.2f, 0.3f));
  }
}

TEST_F(CarroPinturaTest, RimPaintGoesOnTheShownRimOfEveryWheel) {
  carro = Iniciar();
  // Black stands out against the white that unpainted materials show, so paint spilling onto the
  // tyre material "Pneu" would fail the check below.
  carro->rodas.corRoda = Color(0, 0, 0, 1);
  carro->rodas.corRoda_Glossiness = 0.8f;
  carro->rodas.corRoda_Metallic = 0.9f;
  carro->MudarCorRoda();
  for (const auto& aro : carro->rodas.skineedMeshRendererRodas) {
    engine::Material* m = Copia(aro.Get(), "CorRoda");
    EXPECT_EQ(m->color, Color(0, 0, 0, 1));
    EXPECT_EQ(m->GetFloat("_Glossiness"), 0.8f);
    EXPECT_EQ(m->GetFloat("_Metallic"), 0.9f);
    EXPECT_EQ(Copia(aro.Get(), "Pneu")->color, Color::White());
  }
  EXPECT_EQ(carro->rodas.vectorCorRoda, engine::Vector3(0, 0, 0));

  // A new rim model is not painted until the rim paint is applied again.
  carro->MudarRodaCarro(2);
  // The array entry is read again because MudarRodaCarro points it at the newly shown rim; a
  // pointer kept from before would still give the black one.
  EXPECT_EQ(Copia(carro->rodas.skineedMeshRendererRodas[3].Get(), "CorRoda")->color, Color::White());
  carro->MudarCorRoda();
  EXPECT_EQ(Copia(carro->rodas.skineedMeshRendererRodas[3].Get(), "CorRoda")->color, Color(0, 0, 0, 1));
}

TEST_F(CarroPinturaTest, TheMirrorFollowsTheMode) {
  carro = Iniciar();
  // The last pass returns from plain to realistic, so both directions of the switch are covered
  // whatever state the car starts in.
  for (const bool realista : {true, false, true}) {
    SCOPED_TRACE(realista ? "realistic" : "plain");
    carro->Retrovisor(realista);
    EXPECT_EQ(carro->carro.retrovisorRealista, realista);
    EXPECT_EQ(carro->carro.retrovisor->ActiveSelf(), realista);
    EXPECT_EQ(Corpo("RetrovisorFuncional")->MainTexture(),
              realista ? cena.save->retrovisorRealista : cena.save->retrovisorFake);
  }
}

TEST_F(CarroPinturaTest, ThePoliceLightFiresTheSkinItemsTrigger) {
  carro = Iniciar();
  carro->LigarGiroFlex();
  EXPECT_TRUE(carro->carroSkin.animatorSkinItem->IsTriggerSet("giroflex"));
  ModeloCarro semItem;
  semItem.comSkinItem = false;
  Iniciar(semItem)->LigarGiroFlex();  // nothing to fire, nothing breaks
}

}  // namespace
}  // namespace game::test
