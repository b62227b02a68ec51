#include "content/menu.hpp"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "content/cars.hpp"
#include "content/mapa_novo.hpp"
#include "content/menu_links.hpp"
#include "content/objetos_cena.hpp"
#include "content/opcoes.hpp"
#include "content/servicos_cena.hpp"
#include "content/ui_builder.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/widget_hint.hpp"
#include "game/car/carro.hpp"
#include "game/ads/iniciar_admob.hpp"
#include "game/frontend/loading_bar_script.hpp"
#include "game/frontend/menu_controller.hpp"
#include "game/play/entrar_sair_carro.hpp"

namespace content {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using game::MenuController;

// Every car starts (and loads its look) before the menu hides the categories it sits in.
constexpr int kOrdemMenuController = 10;

constexpr Vector3 kPlataforma{0, 0, 0};  // where the showroom car stands
constexpr int kFonteTitulo = 40;

// The categories in the menu's order (1 to 6) and their cars, by template name, in browsing order.
struct Categoria {
  const char* nome;
  const char* legenda;
  std::vector<const char*> carros;
};
const std::array<Categoria, MenuController::kQtdCategorias>& Categorias() {
  static const std::array<Categoria, MenuController::kQtdCategorias> categorias = {{
      {"suv", "SUV", {"SUV"}},
      {"premium", "Premium", {"Premium", "Cupe"}},
      {"sedan", "Sedan", {"Sedan", "Perua"}},
      {"pickup", "Picape", {"Picape", "CabineDupla"}},
      {"hatch", "Hatch", {"Hatch"}},
      {"van", "Van", {"Van"}},
  }};
  return categorias;
}

// A row of buttons along the bottom or the top of the screen: column `coluna` of `linha`.
Caixa Celula(float ancoraY, int coluna, int linha) {
  const float y = ancoraY == 0 ? 60.0f + 100.0f * static_cast<float>(linha) : -60.0f - 100.0f * static_cast<float>(linha);
  return {.ancora = {0.5f, ancoraY}, .posicao = {-450.0f + 180.0f * static_cast<float>(coluna), y}, .tamanho = {160, 80}};
}

// The six containers, built shown with their cars shown, so that every car starts and applies its
// look in the first frame; the menu hides them all when it starts.
void MontarShowroom(engine::World& world, MenuController& menu) {
  GameObject& showroom = Novo(world, "Showroom");
  const std::array<Ref<GameObject>*, MenuController::kQtdCategorias> campos = {
      &menu.suv, &menu.premium, &menu.sedan, &menu.pickup, &menu.hatch, &menu.van};
  for (std::size_t i = 0; i < Categorias().size(); ++i) {
    const Categoria& c = Categorias()[i];
    GameObject& container = Novo(world, c.nome, &showroom);
    *campos[i] = &container;
    for (const char* modelo : c.carros) {
      GameObject* carro = world.Instantiate(std::string(kCarrosPath) + modelo, kPlataforma, {}, &container.transform());
      if (!carro) continue;  // the error names the missing template
      carro->name = modelo;
      if (auto* c2 = carro->GetComponent<game::Carro>()) c2->carro.carroMenu = true;
      // A showroom car stands on its turntable: no physics moves it, and nobody walks up to its door.
      if (auto* corpo = carro->GetComponent<engine::Rigidbody>()) corpo->isKinematic = true;
      for (game::EntrarSairCarro* porta : carro->GetComponentsInChildren<game::EntrarSairCarro>(true))
        world.DestroyImmediate(&porta->gameObject());
    }
  }
}

// Hidden until a car is shown: the menu sets them from the car shown and its locks.
engine::Button& BotaoDoCarro(engine::World& world, GameObject& painel, std::string nome, const Caixa& caixa,
                             std::string legenda, std::string mostradoQuando) {
  engine::Button& botao = NovoBotao(world, painel, std::move(nome), caixa, std::move(legenda));
  Regra(botao.gameObject(), std::move(mostradoQuando));
  botao.gameObject().SetActive(false);
  return botao;
}

void MontarTelas(engine::World& world, MenuController& menu, game::LoadingBarScript& loading) {
  GameObject& canvas = NovoCanvas(world, "CanvasMenu", 0);
  GameObject& painel = NovoPainel(world, canvas, "PainelMenu");
  const Ref<MenuController> m = &menu;
  const Ref<game::LoadingBarScript> l = &loading;

  menu.appVersion = &NovoTexto(world, painel, "AppVersion", {.ancora = {1, 0}, .posicao = {-120, 30}, .tamanho = {200, 40}}, "", kFonteTitulo);
  NovoTexto(world, painel, "Titulo", {.ancora = {0.5f, 1}, .posicao = {0, -50}, .tamanho = {800, 80}}, "Escolha seu carro", kFonteTitulo);

  for (int n = 1; n <= MenuController::kQtdCategorias; ++n) {
    const Categoria& c = Categorias()[static_cast<std::size_t>(n - 1)];
    NovoBotao(world, painel, std::string("BntCategoria_") + c.nome, Celula(1, n - 1, 1), c.legenda)
        .onClick.AddBinding("MenuController.EscolherCategoria", n, Em(m, &MenuController::EscolherCategoria));
  }
  NovoBotao(world, painel, "BntAnterior", {.ancora = {0, 0.5f}, .posicao = {120, 0}, .tamanho = {160, 120}}, "<")
      .onClick.AddBinding("MenuController.Anterior", Em(m, &MenuController::Anterior));
  NovoBotao(world, painel, "BntProximo", {.ancora = {1, 0.5f}, .posicao = {-120, 0}, .tamanho = {160, 120}}, ">")
      .onClick.AddBinding("MenuController.Proximo", Em(m, &MenuController::Proximo));

  const std::array<Ref<GameObject>*, 3> skins = {&menu.skin0, &menu.skin1, &menu.skin2};
  for (int s = 0; s < 3; ++s) {
    engine::Button& b = BotaoDoCarro(world, painel, "BntSkin" + std::to_string(s), Celula(0, s + 1, 1), "Skin " + std::to_string(s + 1),
                                     s < 2 ? "an unlocked car with two or three skins is shown"
                                           : "an unlocked car with three skins is shown");
    b.onClick.AddBinding("MenuController.MostrarSkin", s, Em(m, &MenuController::MostrarSkin));
    *skins[static_cast<std::size_t>(s)] = &b.gameObject();
  }

  engine::Button& liberar = BotaoDoCarro(world, painel, "BntLiberarCarro", Celula(0, 2, 0), "Liberar carro",
                                        "the car shown is locked");
  liberar.gameObject().GetComponent<engine::WidgetHint>()->interactableWhen = "a rewarded video has loaded";
  liberar.onClick.AddBinding("MenuController.Liberar", Em(m, &MenuController::Liberar));
  menu.bntLiberarCarro = &liberar.gameObject();
  engine::Button& liberarSkin = BotaoDoCarro(world, painel, "BntLiberarSkin", Celula(0, 3, 0), "Liberar skin",
                                            "the car shown is unlocked and the skin shown is locked");
  liberarSkin.onClick.AddBinding("MenuController.LiberarSkinCarro", Em(m, &MenuController::LiberarSkinCarro));
  menu.bntLiberarSkin = &liberarSkin.gameObject();

  // The chosen car is stored first, then the loading screen opens the map; neither happens for a
  // car or a skin that is locked.
  engine::Button& selecionar = BotaoDoCarro(world, painel, "BntSelecionar", Celula(0, 4, 0), "Jogar",
                                            "a car is shown and both it and the skin shown are unlocked");
  selecionar.onClick.AddBinding("MenuController.Jogar", Em(m, &MenuController::Jogar));
  selecionar.onClick.AddBinding("LoadingBarScript.MudarCena", [m, l] {
    if (m && l && m->PodeJogar()) l->MudarCena();
  });
  menu.bntSelecionar = &selecionar.gameObject();
  NovoBotao(world, painel, "BntSair", {.ancora = {0, 1}, .posicao = {100, -50}, .tamanho = {160, 80}}, "Sair")
      .onClick.AddBinding("MenuController.Sair", Em(m, &MenuController::Sair));

  MontarLinksMenu(world, canvas, painel);
  MontarIdioma(world, canvas, painel);
  MontarPreviewPersonagem(world, painel);

  // The options: controls, sound and the frame counter on their own screen, the quality and
  // resolution on the graphics panel.
  MontarOpcoes(world, {.comQualidade = false});
  BotaoAbrirOpcoes(world, painel, 300, -50);
  MontarGraficos(world, canvas, painel, 480, -50);

  // Over everything once the play button is pressed: its backdrop takes every press meant for the
  // menu behind it while the bar fills.
  GameObject& painelLoading = NovoPainel(world, canvas, "PainelLoading");
  painelLoading.AddComponent<engine::Image>()->color = engine::Color::Black();
  loading.panelLoading = &painelLoading;
  loading.sliderBar = &NovoSlider(world, painelLoading, "SliderCarregando", {.ancora = {0.5f, 0.3f}, .posicao = {}, .tamanho = {1200, 40}}, 0, 1, 0);
  loading.loadingText = &NovoTexto(world, painelLoading, "TextoCarregando", {.ancora = {0.5f, 0.4f}, .posicao = {}, .tamanho = {600, 80}}, "", kFonteTitulo);
  painelLoading.SetActive(false);
}

}  // namespace

void BuildMenu(engine::Scene& scene) {
  engine::World& world = engine::World::Current();
  MontarServicosCena(world, scene);
  scene.SetExecutionOrder<MenuController>(kOrdemMenuController);

  Novo(world, "IniciarAdmob").AddComponent<game::IniciarAdmob>();
  NovaCamera(world, "Main Camera", {0, 1.5f, -6});

  auto* menu = Novo(world, "MenuController").AddComponent<MenuController>();
  auto* loading = Novo(world, "LoadingBar").AddComponent<game::LoadingBarScript>();
  loading->LoadingSceneName = std::string(kMapaNovo);
  MontarShowroom(world, *menu);
  MontarTelas(world, *menu, *loading);
}

}  // namespace content
