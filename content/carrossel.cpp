/*
 * Builds the garage's swipeable carousels out of plain UI objects. A table ties a carousel family
 * to its object name, its title and the two switches that tell a ScrollSnapRect what it drives.
 * NovoCarrossel looks the family up there, lays out title, pages, side buttons and dots, then
 * hands these parts to the snap component. The two Montar functions call it for a list of
 * families, taking page counts from PaginasCarrossel and positions from a list of places. Page
 * numbers count from 0 in code, so a caption and a page count must agree on what page 0 means.
 */
#include "content/carrossel.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "content/assets.hpp"
#include "content/carretinha.hpp"
#include "content/cars.hpp"
#include "content/ui_builder.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/ui/text.hpp"
#include "game/frontend/scroll_snap_rect.hpp"

namespace content {
namespace {

using engine::GameObject;
using engine::Vector2;

// The carousel, in canvas units: a title over the pages with a button on each side, the dots under.
constexpr Vector2 kTamanho = kTamanhoCarrossel;
constexpr Vector2 kPagina{280, 100};
constexpr Vector2 kBotao{60, 100};
constexpr float kAlturaTitulo = 30;
constexpr float kAlturaPontos = 20;
// The largest dot, in canvas units; the row adds a gap of 4 between dots.
constexpr float kPontoMaior = 16;
constexpr int kFonteTitulo = 28;
constexpr int kFontePagina = 32;

constexpr int kQtdTamanhosRoda = 11;        // the wheel-size table: rims 13 to 22 and 24
constexpr int kQtdTexturasCor = 26;         // box, horn and tweeter
constexpr int kQtdTexturasAltoFalante = 13;  // woofer
constexpr int kQtdRoupas = 7;                // per skin

// One row of the family table. The last two fields are pointers to members, so choosing a family's
// switches needs no branch per family.
struct Familia {
  FamiliaCarrossel qual;
  std::string_view nome;    // in the object names
  std::string_view titulo;  // over the pages
  // The group switch: carro, personagem or carretinha, shared by several families.
  bool game::ScrollSnapRect::*grupo;
  // The switch of this one family within its group.
  bool game::ScrollSnapRect::*flag;
};

// Rows are found by `qual`, so their order is free except for the first, which is the fallback. A
// new family needs the array size raised with its row: a size too large would leave an empty row
// with null member pointers.
constexpr std::array<Familia, 16> kFamilias = {{
    {FamiliaCarrossel::Rodas, "Rodas", "Rodas", &game::ScrollSnapRect::carro, &game::ScrollSnapRect::rodas},
    {FamiliaCarrossel::TamanhoRodas, "TamanhoRodas", "Tamanho da roda", &game::ScrollSnapRect::carro,
     &game::ScrollSnapRect::tamanhoRodas},
    {FamiliaCarrossel::Sons, "Sons", "Som", &game::ScrollSnapRect::carro, &game::ScrollSnapRect::sons},
    {FamiliaCarrossel::ForroPorta, "ForroPorta", "Forro de porta", &game::ScrollSnapRect::carro,
     &game::ScrollSnapRect::forroPorta},
    {FamiliaCarrossel::Ronco, "Ronco", "Ronco", &game::ScrollSnapRect::carro, &game::ScrollSnapRect::sonsRonco},
    {FamiliaCarrossel::CorCaixa, "CorCaixa", "Caixa", &game::ScrollSnapRect::carro, &game::ScrollSnapRect::CorCaixa},
    {FamiliaCarrossel::CorCorneta, "CorCorneta", "Corneta", &game::ScrollSnapRect::carro,
     &game::ScrollSnapRect::CorCorneta},
    {FamiliaCarrossel::CorTwister, "CorTwister", "Twister", &game::ScrollSnapRect::carro,
     &game::ScrollSnapRect::CorTwister},
    {FamiliaCarrossel::AltoFalante, "AltoFalante", "Alto-falante", &game::ScrollSnapRect::carro,
     &game::ScrollSnapRect::AltoFalante},
    {FamiliaCarrossel::Roupa, "Roupa", "Roupa", &game::ScrollSnapRect::personagem,
     &game::ScrollSnapRect::personagemMasculino},
    {FamiliaCarrossel::RodasCarretinha, "RodasCarretinha", "Rodas", &game::ScrollSnapRect::carretinha,
     &game::ScrollSnapRect::rodasCarretinha},
    {FamiliaCarrossel::SonsCarretinha, "SonsCarretinha", "Caixa de som", &game::ScrollSnapRect::carretinha,
     &game::ScrollSnapRect::sonsCarretinha},
    {FamiliaCarrossel::CorCaixaCarretinha, "CorCaixaCarretinha", "Caixa", &game::ScrollSnapRect::carretinha,
     &game::ScrollSnapRect::CorCaixaCarretinha},
    {FamiliaCarrossel::CorCornetaCarretinha, "CorCornetaCarretinha", "Corneta", &game::ScrollSnapRect::carretinha,
     &game::ScrollSnapRect::CorCornetaCarretinha},
    {FamiliaCarrossel::CorTwisterCarretinha, "CorTwisterCarretinha", "Twister", &game::ScrollSnapRect::carretinha,
     &game::ScrollSnapRect::CorTwisterCarretinha},
    {FamiliaCarrossel::AltoFalanteCarretinha, "AltoFalanteCarretinha", "Alto-falante",
     &game::ScrollSnapRect::carretinha, &game::ScrollSnapRect::AltoFalanteCarretinha},
}};

const Familia& DaFamilia(FamiliaCarrossel qual) {
  for (const Familia& f : kFamilias)
    if (f.qual == qual) return f;
  // A family without a row takes the first one, and with it that row's name, title and switches.
  return kFamilias[0];
}

// What page i of the family shows.
std::string Legenda(FamiliaCarrossel qual, int i) {
  // For captions that count from 1: page 0 of the wheels reads "Roda 1".
  const std::string n = std::to_string(i + 1);
  switch (qual) {
    case FamiliaCarrossel::Rodas:
    case FamiliaCarrossel::RodasCarretinha: return "Roda " + n;
    // No rim 23 in the table: the last size is 24.
    case FamiliaCarrossel::TamanhoRodas: return "Aro " + std::to_string(i < 10 ? 13 + i : 24);
    // The sounds use i unshifted, because page 0 is the choice of no sound: page 1 is "Som 1".
    case FamiliaCarrossel::Sons:
    case FamiliaCarrossel::SonsCarretinha: return i == 0 ? "Sem som" : "Som " + std::to_string(i);
    case FamiliaCarrossel::ForroPorta: return "Forro " + n;
    case FamiliaCarrossel::Ronco: return "Ronco " + n;
    case FamiliaCarrossel::Roupa: return "Roupa " + n;
    // The box, horn, tweeter and woofer textures end here, for car and trailer alike, as would a
    // new family without a case.
    default: return "Textura " + n;
  }
}

// A child with its rect: centred at `posicao` from the anchor point, `tamanho` big.
engine::RectTransform& Filho(engine::World& world, GameObject& pai, std::string nome, Vector2 ancora, Vector2 posicao,
                             Vector2 tamanho) {
  GameObject* go = world.CreateGameObject(std::move(nome), &pai.transform());
  auto* rt = go->AddComponent<engine::RectTransform>();
  // With both anchors on one point, sizeDelta is the size itself and not a difference from the
  // parent's.
  rt->anchorMin = rt->anchorMax = ancora;
  rt->anchoredPosition = posicao;
  rt->sizeDelta = tamanho;
  return *rt;
}

// A rect as tall as its parent, `largura` wide, at the parent's horizontal centre.
void AlturaDoPai(engine::RectTransform& rt, float largura) {
  // Replaces the point anchors Filho set. Stretched from 0 to 1 vertically, the rect takes its
  // parent's height plus sizeDelta.y, hence the 0; horizontally the anchors still coincide, so
  // `largura` is the real width.
  rt.anchorMin = {0.5f, 0.0f};
  rt.anchorMax = {0.5f, 1.0f};
  rt.sizeDelta = {largura, 0.0f};
}

// A dot sprite over a 16 x 16 texture of the same name. Both are looked up by name first, so the
// carousels of a world share them.
engine::Ref<engine::Sprite> Ponto(engine::World& world, const std::string& nome) {
  engine::Texture* textura = FindOrCreateAsset<engine::Texture>(world, nome, 16, 16);
  return FindOrCreateAsset<engine::Sprite>(world, nome, engine::Ref<engine::Texture>(textura));
}

// A decoration lets presses through to the buttons under it.
GameObject& Seta(engine::World& world, GameObject& pai, std::string nome, float x) {
  engine::RectTransform& rt = Filho(world, pai, std::move(nome), {0.5f, 0.5f}, {x, 0}, {24, 24});
  auto* imagem = rt.gameObject().AddComponent<engine::Image>();
  imagem->raycastTarget = false;
  return rt.gameObject();
}

}  // namespace

// The object name NovoCarrossel gives the root, for example "CarrosselRodas". Code that looks a
// carousel up by name depends on the table's `nome`.
std::string NomeCarrossel(FamiliaCarrossel familia) { return "Carrossel" + std::string(DaFamilia(familia).nome); }

// The car's model counts come from MaisItensPorCarro; the others are constants. The default covers
// the box, horn and tweeter textures, so a family added without a case gets 26 pages.
int PaginasCarrossel(FamiliaCarrossel familia) {
  const MaisItensCarros mais = MaisItensPorCarro();
  switch (familia) {
    case FamiliaCarrossel::Rodas: return mais.rodas;
    case FamiliaCarrossel::TamanhoRodas: return kQtdTamanhosRoda;
    case FamiliaCarrossel::Sons: return mais.sons;
    case FamiliaCarrossel::ForroPorta: return mais.forros;
    case FamiliaCarrossel::Ronco: return mais.roncos;
    case FamiliaCarrossel::AltoFalante:
    case FamiliaCarrossel::AltoFalanteCarretinha: return kQtdTexturasAltoFalante;
    case FamiliaCarrossel::RodasCarretinha: return kQtdRodasCarretinha;
    case FamiliaCarrossel::SonsCarretinha: return kQtdSonsCarretinha;
    case FamiliaCarrossel::Roupa: return kQtdRoupas;
    default: return kQtdTexturasCor;
  }
}

// `paginas` may be 0: both page loops are then skipped and the dot spacing avoids its division.
// The objects belong to the world; the result is a reference to the component on the carousel's
// root.
game::ScrollSnapRect& NovoCarrossel(engine::World& world, GameObject& pai, FamiliaCarrossel familia, int paginas,
                                    Vector2 ancora, Vector2 posicao) {
  const Familia& f = DaFamilia(familia);
  const std::string nome(f.nome);
  const float meioAltura = kTamanho.y / 2;

  engine::RectTransform& raiz = Filho(world, pai, NomeCarrossel(familia), ancora, posicao, kTamanho);
  GameObject& carrossel = raiz.gameObject();
  // The whole carousel takes a press, so a drag that starts between its parts still moves it.
  carrossel.AddComponent<engine::Image>()->color = engine::Color(0, 0, 0, 0.25f);
  // Before the scroll view, so that the first drag notification finds the content where the finger
  // went down and the drag's length counts its first step.
  auto* snap = carrossel.AddComponent<game::ScrollSnapRect>();
  auto* scroll = carrossel.AddComponent<engine::ScrollRect>();
  scroll->horizontal = true;
  scroll->vertical = false;
  // The carousel snaps to a page when let go; gliding on would only fight the snap.
  scroll->inertia = false;

  engine::RectTransform& titulo =
      Filho(world, carrossel, "Titulo", {0.5f, 1.0f}, {0, -kAlturaTitulo / 2}, {kTamanho.x, kAlturaTitulo});
  auto* textoTitulo = titulo.gameObject().AddComponent<engine::Text>();
  textoTitulo->text = std::string(f.titulo);
  textoTitulo->fontSize = kFonteTitulo;
  // The text lets presses through to the root's image, so a drag may start on the title too.
  textoTitulo->raycastTarget = false;
  Traduzir(*textoTitulo);

  // Centre of the page row measured from the carousel's centre: up half the height, down past the
  // title, then half a page. For a height H that is H / 2 - 80.
  const float yPaginas = meioAltura - kAlturaTitulo - kPagina.y / 2;
  engine::RectTransform& viewport = Filho(world, carrossel, "Viewport", {0.5f, 0.5f}, {0, yPaginas}, kPagina);
  engine::RectTransform& content = Filho(world, viewport.gameObject(), "Content", {0.5f, 0.5f}, {}, {});
  AlturaDoPai(content, kPagina.x);
  for (int i = 0; i < paginas; ++i) {
    // Every page is made at the same spot, the centre of the content; this loop does not spread
    // them out.
    engine::RectTransform& pagina = Filho(world, content.gameObject(), Numerado("Pagina", i), {0.5f, 0.5f}, {}, {});
    AlturaDoPai(pagina, kPagina.x);
    engine::RectTransform& legenda = Filho(world, pagina.gameObject(), "Legenda", {0.5f, 0.5f}, {}, kPagina);
    auto* texto = legenda.gameObject().AddComponent<engine::Text>();
    texto->text = Legenda(familia, i);
    texto->fontSize = kFontePagina;
    texto->raycastTarget = false;
    Traduzir(*texto);
  }
  scroll->viewport = &viewport;
  scroll->content = &content;

  // Puts a button edge to edge with the pages: (280 + 60) / 2 = 170, so it spans 140 to 200 and
  // the page ends at 140.
  const float xBotao = (kPagina.x + kBotao.x) / 2;
  // The "<" and ">" labels skip Traduzir, being signs and not words. No click is bound here; the
  // snap component receives the buttons.
  auto botao = [&](const std::string& nomeBotao, float x, const char* legenda) -> engine::Button& {
    GameObject& go = Filho(world, carrossel, nomeBotao, {0.5f, 0.5f}, {x, yPaginas}, kBotao).gameObject();
    go.AddComponent<engine::Image>();
    auto* b = go.AddComponent<engine::Button>();
    engine::RectTransform& t = Filho(world, go, "Text", {0.5f, 0.5f}, {}, kBotao);
    auto* texto = t.gameObject().AddComponent<engine::Text>();
    texto->text = legenda;
    texto->fontSize = kFontePagina;
    texto->raycastTarget = false;
    return *b;
  };
  snap->prevButton = &botao("BntAnterior" + nome, -xBotao, "<");
  snap->nextButton = &botao("BntProximo" + nome, xBotao, ">");
  // The two arrows lie over the page, centred at -124 and 124, which leaves 4 units between their
  // outer edge and the page's.
  snap->bntFalsoCima = &Seta(world, carrossel, "BntFalsoCima", -kPagina.x / 2 + 16);
  snap->bntFalsoBaixo = &Seta(world, carrossel, "BntFalsoBaixo", kPagina.x / 2 - 16);

  // The dots share the row under the pages; many pages make them smaller.
  engine::RectTransform& pontos = Filho(world, carrossel, "Pontos", {0.5f, 0.0f}, {0, kAlturaPontos / 2},
                                        {kTamanho.x, kAlturaPontos});
  // Spacing is 20 while the row has room, otherwise the width shared among the pages. A row 390
  // wide with 26 pages would give 15, and dots of 11 after the gap of 4.
  const float passo = paginas > 0 ? std::min(kPontoMaior + 4, kTamanho.x / static_cast<float>(paginas)) : 0;
  for (int i = 0; i < paginas; ++i) {
    // Centres the row on 0: three pages at a spacing of 20 land at -20, 0 and 20.
    const float x = (static_cast<float>(i) - static_cast<float>(paginas - 1) / 2) * passo;
    engine::RectTransform& ponto =
        Filho(world, pontos.gameObject(), Numerado("Ponto", i), {0.5f, 0.5f}, {x, 0}, {passo - 4, passo - 4});
    auto* imagem = ponto.gameObject().AddComponent<engine::Image>();
    imagem->raycastTarget = false;
  }
  snap->dotUnselected = Ponto(world, "PontoPagina");
  snap->dotSelected = Ponto(world, "PontoPaginaMarcado");
  snap->dotsParent = &pontos.transform();

  snap->_scrollRectComponent = scroll;
  snap->_scrollRectRect = &viewport;
  // Sets the group and family switches through the table's member pointers; the component's other
  // switches keep their defaults.
  snap->*f.grupo = true;
  snap->*f.flag = true;
  return *snap;
}

LugaresCarrosseis LugaresLaterais() {
  constexpr float kMargem = 20;
  constexpr float kEntreLinhas = 10;
  constexpr std::size_t kEsquerda = 5;  // the models; the sound-box textures on the right
  LugaresCarrosseis lugares{};
  for (std::size_t i = 0; i < lugares.size(); ++i) {
    const bool esquerda = i < kEsquerda;
    // The row within its column. Places 0 to 4 are left rows 0 to 4, and place 5 starts again at
    // right row 0; the subtraction runs only from 5 up, so the unsigned value cannot wrap.
    const float linha = static_cast<float>(esquerda ? i : i - kEsquerda);
    // Anchored to a top corner, so down is negative. Rows lie one carousel height plus 10 apart,
    // the first 20 below the edge.
    const float y = -(kMargem + kTamanho.y / 2 + (kTamanho.y + kEntreLinhas) * linha);
    lugares[i] = esquerda ? LugarCarrossel{{0, 1}, {kMargem + kTamanho.x / 2, y}}
                          : LugarCarrossel{{1, 1}, {-kMargem - kTamanho.x / 2, y}};
  }
  return lugares;
}

// Entry i of the result is the carousel of kFamiliasOficina[i], put at lugares[i]; the three lists
// must keep the same order.
std::array<engine::Ref<game::ScrollSnapRect>, kFamiliasOficina.size()> MontarCarrosseisOficina(
    engine::World& world, GameObject& pai, const LugaresCarrosseis& lugares) {
  std::array<engine::Ref<game::ScrollSnapRect>, kFamiliasOficina.size()> carrosseis;
  for (std::size_t i = 0; i < kFamiliasOficina.size(); ++i) {
    const FamiliaCarrossel f = kFamiliasOficina[i];
    carrosseis[i] = &NovoCarrossel(world, pai, f, PaginasCarrossel(f), lugares[i].ancora, lugares[i].posicao);
  }
  return carrosseis;
}

// The trailer's models down the left, its box textures down the right, placed as the car garage's.
void MontarCarrosseisOficinaCarretinha(engine::World& world, GameObject& pai) {
  constexpr std::array<FamiliaCarrossel, 6> kCarretinha = {
      FamiliaCarrossel::RodasCarretinha,    FamiliaCarrossel::SonsCarretinha,       FamiliaCarrossel::CorCaixaCarretinha,
      FamiliaCarrossel::CorCornetaCarretinha, FamiliaCarrossel::CorTwisterCarretinha, FamiliaCarrossel::AltoFalanteCarretinha};
  // The car garage's places: its first two rows on the left, its first four on the right.
  const LugaresCarrosseis lugares = LugaresLaterais();
  // Runs parallel to kCarretinha: the third family, the box texture, takes place 5, the top of the
  // right column. Reordering one list means reordering the other.
  constexpr std::array<std::size_t, 6> kLugar = {0, 1, 5, 6, 7, 8};
  for (std::size_t i = 0; i < kCarretinha.size(); ++i) {
    const LugarCarrossel& l = lugares[kLugar[i]];
    NovoCarrossel(world, pai, kCarretinha[i], PaginasCarrossel(kCarretinha[i]), l.ancora, l.posicao);
  }
}

}  // namespace content
