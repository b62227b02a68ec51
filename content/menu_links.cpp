/*
 * Builds the menu's link buttons, games panel, language panel and character preview out of plain
 * objects, widgets and click bindings. The link and language builders first put their components
 * on scene-level objects, then pass Refs to them into the buttons, so a click reaches the
 * component without the button owning it. Buttons that stay reachable go on the menu's own panel,
 * while the two covering panels go on the canvas, are filled while active and are hidden as the
 * last step. One table of games feeds both the banner column and the pages of the games panel, so
 * the two keep the same order.
 */
#include "content/menu_links.hpp"

#include <array>
#include <string>
#include <utility>

#include "content/objetos_cena.hpp"
#include "content/ui_builder.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scrollbar.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/ui/text.hpp"
#include "game/frontend/abrir_links_geral.hpp"
#include "game/frontend/facebook_e_playe_app_store.hpp"
#include "game/frontend/mostrar_nossos_jogos.hpp"
#include "game/frontend/rot_obj.hpp"
#include "game/frontend/set_languages.hpp"
#include "game/frontend/swiper_controller.hpp"
#include "platform/os/link_settings.hpp"

namespace content {
namespace {

using engine::GameObject;
using engine::Ref;
using game::AbrirLinksGeral;
using game::FacebookEPlayeAppStore;

constexpr int kFonteTitulo = 40;
// Both the distance between neighbouring pages and the distance the row slides per page. The page
// positions and the scrollbar listener must use the same value, or a page would stop off centre.
constexpr float kLarguraPagina = 1000;

// Slot `i` of a column along the left or right edge, from the top, clear of the arrows at mid
// height: four above them, three below.
Caixa Coluna(float ancoraX, int i) {
  // Callers pass exactly 0 for the left edge or 1 for the right; the sign of x then pulls the slot
  // inwards from that edge. With the anchor at the top, y runs downwards: slot 3 sits at -420 and
  // slot 4 at -680, which leaves the gap for the arrows, and slot 6 ends the column at -860.
  const float x = ancoraX == 0 ? 100.0f : -100.0f;
  const float y = i < 4 ? -150.0f - 90.0f * static_cast<float>(i) : -680.0f - 90.0f * static_cast<float>(i - 4);
  return {.ancora = {ancoraX, 1}, .posicao = {x, y}, .tamanho = {160, 80}};
}

// A panel over the whole menu that takes every press meant for what lies behind it.
GameObject& PainelCobrindo(engine::World& world, GameObject& canvas, std::string nome) {
  GameObject& painel = NovoPainel(world, canvas, std::move(nome));
  painel.AddComponent<engine::Image>()->color = {0, 0, 0, 0.85f};
  return painel;
}

// The value is fixed when the button is built, so a button either opens or closes and never
// toggles. Each such binding carries the same operation label, so the panel's name is recorded as
// its target to tell them apart.
void Abrir(engine::Button& botao, GameObject& painel, bool mostrar) {
  botao.onClick.SetBindingTarget(botao.onClick.AddBinding("GameObject.SetActive", mostrar, Em(Ref<GameObject>(&painel), &GameObject::SetActive)),
                                 painel.name);
}

// The maker's four pages (chat, group, photos, channel), one button each, named with `sufixo` and
// placed by `caixa`, bound to the link component's operations.
template <class T>
void BotoesDoFabricante(engine::World& world, GameObject& pai, const Ref<T>& links, const std::string& componente,
                        const std::string& sufixo, const std::array<std::pair<const char*, void (T::*)()>, 4>& abrir,
                        Caixa (*caixa)(int)) {
  // Matched with `abrir` by index, so callers must list their operations in this order: chat,
  // group, photos, channel. `caixa` is a plain function pointer, which means a lambda passed for
  // it can't capture anything.
  static constexpr std::array<std::pair<const char*, const char*>, 4> kBotoes = {
      {{"BntChat", "Chat"}, {"BntGrupo", "Grupo"}, {"BntFotos", "Fotos"}, {"BntCanal", "Canal"}}};
  for (std::size_t i = 0; i < kBotoes.size(); ++i)
    NovoBotao(world, pai, kBotoes[i].first + sufixo, caixa(static_cast<int>(i)), kBotoes[i].second)
        .onClick.AddBinding(componente + "." + abrir[i].first, Em(links, abrir[i].second));
}

// One game's entry for two components: `banner` is called on the menu links, `pagina` on the
// general links. The two labels are only the text of the bindings and can't be derived from the
// member pointers, so each must be changed together with its pointer.
struct Jogo {
  const char* nome;
  void (FacebookEPlayeAppStore::*banner)();
  void (AbrirLinksGeral::*pagina)();
  const char* rotuloBanner;
  const char* rotuloPagina;
};
// The order here is the order of the banners and of the pages. The scrollbar's size and travel
// follow the table's length, but the banner column doesn't adapt: six games plus the button above
// them already fill its seven slots.
constexpr std::array<Jogo, 6> kJogos = {{
    {"Fenwary", &FacebookEPlayeAppStore::AbrirNALTO, &AbrirLinksGeral::JogoNALTO, "AbrirNALTO", "JogoNALTO"},
    {"Fenwary Lite", &FacebookEPlayeAppStore::AbrirNALTOLite, &AbrirLinksGeral::JogoNALTOLite, "AbrirNALTOLite", "JogoNALTOLite"},
    {"Quillet", &FacebookEPlayeAppStore::AbrirQuillet, &AbrirLinksGeral::JogoQuillet, "AbrirQuillet", "JogoQuillet"},
    {"Drovenia", &FacebookEPlayeAppStore::AbrirDrovenia, &AbrirLinksGeral::JogoDrovenia, "AbrirDrovenia", "JogoDrovenia"},
    {"Perkasso", &FacebookEPlayeAppStore::AbrirPerkasso, &AbrirLinksGeral::JogoPerkasso, "AbrirPerkasso", "JogoPerkasso"},
    {"Wimbreth", &FacebookEPlayeAppStore::AbrirWimbreth, &AbrirLinksGeral::JogoWimbreth, "AbrirWimbreth", "JogoWimbreth"},
}};

// Makes a display name fit for an object name: "Fenwary Lite" gives "PaginaFenwaryLite". The
// parameter is a copy, so the label shown on screen keeps its space.
std::string SemEspaco(std::string nome) {
  std::erase(nome, ' ');
  return nome;
}

// The games panel: one page a game in a row the swiper pages through, the maker's pages under it.
void PainelNossosJogos(engine::World& world, GameObject& canvas, GameObject& painelMenu, const Ref<AbrirLinksGeral>& links,
                       const Ref<FacebookEPlayeAppStore>& menuLinks) {
  const std::string& video = platform::os::LinkSettings::Current().video;
  GameObject& painel = PainelCobrindo(world, canvas, "PainelNossosJogos");
  auto* mostrar = painel.AddComponent<game::MostrarNossosJogos>();
  NovoTexto(world, painel, "TituloNossosJogos", {.ancora = {0.5f, 1}, .posicao = {0, -60}, .tamanho = {800, 80}}, "Nossos jogos", kFonteTitulo);

  GameObject& android = NovoPainel(world, painel, "JogosAndroid");
  GameObject& ios = NovoPainel(world, painel, "JogosIOS");
  NovoTexto(world, ios, "EmBreve", {.ancora = {0.5f, 0.5f}, .posicao = {}, .tamanho = {800, 80}}, "Em breve", kFonteTitulo);
  // Both platform panels are built in full and handed to the component; nothing in this function
  // chooses between them.
  mostrar->jogosAndroid = &android;
  mostrar->jogosIOS = &ios;

  // The pages sit side by side in the row; the row slides by the scrollbar's value.
  GameObject& linha = NovaImagem(world, android, "PaginasJogos", {.ancora = {0.5f, 0.55f}, .posicao = {}, .tamanho = {kLarguraPagina, 500}})
                          .gameObject();
  // The row and its pages are large background images, so they are taken out of press detection.
  // The download buttons are objects of their own and aren't affected.
  linha.GetComponent<engine::Image>()->raycastTarget = false;
  auto* swiper = linha.AddComponent<game::SwiperController>();
  // Page i is centred at 1000 x i within the row, from 0 to 5000 for six games. At 900 wide,
  // neighbouring pages are 100 units apart.
  for (std::size_t i = 0; i < kJogos.size(); ++i) {
    const Jogo& j = kJogos[i];
    GameObject& pagina = NovaImagem(world, linha, "Pagina" + SemEspaco(j.nome),
                                    {.ancora = {0.5f, 0.5f}, .posicao = {kLarguraPagina * static_cast<float>(i), 0}, .tamanho = {900, 480}})
                             .gameObject();
    pagina.GetComponent<engine::Image>()->raycastTarget = false;
    NovoTexto(world, pagina, "Nome", {.ancora = {0.5f, 1}, .posicao = {0, -60}, .tamanho = {800, 80}}, j.nome, kFonteTitulo);
    NovoBotao(world, pagina, "BntBaixar" + SemEspaco(j.nome), {.ancora = {0.5f, 0}, .posicao = {0, 80}, .tamanho = {240, 80}}, "Baixar")
        .onClick.AddBinding(std::string("AbrirLinksGeral.") + j.rotuloPagina, Em(links, j.pagina));
  }
  engine::Scrollbar& barra = *NovaImagem(world, android, "BarraJogos", {.ancora = {0.5f, 0.25f}, .posicao = {}, .tamanho = {kLarguraPagina, 40}})
                                  .gameObject()
                                  .AddComponent<engine::Scrollbar>();
  // The handle covers one page's share of the bar, a sixth with six games. The cast keeps the
  // division from being done in integers, which would give 0.
  barra.SetSize(1.0f / static_cast<float>(kJogos.size()));
  swiper->scrollBar = &barra;
  const Ref<engine::RectTransform> conteudo = linha.GetComponent<engine::RectTransform>();
  // Maps the bar's 0..1 to the distance between the first and last page, which is one step fewer
  // than there are pages. With six games, 0.2 moves the row to -1000 and centres the second page,
  // and 1 moves it to -5000 for the last. The row is held through a Ref and tested on each call,
  // so a change that arrives after the row is gone does nothing.
  barra.onValueChanged.AddListener([conteudo](float valor) {
    if (engine::RectTransform* rt = conteudo.Get())
      rt->anchoredPosition.x = -valor * kLarguraPagina * static_cast<float>(kJogos.size() - 1);
  });
  // The arrows below sit 620 from the centre and are 120 wide, so their inner edges at 560 stay
  // clear of a page's edge at 450.
  const Ref<game::SwiperController> s = swiper;
  NovoBotao(world, android, "BntJogoAnterior", {.ancora = {0.5f, 0.55f}, .posicao = {-620, 0}, .tamanho = {120, 120}}, "<")
      .onClick.AddBinding("SwiperController.Prev", Em(s, &game::SwiperController::Prev));
  NovoBotao(world, android, "BntJogoProximo", {.ancora = {0.5f, 0.55f}, .posicao = {620, 0}, .tamanho = {120, 120}}, ">")
      .onClick.AddBinding("SwiperController.Next", Em(s, &game::SwiperController::Next));

  // The maker's pages, along the bottom.
  BotoesDoFabricante<AbrirLinksGeral>(world, painel, links, "AbrirLinksGeral", "Jogos",
                                      {{{"AbrirDiscord", &AbrirLinksGeral::AbrirDiscord},
                                        {"AbrirGrupoFacebook", &AbrirLinksGeral::AbrirGrupoFacebook},
                                        {"AbrirInstagramTolmar", &AbrirLinksGeral::AbrirInstagramTolmar},
                                        {"AbrirCanalYoutube", &AbrirLinksGeral::AbrirCanalYoutube}}},
                                      [](int i) { return Caixa{.ancora = {0.5f, 0}, .posicao = {-450 + 180 * static_cast<float>(i), 60}}; });
  // Continues the row of the maker's buttons, which stand at -450, -270, -90 and 90: one more step
  // of 180 gives 270. Changing the step or start in the lambda above means moving this one too.
  NovoBotao(world, painel, "BntVideoJogos", {.ancora = {0.5f, 0}, .posicao = {270, 60}}, "Ver vídeo")
      .onClick.AddBinding("AbrirLinksGeral.AbrirTYLink", video, Em(links, &AbrirLinksGeral::AbrirTYLink));
  // Leaving from here quits the game, as the menu's own exit does.
  NovoBotao(world, painel, "BntSairJogos", {.ancora = {1, 0}, .posicao = {-100, 60}}, "Sair")
      .onClick.AddBinding("FacebookEPlayeAppStore.Sair", Em(menuLinks, &FacebookEPlayeAppStore::Sair));
  engine::Button& fechar = NovoBotao(world, painel, "BntFecharNossosJogos", {.ancora = {1, 1}, .posicao = {-100, -50}}, "Fechar");
  Abrir(fechar, painel, false);

  // The opening button belongs to the menu's panel because it must be reachable while the games
  // panel is hidden; the closing one lives inside the games panel and disappears with it.
  engine::Button& abrir = NovoBotao(world, painelMenu, "BntNossosJogos", {.ancora = {0, 0}, .posicao = {100, 60}}, "Nossos jogos");
  Abrir(abrir, painel, true);
  painel.SetActive(false);
}

}  // namespace

void MontarLinksMenu(engine::World& world, GameObject& canvas, GameObject& painel) {
  // Created without a parent, so hiding a menu panel doesn't deactivate the object that carries
  // both link components.
  GameObject& links = Novo(world, "Links");
  const Ref<FacebookEPlayeAppStore> menuLinks = links.AddComponent<FacebookEPlayeAppStore>();
  const Ref<AbrirLinksGeral> geral = links.AddComponent<AbrirLinksGeral>();

  // The maker's pages, down the right edge under the language button.
  BotoesDoFabricante<FacebookEPlayeAppStore>(world, painel, menuLinks, "FacebookEPlayeAppStore", "",
                                             {{{"AbrirDiscord", &FacebookEPlayeAppStore::AbrirDiscord},
                                               {"AbrirFacebook", &FacebookEPlayeAppStore::AbrirFacebook},
                                               {"AbrirInstagramTolmar", &FacebookEPlayeAppStore::AbrirInstagramTolmar},
                                               {"AbrirYoutube", &FacebookEPlayeAppStore::AbrirYoutube}}},
                                             [](int i) { return Coluna(1, i); });
  // Slots 0 to 3 hold the maker's pages, so this takes the first slot below the arrows. Slot 0
  // spans -110 to -190, 20 units under the language button, which ends at -90.
  NovoBotao(world, painel, "BntComoJogar", Coluna(1, 4), "Como jogar")
      .onClick.AddBinding("FacebookEPlayeAppStore.AbrirTY", platform::os::LinkSettings::Current().video,
                          Em(menuLinks, &FacebookEPlayeAppStore::AbrirTY));

  // The banner column down the left edge: the featured game on top, then one a game.
  GameObject& banners = NovoPainel(world, painel, "BannersNosso");
  auto* mostrar = banners.AddComponent<game::MostrarBannersNosso>();
  GameObject& android = NovoPainel(world, banners, "BannersAndroid");
  GameObject& ios = NovoPainel(world, banners, "BannersIOS");
  NovoTexto(world, ios, "EmBreve", Coluna(0, 0), "Em breve", 32);
  mostrar->jogosAndroid = &android;
  mostrar->jogosIOS = &ios;
  // Shares slot 0 with the text of the other platform's panel; the two overlap on screen and are
  // kept apart only by which panel is active.
  NovoBotao(world, android, "BntJogueTambem", Coluna(0, 0), "Jogue também")
      .onClick.AddBinding("FacebookEPlayeAppStore.AbrirDraw", Em(menuLinks, &FacebookEPlayeAppStore::AbrirDraw));
  for (std::size_t i = 0; i < kJogos.size(); ++i) {
    const Jogo& j = kJogos[i];
    // Shifted by one because slot 0 is taken above: the first game gets slot 1 and the sixth gets
    // slot 6, the lowest.
    NovoBotao(world, android, "BntBanner" + SemEspaco(j.nome), Coluna(0, static_cast<int>(i) + 1), j.nome)
        .onClick.AddBinding(std::string("FacebookEPlayeAppStore.") + j.rotuloBanner, Em(menuLinks, j.banner));
  }

  PainelNossosJogos(world, canvas, painel, geral, menuLinks);
}

void MontarIdioma(engine::World& world, GameObject& canvas, GameObject& painel) {
  auto* idiomas = Novo(world, "SetLanguages").AddComponent<game::SetLanguages>();
  const Ref<game::SetLanguages> s = idiomas;

  // The flags: one sprite a language, made once per world.
  const std::array<Ref<engine::Sprite>*, game::SetLanguages::kQtdIdiomas> campos = {
      &idiomas->spriteEnglish,   &idiomas->spritePortugues, &idiomas->spriteEspanhol,   &idiomas->spriteFrances,
      &idiomas->spriteItaliano,  &idiomas->spriteRusso,     &idiomas->spriteJapones,    &idiomas->spriteAlemanha,
      &idiomas->spriteThailandia, &idiomas->spriteIndonesia, &idiomas->spriteTurquia,   &idiomas->spriteIndia,
      &idiomas->spriteMalasia,   &idiomas->spriteArabe,     &idiomas->spriteAfricanes,  &idiomas->spriteRomenio,
      &idiomas->spritePolonia,   &idiomas->spriteUcrania};
  // Entry i of `campos`, code i and the number later passed to SetLanguage must all mean the same
  // language, so the three orders have to change together. The array is sized by kQtdIdiomas:
  // raising that count without adding a field here would leave a null pointer for this loop to
  // write through.
  for (std::size_t i = 0; i < campos.size(); ++i) {
    const std::string nome = "Bandeira_" + std::string(game::SetLanguages::kCodigos[i]);
    // Looked up by name first, so building the menu again in the same world reuses the sprite
    // instead of adding a second one under that name. A new sprite starts with an empty texture
    // Ref.
    engine::Sprite* bandeira = world.FindAsset<engine::Sprite>(nome);
    if (!bandeira) bandeira = world.CreateAsset<engine::Sprite>(nome, Ref<engine::Texture>());
    *campos[i] = bandeira;
  }

  // The language panel, closed unless the selector opens it; a flag chosen closes it.
  GameObject& painelIdioma = PainelCobrindo(world, canvas, "PainelEscolherIdioma");
  idiomas->painelEscolherIdioma = &painelIdioma;
  NovoTexto(world, painelIdioma, "TituloIdioma", {.ancora = {0.5f, 1}, .posicao = {0, -80}, .tamanho = {800, 80}}, "Escolha o idioma", kFonteTitulo);
  for (int i = 0; i < game::SetLanguages::kQtdIdiomas; ++i) {
    // Fills rows of six from the top left, 200 units apart both ways. Language 8 falls in column 2
    // of row 1, at (-100, 0); eighteen flags make three rows, centred on the screen.
    const int coluna = i % 6;
    const int linha = i / 6;
    const Caixa caixa{.ancora = {0.5f, 0.5f},
                      .posicao = {-500.0f + 200.0f * static_cast<float>(coluna), 200.0f - 200.0f * static_cast<float>(linha)},
                      .tamanho = {160, 120}};
    engine::Button& b = NovoBotao(world, painelIdioma, "BntIdioma_" + std::string(game::SetLanguages::kCodigos[static_cast<std::size_t>(i)]), caixa, "");
    // Reads the field filled by the loop above, so the sprites must exist before the buttons are
    // made. The caption is left empty because the flag is the button's whole face.
    b.gameObject().GetComponent<engine::Image>()->sprite = *campos[static_cast<std::size_t>(i)];
    b.onClick.AddBinding("SetLanguages.SetLanguage", i, Em(s, &game::SetLanguages::SetLanguage));
    Abrir(b, painelIdioma, false);
  }
  engine::Button& fechar = NovoBotao(world, painelIdioma, "BntFecharIdioma", {.ancora = {1, 1}, .posicao = {-100, -50}}, "Fechar");
  Abrir(fechar, painelIdioma, false);
  painelIdioma.SetActive(false);

  // The language button, top right: its picture is the flag of the language in use.
  engine::Button& botao = NovoBotao(world, painel, "BntLanguage", {.ancora = {1, 1}, .posicao = {-100, -50}, .tamanho = {160, 80}}, "");
  // No sprite is set here, unlike on the flag buttons: the component is given the button itself.
  idiomas->bntLanguage = &botao;
  Abrir(botao, painelIdioma, true);
}

void MontarPreviewPersonagem(engine::World& world, GameObject& painel) {
  // Right of the showroom car, facing the camera.
  GameObject& personagem = Novo(world, "PersonagemPreview", nullptr, {2.6f, 0, 0}, 180);
  GameObject& area = NovaImagem(world, painel, "AreaGirarPersonagem", {.ancora = {0.5f, 0.5f}, .posicao = {480, -40}, .tamanho = {300, 560}})
                         .gameObject();
  // Fully transparent, so the area draws nothing, but the image stays in place as the surface that
  // receives the drag.
  area.GetComponent<engine::Image>()->color = {1, 1, 1, 0};
  // The component sits on the drag area but is given the character's transform, so the object
  // touched and the object turned are different ones.
  area.AddComponent<game::rotObj>()->personagemtransform = &personagem.transform();
}

}  // namespace content
