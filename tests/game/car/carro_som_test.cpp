// Carro's trunk sound system, its box textures and LED on a model change, the tarp check, the door
// panels and the engine-roar variant.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "game/audio/motavox_mobile.hpp"
#include "tests/game/car/carro_fixture.hpp"
#include "tests/game/car/lona_casos.hpp"

namespace game::test {
namespace {

using engine::Color;

class CarroSomTest : public CarroTeste {
 protected:
  // Reads through caixaDeSom at the moment of the call, so after a model change it sees the box
  // the car refers to by then. The test must have set carro first, as nothing here checks it.
  engine::Texture* TexturaDe(std::string_view material) {
    return Copia(carro->sonsCarro.caixaDeSom.Get(), material)->MainTexture().Get();
  }

  Carro* carro = nullptr;
};

// Choosing 0 leaves only child 0 of the holder active, yet the box, LED and point light references
// go to model 1's objects. That gives later texture writes a target even with no system shown.
TEST_F(CarroSomTest, WithoutASoundSystemEveryBoxIsHiddenAndModelOneIsReferenced) {
  GravadorPrefs* gravador = InstalarGravador(world);
  carro = Iniciar();
  // Starting from model 2 gives the change to 0 something to undo. From a fresh car, the
  // references could pass the checks without having moved.
  carro->MudarSomPortaMala(2);
  // Drops the writes made by the start and by model 2, so the list compared below holds only what
  // choosing 0 stores.
  gravador->escritas.clear();
  carro->MudarSomPortaMala(0);
  EXPECT_EQ(Ativos(carro->sonsCarro.sons.Get()), SoAtivo(3, 0));
  engine::GameObject* modelo1 = Filho(carro->sonsCarro.sons, 1);
  EXPECT_EQ(&carro->sonsCarro.caixaDeSom->gameObject(), Filho(modelo1, 0));
  EXPECT_EQ(&carro->sonsCarro.ledsSomMeshRender->gameObject(), Filho(modelo1, 1));
  EXPECT_EQ(&carro->sonsCarro.LedSom_PointLight->gameObject(), Filho(Filho(modelo1, 1), 0));
  // The vectors compare element by element, so the order counts too: the model first, then box,
  // horn, twister and cone. The values 5, 4, 3 and 0 are the texture indices the car already held,
  // written again unchanged.
  const std::vector<Escrita> esperadas = {
      {"som_carro1_0", 0},
      {"TexturaCaixaSomCarro1_0", 5},
      {"TexturaCornetaSomCarro1_0", 4},
      {"TexturaTwisterSomCarro1_0", 3},
      {"TexturaAltoFalanteCarro1_0", 0},
  };
  EXPECT_EQ(gravador->escritas, esperadas);
  EXPECT_EQ(TexturaDe("CorCaixa")->name, "Cor5");  // model 1's box took the textures all the same
}

TEST_F(CarroSomTest, EachPartStoresAndShowsItsOwnTexture) {
  struct Caso {
    const char* parte;
    int indice;
    const char* chave;
    const char* textura;
    // A pointer to member lets one loop check a different counter of the car for each part.
    int Carro::Sons::*campo;
  };
  // Each index differs from the one the car starts with (5, 4, 3 and 0 in this order), so a call
  // that did nothing could not pass. The cone has its own set of textures, hence Cone1 and not
  // Cor1.
  const std::vector<Caso> casos = {
      {"CorCaixa", 2, "TexturaCaixaSomCarro1_0", "Cor2", &Carro::Sons::numTexturaCorCaixa},
      {"CorCorneta", 0, "TexturaCornetaSomCarro1_0", "Cor0", &Carro::Sons::numTexturaCorCorneta},
      {"CorTwister", 5, "TexturaTwisterSomCarro1_0", "Cor5", &Carro::Sons::numTexturaCorTwister},
      {"AltoFalante", 1, "TexturaAltoFalanteCarro1_0", "Cone1", &Carro::Sons::numTexturaAltoFalante},
  };
  carro = Iniciar();
  carro->MudarSomPortaMala(1);
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.parte);
    carro->MudarTexturaSomCarro(caso.indice, caso.parte);
    // The fallback of -1 matches no row, so a missing key fails here instead of passing as index
    // 0.
    EXPECT_EQ(world.Prefs().GetInt(caso.chave, -1), caso.indice);
    EXPECT_EQ(carro->sonsCarro.*caso.campo, caso.indice);
    EXPECT_EQ(TexturaDe(caso.parte)->name, caso.textura);
  }
  // A new model takes the same four textures.
  carro->MudarSomPortaMala(2);
  EXPECT_EQ(TexturaDe("CorCaixa")->name, "Cor2");
  EXPECT_EQ(TexturaDe("AltoFalante")->name, "Cone1");
}

TEST_F(CarroSomTest, AnUnknownPartStoresNothingButReappliesTheTextures) {
  GravadorPrefs* gravador = InstalarGravador(world);
  carro = Iniciar();
  carro->MudarSomPortaMala(1);
  // Blanks the texture so that Cor5 coming back below can only be the result of the call applying
  // the textures again.
  Copia(carro->sonsCarro.caixaDeSom.Get(), "CorCaixa")->SetMainTexture(nullptr);
  gravador->escritas.clear();
  carro->MudarTexturaSomCarro(2, "Caixa");
  EXPECT_TRUE(gravador->escritas.empty());
  // The index 2 sent with the unknown part is dropped: the box keeps 5, both in the field and on
  // the material.
  EXPECT_EQ(carro->sonsCarro.numTexturaCorCaixa, 5);
  EXPECT_EQ(TexturaDe("CorCaixa")->name, "Cor5");
}

// A model, panel, roar or texture index the car does not have changes nothing and stores nothing.
TEST_F(CarroSomTest, ChoicesTheCarDoesNotHaveAreRefused) {
  struct Caso {
    const char* nome;
    std::function<void(Carro&)> mudar;
  };
  // Most rows sit just outside a range. Three models, panels or roars take 0 to 2, so 3 is
  // refused; box textures run from Cor0 to Cor5, so 6 is; the cone has two, so 2 is, although the
  // box would accept it.
  const std::vector<Caso> casos = {
      {"sound system 3", [](Carro& c) { c.MudarSomPortaMala(3); }},
      {"sound system -1", [](Carro& c) { c.MudarSomPortaMala(-1); }},
      {"door panel 3", [](Carro& c) { c.MudarForroPorta(3); }},
      {"door panel INT_MIN", [](Carro& c) { c.MudarForroPorta(INT_MIN); }},
      {"roar 3", [](Carro& c) { c.MudarRonco(3); }},
      {"box texture 6", [](Carro& c) { c.MudarTexturaSomCarro(6, "CorCaixa"); }},
      {"cone texture 2", [](Carro& c) { c.MudarTexturaSomCarro(2, "AltoFalante"); }},
      {"horn texture -1", [](Carro& c) { c.MudarTexturaSomCarro(-1, "CorCorneta"); }},
  };
  GravadorPrefs* gravador = InstalarGravador(world);
  carro = Iniciar();
  // Sound system 1, panel 2 and roar 0 are all different, so a refused choice that fell back to
  // some common default would show in at least one of the holders.
  carro->MudarSomPortaMala(1);
  carro->MudarForroPorta(2);
  carro->MudarRonco(0);
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    ConferirRecusa(*gravador, [&] { caso.mudar(*carro); });
    // One car goes through all the rows, so the whole state is checked after each of them. A
    // refusal that disturbed another part is then reported under the row that caused it.
    EXPECT_EQ(Ativos(carro->sonsCarro.sons.Get()), SoAtivo(3, 1));
    EXPECT_EQ(Ativos(carro->portas.forrosR.Get()), SoAtivo(3, 2));
    EXPECT_EQ(Ativos(carro->ronco.roncos.Get()), SoAtivo(3, 0));
    EXPECT_EQ(carro->sonsCarro.numTexturaCorCaixa, 5);
    EXPECT_EQ(carro->sonsCarro.numTexturaCorCorneta, 4);
    EXPECT_EQ(carro->sonsCarro.numTexturaAltoFalante, 0);
    EXPECT_EQ(TexturaDe("CorCaixa")->name, "Cor5");
  }
}

TEST_F(CarroSomTest, AModelChangeLightsAnInstalledLedAndDarkensOneThatIsNot) {
  carro = Iniciar();
  // The third pass installs the LED again after it was dark, to show that switching it off leaves
  // nothing behind that keeps it from lighting.
  for (const bool instalado : {true, false, true}) {
    SCOPED_TRACE(instalado ? "installed" : "not installed");
    carro->sonsCarro.ledSomCarroInstalado = instalado;
    // Colour and cycle are set anew on each pass because the pass without an LED clears the cycle
    // flag, and the next one would otherwise start from that.
    carro->sonsCarro.corLedSom = Color(0, 1, 1, 1);
    carro->sonsCarro.rgbLedSom = true;
    carro->MudarSomPortaMala(2);
    const auto& s = carro->sonsCarro;
    EXPECT_EQ(s.ledSomCarroLigado, instalado);
    EXPECT_EQ(s.ledsSomMeshRender->Enabled(), instalado);
    EXPECT_EQ(s.LedSom_PointLight->Enabled(), instalado);
    EXPECT_EQ(Copia(s.ledsSomMeshRender.Get(), "Led")->color, instalado ? Color(0, 1, 1, 1) : Color::Black());
    EXPECT_EQ(s.LedSom_PointLight->color, instalado ? Color(0, 1, 1, 1) : Color::Black());
    EXPECT_EQ(s.rgbLedSom, instalado);  // only switching the LED off stops the cycle
  }
}

TEST_F(CarroSomTest, TheTarpCheckFollowsTheCarsRow) {
  for (const CasoLona& caso : CasosLonaCarro()) {
    SCOPED_TRACE(NomeCaso(caso));
    ModeloCarro modelo;
    modelo.idCarro = caso.idCarro;
    modelo.carroMenu = caso.menu;
    modelo.qtdSons = 3;
    carro = Iniciar(modelo);
    carro->MudarSomPortaMala(caso.modelo);
    // Both sides are optional, so no answer is distinct from a refusal. Car 8 with model 2 gives
    // true, car 2 with model 1 gives false, and car 5, which has no row, or a menu car gives
    // empty.
    EXPECT_EQ(carro->LonaInteragivel(), LonaNoCarro(caso));
  }
}

TEST_F(CarroSomTest, FourDoorCarsChangeEveryPanelTwoDoorCarsNeverTheRearOnes) {
  // Three doors is there to show that the rear panels need exactly four, not merely more than two.
  for (const int qtdPortas : {4, 2, 3}) {
    SCOPED_TRACE(std::to_string(qtdPortas) + " doors");
    ModeloCarro modelo;
    modelo.qtdPortas = qtdPortas;
    // The car is created without running a frame, so the rear holders can be given their pattern
    // before it starts.
    carro = CriarCarro(world, modelo);
    // A pattern on the rear holders that no choice makes.
    for (auto* f : {&carro->portas.forrosL02, &carro->portas.forrosR02})
      for (int i = 0; i < 3; ++i) Filho(*f, i)->SetActive(true);
    world.Step(kPasso);
    carro->MudarForroPorta(1);
    EXPECT_EQ(Ativos(carro->portas.forrosL.Get()), SoAtivo(3, 1));
    EXPECT_EQ(Ativos(carro->portas.forrosR.Get()), SoAtivo(3, 1));
    // With four doors only panel 1 stays on. With two or three, all three rear panels must still
    // be on, which shows that neither the start nor the change touched them.
    const std::vector<bool> traseiras = qtdPortas == 4 ? SoAtivo(3, 1) : std::vector<bool>(3, true);
    EXPECT_EQ(Ativos(carro->portas.forrosL02.Get()), traseiras);
    EXPECT_EQ(Ativos(carro->portas.forrosR02.Get()), traseiras);
    EXPECT_EQ(world.Prefs().GetInt("somPorta_carro1_0", -1), 1);
  }
}

TEST_F(CarroSomTest, ARoarChangeIsNotStoredSoTheNextLoadShowsTheStoredOne) {
  carro = Iniciar();
  // The volume is stored before the change because the roar being switched on takes its master
  // volume from this key.
  world.Prefs().SetFloat("VolumeRoncoCarro", 0.6f);
  carro->MudarRonco(2);
  EXPECT_EQ(Ativos(carro->ronco.roncos.Get()), SoAtivo(3, 2));
  EXPECT_EQ(Filho(carro->ronco.roncos, 2)->GetComponent<Motavox_mobile>()->masterVolume, 0.6f);
  // With no key written, the Init below has only the template's roar to go by and returns from 2
  // to 1.
  EXPECT_FALSE(world.Prefs().HasKey("RoncoCarro1_0"));
  carro->Init();
  EXPECT_EQ(Ativos(carro->ronco.roncos.Get()), SoAtivo(3, 1));  // the template's
  world.Prefs().SetInt("RoncoCarro1_0", 2);                     // as the garage stores it
  carro->Init();
  EXPECT_EQ(Ativos(carro->ronco.roncos.Get()), SoAtivo(3, 2));
}

}  // namespace
}  // namespace game::test
