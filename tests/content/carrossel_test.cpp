#include "content/carrossel.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "content/cars.hpp"
#include "content/content.hpp"
#include "content/mapa_novo.hpp"
#include "content/test_scenes.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/ui_events.hpp"
#include "engine/ui/widget_registry.hpp"
#include "game/car/carro.hpp"
#include "game/character/personagem_controller.hpp"
#include "game/frontend/oficina_entrar.hpp"
#include "game/frontend/scroll_snap_rect.hpp"
#include "game/save/save_controller.hpp"
#include "tests/content/controles_cena.hpp"
#include "tests/game/car/carro_fixture.hpp"

namespace content {
namespace {

using engine::GameObject;
using engine::Vector2;
using game::Carro;
using game::SaveController;
using game::ScrollSnapRect;
using game::test::Escrita;
using game::test::GravadorPrefs;
using game::test::ValorGravado;

constexpr float kPasso = 1.0f / 60.0f;

// One garage family: its carousel, the key it stores under for car 0 with skin 0, and what the
// tests store there first.
struct Familia {
  const char* nome;
  FamiliaCarrossel qual;
  const char* chave;
  int guardado;
  std::function<void(SaveController&, int)> gravar;
};

const std::vector<Familia>& Familias() {
  static const std::vector<Familia> familias = {
      {"rims", FamiliaCarrossel::Rodas, "roda_carro0_0", 5,
       [](SaveController& s, int v) { s.SetPeca(0, s.pecaCarro.roda, v); }},
      {"wheel_sizes", FamiliaCarrossel::TamanhoRodas, "TamanhoRoda0_0", 7,
       [](SaveController& s, int v) { s.SetPeca(0, s.pecaCarro.tamanhoRoda, v); }},
      {"sound_systems", FamiliaCarrossel::Sons, "som_carro0_0", 3,
       [](SaveController& s, int v) { s.SetPeca(0, s.pecaCarro.somPortaMala, v); }},
      {"door_panels", FamiliaCarrossel::ForroPorta, "somPorta_carro0_0", 1,
       [](SaveController& s, int v) { s.SetPeca(0, s.pecaCarro.forroPorta, v); }},
      {"roars", FamiliaCarrossel::Ronco, "RoncoCarro0_0", 2,
       [](SaveController& s, int v) { s.SetPeca(0, s.pecaCarro.ronco, v); }},
      {"box_textures", FamiliaCarrossel::CorCaixa, "TexturaCaixaSomCarro0_0", 9,
       [](SaveController& s, int v) { s.SetTexturaSom(0, s.coresSom.corCaixa, v); }},
      {"horn_textures", FamiliaCarrossel::CorCorneta, "TexturaCornetaSomCarro0_0", 4,
       [](SaveController& s, int v) { s.SetTexturaSom(0, s.coresSom.corCorneta, v); }},
      {"tweeter_textures", FamiliaCarrossel::CorTwister, "TexturaTwisterSomCarro0_0", 11,
       [](SaveController& s, int v) { s.SetTexturaSom(0, s.coresSom.corTwister, v); }},
      {"woofer_textures", FamiliaCarrossel::AltoFalante, "TexturaAltoFalanteCarro0_0", 6,
       [](SaveController& s, int v) { s.SetTexturaSom(0, s.coresSom.AltoFalante, v); }},
  };
  return familias;
}

std::string NomeDe(const ::testing::TestParamInfo<Familia>& p) { return p.param.nome; }

// The garage scene with a recording store: the car chosen and the items stored first, then the
// scene loaded with its panel held back for one frame, so that the car has loaded its look before
// the carousels start and what they write can be told apart.
class CarrosselTest : public ::testing::Test {
 protected:
  CarrosselTest() {
    RegisterAll(world);
    gravador = game::test::InstalarGravador(world);
  }

  void Gravar(const std::function<void(SaveController&)>& gravar) {
    GameObject* go = world.CreateGameObject("SaveTemporario");
    gravar(*go->AddComponent<SaveController>());
    world.DestroyImmediate(go);
  }

  void Abrir(int idCarro = 0) {
    Gravar([&](SaveController& s) {
      s.SetCarroEscolhido(idCarro);
      for (const Familia& f : Familias()) f.gravar(s, f.guardado);
    });
    ASSERT_TRUE(world.LoadScene(kCenaTesteOficina));
    painel = GameObject::Find("PainelOficina");
    ASSERT_NE(painel, nullptr);
    painel->SetActive(false);
    world.Step(kPasso);
    gravador->escritas.clear();
    painel->SetActive(true);
    world.Step(kPasso);
  }

  ScrollSnapRect& Carrossel(FamiliaCarrossel qual) {
    GameObject* go = GameObject::Find(NomeCarrossel(qual));
    EXPECT_NE(go, nullptr) << NomeCarrossel(qual);
    return *go->GetComponent<ScrollSnapRect>();
  }

  static Vector2 Conteudo(const ScrollSnapRect& c) { return c._scrollRectComponent->content->anchoredPosition; }

  // Where the content stands with page i centred.
  static Vector2 NaPagina(const ScrollSnapRect& c, int i) {
    const int s = static_cast<int>(c._scrollRectRect->Size().x);
    return {static_cast<float>((c._pageCount * s) / 2 - s / 2 - i * s), 0};
  }

  void Arrastar(const ScrollSnapRect& c, float dx, float segundos) {
    engine::DragGesture gesto(const_cast<GameObject&>(c.gameObject()));
    ASSERT_TRUE(gesto.Reaches());
    const int quadros = std::max(1, static_cast<int>(std::lround(segundos / kPasso)));
    for (int i = 0; i < quadros; ++i) {
      gesto.Move({dx / static_cast<float>(quadros), 0});
      world.Step(kPasso);
    }
    gesto.End();
    world.RunFor(2.0);
  }

  std::vector<int> Gravados(const std::string& chave) const {
    std::vector<int> out;
    for (const Escrita& e : gravador->escritas)
      if (e.key == chave) out.push_back(std::get<int>(e.valor));
    return out;
  }

  engine::World world;
  GravadorPrefs* gravador = nullptr;
  GameObject* painel = nullptr;
};

// ---- page counts ------------------------------------------------------------------------------------

struct CasoPaginas {
  const char* nome;
  FamiliaCarrossel qual;
  int paginas;
  int qtdItens;  // -1: the car's own
};

class PaginasTest : public CarrosselTest, public ::testing::WithParamInterface<CasoPaginas> {};

TEST_P(PaginasTest, TheFixedFamiliesHaveTheirPageCounts) {
  Abrir();
  const ScrollSnapRect& c = Carrossel(GetParam().qual);
  EXPECT_EQ(c._pageCount, GetParam().paginas);
  EXPECT_EQ(c.qtdItens, GetParam().qtdItens);
}

INSTANTIATE_TEST_SUITE_P(Casos, PaginasTest,
                         ::testing::Values(CasoPaginas{"wheel_sizes", FamiliaCarrossel::TamanhoRodas, 11, 10},
                                           CasoPaginas{"box_textures", FamiliaCarrossel::CorCaixa, 26, 25},
                                           CasoPaginas{"horn_textures", FamiliaCarrossel::CorCorneta, 26, 25},
                                           CasoPaginas{"tweeter_textures", FamiliaCarrossel::CorTwister, 26, 25},
                                           CasoPaginas{"woofer_textures", FamiliaCarrossel::AltoFalante, 13, 12}),
                         [](const ::testing::TestParamInfo<CasoPaginas>& p) { return std::string(p.param.nome); });

// Every car's items fit the garage's carousels, and the carousels are no longer than the car with
// the most needs them.
TEST(CarrosselPaginasTest, TheCarFamiliesHaveAsManyPagesAsTheRichestCar) {
  engine::World world;
  RegisterAll(world);
  ASSERT_TRUE(world.LoadScene(kCenaTesteCarro));
  struct Maior {
    FamiliaCarrossel qual;
    std::function<int(const Carro&)> maior;
    int visto = 0;
  };
  std::vector<Maior> maiores = {
      {FamiliaCarrossel::Rodas, [](const Carro& c) { return c.rodas.qtdRodasCarro; }},
      {FamiliaCarrossel::Sons, [](const Carro& c) { return c.sonsCarro.qtdSons; }},
      {FamiliaCarrossel::ForroPorta, [](const Carro& c) { return c.portas.qtdForros; }},
      {FamiliaCarrossel::Ronco, [](const Carro& c) { return c.ronco.qtdRoncos; }},
  };
  for (const std::string& nome : CarNames()) {
    GameObject* go = world.Instantiate(std::string(kCarrosPath) + nome);
    ASSERT_NE(go, nullptr);
    world.Step(kPasso);
    for (Maior& m : maiores) m.visto = std::max(m.visto, m.maior(*go->GetComponent<Carro>()));
    world.Destroy(go);
    world.Step(kPasso);
  }
  for (const Maior& m : maiores) EXPECT_EQ(PaginasCarrossel(m.qual), m.visto + 1) << NomeCarrossel(m.qual);
}

// ---- opening and shown again ----------------------------------------------------------------------------

TEST_F(CarrosselTest, EachOpensOnTheStoredItemAndStoresNothing) {
  Abrir();
  for (const Familia& f : Familias()) {
    SCOPED_TRACE(f.nome);
    const ScrollSnapRect& c = Carrossel(f.qual);
    EXPECT_EQ(c._currentPage, f.guardado);
    EXPECT_EQ(Conteudo(c), NaPagina(c, f.guardado));
  }
  EXPECT_EQ(gravador->escritas, std::vector<Escrita>{});
}

// The panel shown again re-reads what the car wears, which may have changed meanwhile, and only shows
// it: nothing is applied or stored.
TEST_F(CarrosselTest, ShownAgainItJumpsToWhatTheCarWearsWithoutStoring) {
  Abrir();
  Carro& carro = *Carro::Instance();
  carro.MudarRodaCarro(6);
  carro.MudarTexturaSomCarro(20, "CorCaixa");
  painel->SetActive(false);
  gravador->escritas.clear();
  painel->SetActive(true);
  EXPECT_EQ(Carrossel(FamiliaCarrossel::Rodas)._currentPage, 6);
  EXPECT_EQ(Conteudo(Carrossel(FamiliaCarrossel::Rodas)), NaPagina(Carrossel(FamiliaCarrossel::Rodas), 6));
  EXPECT_EQ(Carrossel(FamiliaCarrossel::CorCaixa)._currentPage, 20);
  world.RunFor(1.0);
  EXPECT_EQ(gravador->escritas, std::vector<Escrita>{});
}

// ---- a swipe applies and stores ----------------------------------------------------------------------------

class AplicarTest : public CarrosselTest, public ::testing::WithParamInterface<Familia> {};

// The next item, on the car and in the store under the family's own key; no other family's key
// moves (a new sound system writes its box textures again, as they were).
TEST_P(AplicarTest, AQuickSwipeStoresTheNextItemUnderItsOwnKey) {
  const Familia& f = GetParam();
  Abrir();
  Arrastar(Carrossel(f.qual), -150, 0.1f);
  EXPECT_EQ(Carrossel(f.qual)._currentPage, f.guardado + 1);
  EXPECT_EQ(Gravados(f.chave), std::vector<int>{f.guardado + 1});
  for (const Familia& outra : Familias()) {
    if (outra.qual == f.qual) continue;
    for (int v : Gravados(outra.chave)) EXPECT_EQ(v, outra.guardado) << outra.chave;
  }
}

INSTANTIATE_TEST_SUITE_P(Familias, AplicarTest, ::testing::ValuesIn(Familias()), NomeDe);

// The car's own value follows the carousel, through the garage or the car.
TEST_F(CarrosselTest, TheCarWearsWhatTheCarouselReaches) {
  Abrir();
  Arrastar(Carrossel(FamiliaCarrossel::Rodas), -150, 0.1f);
  Arrastar(Carrossel(FamiliaCarrossel::Ronco), 150, 0.1f);
  Arrastar(Carrossel(FamiliaCarrossel::Sons), -250, 0.6f);
  const Carro& carro = *Carro::Instance();
  EXPECT_EQ(carro.rodas.rodaSelecionada, 6);
  EXPECT_EQ(carro.ronco.roncoSelecionado, 1);
  EXPECT_EQ(carro.sonsCarro.somSelecionado, 4);
  // A new sound system takes the LED kit flag again.
  EXPECT_EQ(gravador->escritas.back().key, "LedSomcarro0_0");
}

// ---- cars with fewer items than pages ----------------------------------------------------------------------

struct CasoCurto {
  const char* nome;
  int idCarro;
  FamiliaCarrossel qual;
  std::function<int(const Carro&)> maior;
  std::string chave;  // with the car's id
};

class CurtoTest : public CarrosselTest, public ::testing::WithParamInterface<CasoCurto> {};

// However far the player pulls, and whatever the buttons are pressed, the car keeps to its last
// item: nothing past it is applied or stored.
TEST_P(CurtoTest, ACarWithFewerItemsThanPagesIsNeverGivenOneItLacks) {
  const CasoCurto& c = GetParam();
  Abrir(c.idCarro);
  ScrollSnapRect& carrossel = Carrossel(c.qual);
  const Carro& carro = *Carro::Instance();
  const int maior = c.maior(carro);
  ASSERT_LT(maior, carrossel._pageCount - 1) << "the car should have fewer items than the pages";
  Arrastar(carrossel, -400.0f * static_cast<float>(carrossel._pageCount), 1.0f);
  EXPECT_EQ(carrossel._currentPage, maior);
  EXPECT_EQ(Conteudo(carrossel), NaPagina(carrossel, maior));
  EXPECT_FALSE(carrossel.nextButton->interactable);
  engine::UiEvents::Press(carrossel.nextButton->gameObject());
  Arrastar(carrossel, -150, 0.1f);
  EXPECT_EQ(carrossel._currentPage, maior);
  const std::vector<int> gravados = Gravados(c.chave);
  ASSERT_FALSE(gravados.empty());
  EXPECT_EQ(gravados.back(), maior);
  for (int v : gravados) EXPECT_LE(v, maior);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, CurtoTest,
    ::testing::Values(CasoCurto{"pickup_rims", 0, FamiliaCarrossel::Rodas,
                                [](const Carro& c) { return c.rodas.qtdRodasCarro; }, "roda_carro0_0"},
                      CasoCurto{"sedan_sound_systems", 1, FamiliaCarrossel::Sons,
                                [](const Carro& c) { return c.sonsCarro.qtdSons; }, "som_carro1_0"},
                      CasoCurto{"pickup_door_panels", 0, FamiliaCarrossel::ForroPorta,
                                [](const Carro& c) { return c.portas.qtdForros; }, "somPorta_carro0_0"},
                      CasoCurto{"sedan_roars", 1, FamiliaCarrossel::Ronco,
                                [](const Carro& c) { return c.ronco.qtdRoncos; }, "RoncoCarro1_0"}),
    [](const ::testing::TestParamInfo<CasoCurto>& p) { return std::string(p.param.nome); });

// A stored rim the car lacks (a damaged store) opens on an item the car has.
TEST_F(CarrosselTest, AStoredItemTheCarLacksOpensOnOneItHas) {
  Gravar([](SaveController& s) { s.SetPeca(0, s.pecaCarro.roda, 99); });
  ASSERT_TRUE(world.LoadScene(kCenaTesteOficina));
  world.Step(kPasso);
  const ScrollSnapRect& c = Carrossel(FamiliaCarrossel::Rodas);
  EXPECT_LE(c._currentPage, Carro::Instance()->rodas.qtdRodasCarro);
  EXPECT_EQ(c._currentPage, Carro::Instance()->rodas.rodaSelecionada);
}

// ---- beside the garage's own controls -----------------------------------------------------------------

// The carousels in the map's garage panel, tab by tab: every control of the panel, the garage's own
// and the carousels', takes a finger, none covered by another.
TEST(CarrosselOficinaTest, InTheMapsGarageEveryControlStaysFree) {
  engine::World world;
  RegisterAll(world);
  ASSERT_TRUE(world.LoadScene(kMapaNovo));
  world.Step(0.0f);
  const game::OficinaEntrar* gatilho = world.FindObjectOfType<game::OficinaEntrar>();
  ASSERT_NE(gatilho, nullptr);
  GameObject* painel = gatilho->painelOficina.Get();
  ASSERT_NE(painel, nullptr);
  engine::Transform* lugar = painel->transform().Find("Carrosseis");
  ASSERT_NE(lugar, nullptr);
  painel->SetActive(true);
  world.Step(kPasso);

  // One tab at a time shows its carousels.
  int carrosseis = 0;
  int outros = 0;
  for (const char* aba : {"AbaRodas", "AbaSuspensao", "AbaPintura", "AbaSom", "AbaCaixa", "AbaLuzes"}) {
    SCOPED_TRACE(aba);
    ASSERT_TRUE(engine::WidgetRegistry::PressByName(aba));
    world.Step(kPasso);
    for (const engine::WidgetInfo& info : engine::WidgetRegistry::List()) {
      engine::Widget* w = info.widget.Get();
      if (!w || !w->gameObject().transform().IsChildOf(painel->transform())) continue;
      (w->gameObject().transform().IsChildOf(*lugar) ? carrosseis : outros) += 1;
      const engine::PressLanding pouso = engine::UiEvents::Landing(w->gameObject());
      EXPECT_TRUE(pouso.reachesTarget) << info.objectName << " is covered by "
                                       << (pouso.object ? pouso.object->name : std::string("nothing"));
    }
  }
  EXPECT_EQ(carrosseis, 9 * 3) << "each carousel: the scroll view and its two buttons";
  EXPECT_GT(outros, 10);
}

// ---- the clothes shop ----------------------------------------------------------------------------

// In the map: the shop's carousel opens on the clothes worn, a swipe changes and stores them, and it
// follows the shop's buttons and the shop opened again.
TEST(CarrosselRoupaTest, TheShopsCarouselBrowsesTheClothesOfTheSkin) {
  engine::World world;
  RegisterAll(world);
  // Skin 1 wears clothes 3; the clothes key is the skin's own.
  world.Prefs().SetInt("SkinPersonagem_", 1);
  world.Prefs().SetInt("RoupaPersonagem_1", 3);
  ASSERT_TRUE(world.LoadScene(kMapaNovo));
  world.Step(0.0f);

  ASSERT_TRUE(test::Tocar("LojaDeRoupa.EntrarLojaRoupa"));
  world.Step(kPasso);
  GameObject* carrosselGo = GameObject::Find(NomeCarrossel(FamiliaCarrossel::Roupa));
  ASSERT_NE(carrosselGo, nullptr);
  const ScrollSnapRect& carrossel = *carrosselGo->GetComponent<ScrollSnapRect>();
  EXPECT_EQ(carrossel._pageCount, 7);
  EXPECT_EQ(carrossel.qtdItens, 6);
  EXPECT_EQ(carrossel._currentPage, 3);

  {
    engine::DragGesture gesto(*carrosselGo);
    ASSERT_TRUE(gesto.Reaches());
    for (int i = 0; i < 6; ++i) {
      gesto.Move({-25, 0});
      world.Step(kPasso);
    }
  }
  world.RunFor(1.0);
  const SaveController& save = *SaveController::Instance();
  EXPECT_EQ(carrossel._currentPage, 4);
  EXPECT_EQ(save.GetRoupaPersonagem(), 4);
  EXPECT_EQ(game::PersonagemController::Instance()->personagem.numRoupaEscolhida, 4);

  // The buttons beside it: the carousel stands on what they choose at once, another skin's clothes
  // included, and stores nothing of its own.
  world.Prefs().SetInt("RoupaPersonagem_2", 5);
  ASSERT_TRUE(test::Tocar("LojaDeRoupa.EscolherEstiloSkin", "2"));
  EXPECT_EQ(carrossel._currentPage, 5);
  ASSERT_TRUE(test::Tocar("LojaDeRoupa.EscolherRoupaPersonagem", "0"));
  EXPECT_EQ(carrossel._currentPage, 0);
  EXPECT_FALSE(carrossel.prevButton->interactable);
  world.RunFor(1.0);
  EXPECT_EQ(save.GetRoupaPersonagem(), 0);

  ASSERT_TRUE(test::Tocar("LojaDeRoupa.EscolherEstiloSkin", "1"));
  ASSERT_TRUE(test::Tocar("LojaDeRoupa.SairLojaRoupa"));
  ASSERT_TRUE(test::Tocar("LojaDeRoupa.EntrarLojaRoupa"));
  EXPECT_EQ(carrossel._currentPage, 4) << "skin 1 wears the clothes the swipe chose";
}

}  // namespace
}  // namespace content
