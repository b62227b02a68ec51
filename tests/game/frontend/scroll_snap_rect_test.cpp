#include "game/frontend/scroll_snap_rect.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/log/log.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/ui/ui_events.hpp"

namespace game {
namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

constexpr float kPasso = 1.0f / 60.0f;
constexpr float kPagina = 400;  // the visible area's width: one page

// How the carousel under test is made. Without a family it keeps the item range set here.
struct Montagem {
  int paginas = 6;
  int qtdItens = 5;
  int item = 0;
  int pontos = 6;  // dots under the dots parent
  bool comSprites = true;
  bool vertical = false;
  bool inercia = false;
  float largura = kPagina;
  bool iniciar = true;  // one frame, so that it starts
};

// A carousel laid out as a scene would lay it: the scroll view on a canvas at one pixel a unit,
// a viewport one page wide, the content holding the pages, two buttons, two arrows and the dots.
class ScrollSnapRectTest : public ::testing::Test {
 protected:
  void Montar(const Montagem& m = {}) {
    GameObject* canvasGo = world.CreateGameObject("Canvas");
    auto* canvas = canvasGo->AddComponent<engine::Canvas>();
    canvas->referenceResolution = canvas->screenSize = {1920, 1080};
    canvasGo->AddComponent<RectTransform>();

    raiz = world.CreateGameObject("Carrossel", &canvasGo->transform());
    raiz->AddComponent<RectTransform>()->sizeDelta = {700, 300};
    snap = raiz->AddComponent<ScrollSnapRect>();
    scroll = raiz->AddComponent<engine::ScrollRect>();
    scroll->horizontal = !m.vertical;
    scroll->vertical = m.vertical;
    scroll->inertia = m.inercia;

    RectTransform* viewport = Rect("Viewport", raiz, {0, 0}, m.vertical ? Vector2{300, m.largura} : Vector2{m.largura, 300});
    content = Rect("Content", &viewport->gameObject(), {0, 0}, {0, 0});
    for (int i = 0; i < m.paginas; ++i) paginas.push_back(Rect("Pagina" + std::to_string(i), &content->gameObject(), {0, 0}, {100, 100}));
    scroll->viewport = viewport;
    scroll->content = content;

    anterior = Rect("Anterior", raiz, {-300, 0}, {60, 60})->gameObject().AddComponent<engine::Button>();
    proximo = Rect("Proximo", raiz, {300, 0}, {60, 60})->gameObject().AddComponent<engine::Button>();
    cima = world.CreateGameObject("FalsoCima", &raiz->transform());
    baixo = world.CreateGameObject("FalsoBaixo", &raiz->transform());

    GameObject* pontosGo = world.CreateGameObject("Pontos", &raiz->transform());
    for (int i = 0; i < m.pontos; ++i)
      pontos.push_back(world.CreateGameObject("Ponto", &pontosGo->transform())->AddComponent<engine::Image>());
    auto* textura = world.CreateAsset<engine::Texture>("Ponto", 8, 8);
    apagado = world.CreateAsset<engine::Sprite>("Apagado", engine::Ref<engine::Texture>(textura));
    aceso = world.CreateAsset<engine::Sprite>("Aceso", engine::Ref<engine::Texture>(textura));

    snap->_scrollRectComponent = scroll;
    snap->_scrollRectRect = viewport;
    snap->prevButton = anterior;
    snap->nextButton = proximo;
    snap->bntFalsoCima = cima;
    snap->bntFalsoBaixo = baixo;
    snap->dotsParent = &pontosGo->transform();
    if (m.comSprites) {
      snap->dotUnselected = apagado;
      snap->dotSelected = aceso;
    }
    snap->qtdItens = m.qtdItens;
    snap->itemSelecionado = m.item;
    paginasMontadas = m.paginas;
    if (m.iniciar) world.Step(kPasso);
  }

  RectTransform* Rect(const std::string& nome, GameObject* pai, Vector2 posicao, Vector2 tamanho) {
    auto* rt = world.CreateGameObject(nome, &pai->transform())->AddComponent<RectTransform>();
    rt->anchoredPosition = posicao;
    rt->sizeDelta = tamanho;
    return rt;
  }

  // A finger on the carousel, dragging by `delta` pixels over `segundos` (one step a frame; at once
  // for 0), then lifted.
  void Arrastar(Vector2 delta, float segundos) {
    engine::DragGesture gesto(*raiz);
    ASSERT_TRUE(gesto.Reaches());
    const int quadros = static_cast<int>(std::lround(segundos / kPasso));
    if (quadros == 0) gesto.Move(delta);
    for (int i = 0; i < quadros; ++i) {
      gesto.Move(delta * (1.0f / static_cast<float>(quadros)));
      world.Step(kPasso);
    }
    gesto.End();
  }

  void Soltar(float segundos = 2.0f) {
    for (float t = 0; t < segundos; t += kPasso) world.Step(kPasso);
  }

  // Where the content stands with page i centred: the pages run from +(all - one) / 2 down.
  float XDaPagina(int i, float largura = kPagina) const {
    const int s = static_cast<int>(largura);
    return static_cast<float>((paginasMontadas * s) / 2 - s / 2 - i * s);
  }

  // The dots that show each sprite, by index; -1 for none.
  std::vector<int> Acesos() const {
    std::vector<int> out;
    for (std::size_t i = 0; i < pontos.size(); ++i)
      if (pontos[i]->sprite == aceso) out.push_back(static_cast<int>(i));
    return out;
  }
  int Pintados() const {
    int n = 0;
    for (const engine::Image* p : pontos) n += p->sprite ? 1 : 0;
    return n;
  }

  engine::World world;
  GameObject* raiz = nullptr;
  ScrollSnapRect* snap = nullptr;
  engine::ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
  std::vector<RectTransform*> paginas;
  engine::Button* anterior = nullptr;
  engine::Button* proximo = nullptr;
  GameObject* cima = nullptr;
  GameObject* baixo = nullptr;
  std::vector<engine::Image*> pontos;
  engine::Sprite* apagado = nullptr;
  engine::Sprite* aceso = nullptr;
  int paginasMontadas = 0;
};

// ---- swipes and pulls -----------------------------------------------------------------------------

struct CasoArrasto {
  const char* nome;
  int inicio;
  float dx;
  float segundos;
  int esperado;
};

class ArrastoTest : public ScrollSnapRectTest, public ::testing::WithParamInterface<CasoArrasto> {};

TEST_P(ArrastoTest, EndsOnThePageItShould) {
  const CasoArrasto& c = GetParam();
  Montar({.item = c.inicio});
  ASSERT_EQ(snap->_currentPage, c.inicio);
  Arrastar({c.dx, 0}, c.segundos);
  Soltar();
  EXPECT_EQ(snap->_currentPage, c.esperado);
  EXPECT_EQ(content->anchoredPosition, Vector2(XDaPagina(c.esperado), 0));
}

// Six pages of 400 units; a quick swipe is under 0.3 s and between 100 and 400 units.
INSTANTIATE_TEST_SUITE_P(
    Casos, ArrastoTest,
    ::testing::Values(CasoArrasto{"quick_swipe_left_moves_to_the_next_page", 2, -150, 0.1f, 3},
                      CasoArrasto{"quick_swipe_right_moves_to_the_previous_page", 2, 150, 0.1f, 1},
                      CasoArrasto{"quick_swipe_in_one_step", 2, -150, 0.0f, 3},
                      CasoArrasto{"quick_swipe_just_past_the_distance", 2, -101, 0.1f, 3},
                      CasoArrasto{"quick_swipe_short_of_the_distance_snaps_back", 2, -99, 0.1f, 2},
                      CasoArrasto{"slow_pull_under_half_a_page_snaps_back", 2, -150, 0.5f, 2},
                      CasoArrasto{"slow_pull_past_half_a_page_goes_on", 2, -250, 0.5f, 3},
                      CasoArrasto{"slow_pull_over_pages_goes_to_the_nearest", 1, -900, 1.0f, 3},
                      CasoArrasto{"quick_drag_longer_than_a_page_goes_to_the_nearest", 2, -700, 0.1f, 4},
                      CasoArrasto{"quick_swipe_past_the_last_page_stays_on_it", 5, -150, 0.1f, 5},
                      CasoArrasto{"quick_swipe_before_the_first_page_stays_on_it", 0, 150, 0.1f, 0},
                      CasoArrasto{"slow_pull_far_past_the_last_page_stays_on_it", 3, -3000, 1.0f, 5}),
    [](const ::testing::TestParamInfo<CasoArrasto>& p) { return std::string(p.param.nome); });

// Pages side by side on whole units: an odd page width leaves no half unit anywhere.
TEST_F(ScrollSnapRectTest, PagesSitSideBySideOnWholeUnits) {
  Montar({.paginas = 3, .qtdItens = 2, .item = 1, .pontos = 3, .largura = 401});
  EXPECT_EQ(content->sizeDelta, Vector2(1203, 0));
  EXPECT_EQ(paginas[0]->anchoredPosition, Vector2(-401, 0));
  EXPECT_EQ(paginas[1]->anchoredPosition, Vector2(0, 0));
  EXPECT_EQ(paginas[2]->anchoredPosition, Vector2(401, 0));
  EXPECT_EQ(content->anchoredPosition, Vector2(0, 0));
}

// Only a scroll view that scrolls vertically alone stacks its pages, first at the top, and a pull
// upward goes to the next one.
TEST_F(ScrollSnapRectTest, AVerticalCarouselStacksItsPagesFromTheTop) {
  Montar({.paginas = 3, .qtdItens = 2, .pontos = 3, .vertical = true});
  EXPECT_EQ(content->sizeDelta, Vector2(0, 1200));
  EXPECT_EQ(paginas[0]->anchoredPosition, Vector2(0, 400));
  EXPECT_EQ(paginas[2]->anchoredPosition, Vector2(0, -400));
  EXPECT_EQ(content->anchoredPosition, Vector2(0, -400));
  Arrastar({0, 150}, 0.1f);
  Soltar();
  EXPECT_EQ(snap->_currentPage, 1);
  EXPECT_EQ(content->anchoredPosition, Vector2(0, 0));
}

// The snap eases in over several frames and ends exactly on the page. A scroll view that glides
// after a drag pushes the content on meanwhile, so the snap takes longer; when it ends it stops the
// scroll view, which would otherwise carry the content off the page again.
class SnapTest : public ScrollSnapRectTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SnapTest, TheSnapEndsOnThePageAndStopsTheScrollView) {
  const bool inercia = GetParam();
  Montar({.item = 2, .inercia = inercia});
  Arrastar({-150, 0}, 0.1f);
  const float solto = content->anchoredPosition.x;
  world.Step(kPasso);
  EXPECT_LT(content->anchoredPosition.x, solto);
  Soltar(inercia ? 8.0f : 1.0f);
  EXPECT_EQ(content->anchoredPosition, Vector2(XDaPagina(3), 0));
  EXPECT_EQ(scroll->velocity, Vector2(0, 0));
  Soltar(1.0f);
  EXPECT_EQ(content->anchoredPosition, Vector2(XDaPagina(3), 0));
}

INSTANTIATE_TEST_SUITE_P(Casos, SnapTest, ::testing::Bool(), [](const ::testing::TestParamInfo<bool>& p) {
  return std::string(p.param ? "gliding_scroll_view" : "still_scroll_view");
});

// A new drag stops a running snap where it is.
TEST_F(ScrollSnapRectTest, ADragStopsASnapWhereItIs) {
  Montar({.item = 2});
  engine::UiEvents::Press(proximo->gameObject());
  world.Step(kPasso);
  engine::DragGesture gesto(*raiz);
  const Vector2 parado = content->anchoredPosition;
  world.Step(kPasso);
  world.Step(kPasso);
  EXPECT_EQ(content->anchoredPosition, parado);
  gesto.End();
}

// A finger already on the carousel in the frame it is shown: the steps before the start choose
// nothing, those after it are measured, and the content ends on a page.
TEST_F(ScrollSnapRectTest, ADragBegunBeforeTheStartEndsOnAPage) {
  Montar({.item = 2, .iniciar = false});
  {
    engine::DragGesture gesto(*raiz);
    gesto.Move({-40, 0});
    world.Step(kPasso);
    for (int i = 0; i < 5; ++i) {
      gesto.Move({-30, 0});
      world.Step(kPasso);
    }
  }
  Soltar();
  EXPECT_EQ(snap->_currentPage, 3) << "150 units in five frames after the start: a quick swipe";
  EXPECT_EQ(content->anchoredPosition, Vector2(XDaPagina(3), 0));
}

// Begun before the start and lifted without a step after it, the drag leaves the stored page.
TEST_F(ScrollSnapRectTest, ADragWithNoStepAfterTheStartStaysOnTheStoredPage) {
  Montar({.item = 2, .iniciar = false});
  {
    engine::DragGesture gesto(*raiz);
    gesto.Move({-250, 0});
    world.Step(kPasso);
  }
  Soltar();
  EXPECT_EQ(snap->_currentPage, 2);
  EXPECT_EQ(content->anchoredPosition, Vector2(XDaPagina(2), 0));
}

// ---- the controls beside the pages ---------------------------------------------------------------

TEST_F(ScrollSnapRectTest, ThePreviousAndNextControlsFollowEveryPageReached) {
  Montar({.item = 0});
  const auto conferir = [&](int pagina, bool antes, bool depois) {
    SCOPED_TRACE("page " + std::to_string(pagina));
    EXPECT_EQ(snap->_currentPage, pagina);
    EXPECT_EQ(anterior->interactable, antes);
    EXPECT_EQ(cima->ActiveSelf(), antes);
    EXPECT_EQ(proximo->interactable, depois);
    EXPECT_EQ(baixo->ActiveSelf(), depois);
  };
  conferir(0, false, true);
  Arrastar({-900, 0}, 1.0f);  // two pages and a quarter
  Soltar();
  conferir(2, true, true);
  for (int i = 0; i < 3; ++i) engine::UiEvents::Press(proximo->gameObject());
  Soltar();
  conferir(5, true, false);
  engine::UiEvents::Press(proximo->gameObject());  // greyed out
  Soltar();
  conferir(5, true, false);
  Arrastar({2000, 0}, 1.0f);
  Soltar();
  conferir(0, false, true);
  engine::UiEvents::Press(proximo->gameObject());
  engine::UiEvents::Press(anterior->gameObject());
  Soltar();
  conferir(0, false, true);
}

// More pages than items: the carousel never goes past the family's last item, whichever way it
// is asked to.
TEST_F(ScrollSnapRectTest, FewerItemsThanPagesKeepsToTheLastItem) {
  Montar({.paginas = 8, .qtdItens = 4, .item = 7, .pontos = 8});
  EXPECT_EQ(snap->_currentPage, 4);
  EXPECT_FALSE(proximo->interactable);
  EXPECT_FALSE(baixo->ActiveSelf());
  Arrastar({-1500, 0}, 1.0f);
  Soltar();
  EXPECT_EQ(snap->_currentPage, 4);
  EXPECT_EQ(content->anchoredPosition, Vector2(XDaPagina(4), 0));
}

// ---- opening ----------------------------------------------------------------------------------------

struct CasoAbertura {
  const char* nome;
  int pedido;
  int mostrado;
};

class AberturaTest : public ScrollSnapRectTest, public ::testing::WithParamInterface<CasoAbertura> {};

// The log tells the page asked for, before it is brought into range.
TEST_P(AberturaTest, OpensOnTheItemAndLogsThePageAskedFor) {
  engine::LogCapture log;
  Montar({.item = GetParam().pedido});
  EXPECT_TRUE(log.Contains("Item atual: " + std::to_string(GetParam().pedido)));
  EXPECT_EQ(snap->_currentPage, GetParam().mostrado);
  EXPECT_EQ(content->anchoredPosition, Vector2(XDaPagina(GetParam().mostrado), 0));
}

INSTANTIATE_TEST_SUITE_P(Casos, AberturaTest,
                         ::testing::Values(CasoAbertura{"within_range", 3, 3}, CasoAbertura{"past_the_last", 40, 5},
                                           CasoAbertura{"below_the_first", -3, 0}),
                         [](const ::testing::TestParamInfo<CasoAbertura>& p) { return std::string(p.param.nome); });

// Shown again, the carousel stands on the item at once, even when it was hidden in mid-snap.
TEST_F(ScrollSnapRectTest, ShownAgainItStandsOnTheItemAtOnce) {
  Montar({.item = 1});
  engine::UiEvents::Press(proximo->gameObject());
  world.Step(kPasso);
  raiz->SetActive(false);
  snap->itemSelecionado = 4;
  raiz->SetActive(true);
  EXPECT_EQ(snap->_currentPage, 4);
  EXPECT_EQ(content->anchoredPosition, Vector2(XDaPagina(4), 0));
  Soltar();
  EXPECT_EQ(content->anchoredPosition, Vector2(XDaPagina(4), 0));
}

// ---- page dots ----------------------------------------------------------------------------------------

struct CasoPontos {
  const char* nome;
  int pontos;
  bool comSprites;
  bool usados;
};

class PontosTest : public ScrollSnapRectTest, public ::testing::WithParamInterface<CasoPontos> {};

TEST_P(PontosTest, DotsAreMarkedOnlyWhenTheyMatchThePages) {
  const CasoPontos& c = GetParam();
  Montar({.pontos = c.pontos, .comSprites = c.comSprites});
  if (!c.usados) {
    Arrastar({-900, 0}, 1.0f);
    Soltar();
    EXPECT_EQ(Pintados(), 0);
    return;
  }
  EXPECT_EQ(Acesos(), std::vector<int>{0});
  Arrastar({-900, 0}, 1.0f);
  Soltar();
  EXPECT_EQ(Acesos(), std::vector<int>{2});
  EXPECT_EQ(pontos[0]->sprite, apagado);
}

INSTANTIATE_TEST_SUITE_P(Casos, PontosTest,
                         ::testing::Values(CasoPontos{"one_dot_a_page", 6, true, true},
                                           CasoPontos{"a_dot_short", 5, true, false},
                                           CasoPontos{"a_dot_too_many", 7, true, false},
                                           CasoPontos{"without_the_sprites", 6, false, false}),
                         [](const ::testing::TestParamInfo<CasoPontos>& p) { return std::string(p.param.nome); });

}  // namespace
}  // namespace game
