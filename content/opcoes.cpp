/*
 * Builds the options screen and the separate graphics panel, along with the buttons that open and
 * close them. The controllers sit on the canvases and not on the panels, so they are there while
 * the panels are hidden. Each control is created, bound to a controller operation and stored in a
 * controller field; most operations take no argument, so the fields are how the controller gets at
 * a control's state. Starting choices are set without notifying, which keeps the operations from
 * running during the build. Both screens share the same quality and resolution rows.
 */
#include "content/opcoes.hpp"

#include <array>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "content/assets.hpp"
#include "content/ui_builder.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"
#include "engine/ui/toggle_group.hpp"
#include "game/frontend/fps_counter.hpp"
#include "game/frontend/opceos_controller.hpp"
#include "game/frontend/selecionar_qualidade.hpp"

namespace content {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Toggle;
using game::OpceosController;

// Sorting order of the options canvas; the trailer garage's canvas, for one, uses 5 and so lies
// below it.
constexpr int kOrdemOpcoes = 50;  // over the HUDs, under the fade
constexpr int kFonte = 32;

// Row `linha`, column `coluna` of the panel, from its top-left corner.
Caixa Lugar(int coluna, int linha, engine::Vector2 tamanho = {220, 70}) {
  // The position is the control's centre, hence the added half size. Columns are 240 apart and
  // rows 90, leaving 20 between controls of the default size: Lugar(1, 2) gives x 40 + 240 + 110 =
  // 390 and y -(40 + 180 + 35) = -255.
  return {.ancora = {0, 1},
          .posicao = {40.0f + 240.0f * static_cast<float>(coluna) + tamanho.x / 2,
                      -(40.0f + 90.0f * static_cast<float>(linha) + tamanho.y / 2)},
          .tamanho = tamanho};
}

// A toggle that calls its operation when the player switches it on; switched off by its group
// it calls nothing, so a choice is stored once.
template <class T>
Toggle& Escolha(engine::World& world, GameObject& painel, engine::ToggleGroup& grupo, std::string nome, Caixa caixa,
                std::string legenda, std::string rotulo, Ref<T> alvo, void (T::*operacao)()) {
  // T is the screen that owns the toggle. The operation is not told which toggle was chosen, so
  // all toggles of a group can share one operation, and the caller must store each returned toggle
  // where that screen can look it up.
  Toggle& t = NovoToggle(world, painel, std::move(nome), caixa, std::move(legenda));
  t.SetGroup(&grupo);
  t.onValueChanged.AddBinding(std::move(rotulo), [alvo, operacao](bool on) {
    if (T* a = alvo.Get(); a && on) (a->*operacao)();
  });
  return t;
}

// A toggle of its own: both ways call the operation, which reads it.
Toggle& Chave(engine::World& world, GameObject& painel, std::string nome, Caixa caixa, std::string legenda,
              std::string rotulo, Ref<OpceosController> alvo, void (OpceosController::*operacao)()) {
  // Belongs to no group, so it can be switched off again by itself, and the binding passes on both
  // changes.
  Toggle& t = NovoToggle(world, painel, std::move(nome), caixa, std::move(legenda));
  t.onValueChanged.AddBinding(std::move(rotulo), [alvo, operacao](bool) {
    if (OpceosController* a = alvo.Get()) (a->*operacao)();
  });
  return t;
}

// Each group gets a child object of its own, so that several can share a panel without their
// choices excluding each other. The toggles are not placed under it; Escolha ties them to it with
// SetGroup.
engine::ToggleGroup& Grupo(engine::World& world, GameObject& painel, std::string nome) {
  GameObject& go = NovoPainel(world, painel, std::move(nome));
  return *go.AddComponent<engine::ToggleGroup>();
}

// The four quality toggles and the four resolution toggles on `painel` from row `linha`, bound to
// the screen `alvo` that owns them.
template <class T>
void QualidadeEResolucao(engine::World& world, GameObject& painel, int linha, Ref<T> alvo, game::QualidadeGame& q,
                         game::ResolucaoGame& r) {
  // Takes up two rows: quality on `linha`, resolution on the one below. A caller must leave both
  // free, as MontarOpcoes does with rows 3 and 4.
  engine::ToggleGroup& gq = Grupo(world, painel, "GrupoQualidade");
  // Goes into the binding labels alone; the call itself is chosen by T.
  const std::string tipo = std::is_same_v<T, OpceosController> ? "OpceosController" : "SelecionarQualidade";
  // The name serves as both the caption and the end of the object's name, so "Alta" makes
  // "TglQualidadeAlta"; the member pointer says which field of `q` gets the toggle.
  const std::array<std::pair<const char*, Ref<Toggle> game::QualidadeGame::*>, 4> qualidades = {{
      {"Baixa", &game::QualidadeGame::baixa},
      {"Media", &game::QualidadeGame::media},
      {"Alta", &game::QualidadeGame::alta},
      {"Ultra", &game::QualidadeGame::ultra},
  }};
  for (int i = 0; i < 4; ++i) {
    const auto& [nome, campo] = qualidades[static_cast<std::size_t>(i)];
    q.*campo = &Escolha(world, painel, gq, std::string("TglQualidade") + nome, Lugar(i, linha), nome,
                        tipo + ".SetQualidade", alvo, &T::SetQualidade);
  }
  engine::ToggleGroup& gr = Grupo(world, painel, "GrupoResolucao");
  const std::array<std::pair<const char*, Ref<Toggle> game::ResolucaoGame::*>, 4> resolucoes = {{
      {"360", &game::ResolucaoGame::toggle360},
      {"480", &game::ResolucaoGame::toggle480},
      {"720", &game::ResolucaoGame::toggle720},
      {"1080", &game::ResolucaoGame::toggle1080},
  }};
  for (int i = 0; i < 4; ++i) {
    const auto& [nome, campo] = resolucoes[static_cast<std::size_t>(i)];
    // The caption adds a "p" that the object's name lacks: "720" gives "TglResolucao720" captioned
    // "720p".
    r.*campo = &Escolha(world, painel, gr, std::string("TglResolucao") + nome, Lugar(i, linha + 1),
                        std::string(nome) + "p", tipo + ".SetResolucao", alvo, &T::SetResolucao);
  }
  // The store's defaults until the screen starts: a group never finds none on.
  q.alta->SetIsOnWithoutNotify(true);
  // Set after the loops because the fields are empty until then, and without notifying so that
  // SetQualidade and SetResolucao do not run on a half-built screen.
  r.toggle720->SetIsOnWithoutNotify(true);
}

// Looks the sprite up by name and, if there is none, creates one with an empty texture Ref, so the
// controller gets a sprite for each control scheme either way.
Ref<engine::Sprite> Figura(engine::World& world, const char* nome) {
  return FindOrCreateAsset<engine::Sprite>(world, nome, engine::Ref<engine::Texture>());
}

// Anchored to the panel's top-right corner. The panel's name is part of the button's, so the two
// panels get distinct ones, such as "BntFecharPainelOpcoes".
void BotaoFechar(engine::World& world, GameObject& painel) {
  engine::Button& fechar = NovoBotao(world, painel, "BntFechar" + painel.name,
                                     {.ancora = {1, 1}, .posicao = {-110, -60}, .tamanho = {160, 80}}, "Fechar");
  // The inner AddBinding runs first; its result tells SetBindingTarget which binding to mark with
  // the panel's name. The fixed argument false is what hides the panel.
  fechar.onClick.SetBindingTarget(
      fechar.onClick.AddBinding("GameObject.SetActive", false, Em(Ref<GameObject>(&painel), &GameObject::SetActive)),
      painel.name);
}

}  // namespace

// `cena` brings the scene's own objects, such as the pedals and gear buttons, which are handed on
// to the controller. The returned controller belongs to the canvas object, so the caller must not
// delete it.
game::OpceosController& MontarOpcoes(engine::World& world, const CenaDasOpcoes& cena) {
  GameObject& canvas = NovoCanvas(world, "CanvasOpcoes", kOrdemOpcoes);
  auto* opcoes = canvas.AddComponent<OpceosController>();
  opcoes->gameplay = cena.gameplay;
  const Ref<OpceosController> o = opcoes;

  // Outside the panel: the count shows (when chosen) with the panel closed. The counter counts on
  // the canvas whether or not its text is shown.
  engine::Text& texto = NovoTexto(world, canvas, "TextoFPS", {.ancora = {0.5f, 1}, .posicao = {0, -30}, .tamanho = {200, 40}}, "", kFonte);
  auto* contador = canvas.AddComponent<game::FPSCounter>();
  contador->fps = &texto;
  // The controller and the counter share this one text: the counter has it to write to, the
  // controller to show or hide.
  opcoes->interfaceOp.fpsText = &texto;
  texto.gameObject().SetActive(false);

  GameObject& painel = NovoPainel(world, canvas, "PainelOpcoes");
  painel.AddComponent<engine::Image>()->color = engine::Color::Gray();
  Regra(painel, "the player opened the options");
  OpceosController::Controles& c = opcoes->controles;

  NovoBotao(world, painel, "BntControleAnterior", Lugar(0, 0), "<")
      .onClick.AddBinding("OpceosController.AnteriorControle", Em(o, &OpceosController::AnteriorControle));
  // Sits between the two arrow buttons in row 0, which step to the previous and next control
  // scheme; the four sprites below are the pictures for it.
  c.imagemControles = &NovaImagem(world, painel, "ImagemControles", Lugar(1, 0));
  NovoBotao(world, painel, "BntControleProximo", Lugar(2, 0), ">")
      .onClick.AddBinding("OpceosController.ProximoControle", Em(o, &OpceosController::ProximoControle));
  c.setas = Figura(world, "ControleSetas");
  c.volante = Figura(world, "ControleVolante");
  c.acelerometro = Figura(world, "ControleAcelerometro");
  c.joystick = Figura(world, "ControleJoystick");

  // Both toggles call SetAcelerador, and the group keeps the pedal and the slider from being on
  // together.
  engine::ToggleGroup& acelerador = Grupo(world, painel, "GrupoAcelerador");
  c.aceleradorNormal = &Escolha(world, painel, acelerador, "TglAceleradorNormal", Lugar(0, 1), "Pedal",
                                "OpceosController.SetAcelerador", o, &OpceosController::SetAcelerador);
  c.aceleradorSlide = &Escolha(world, painel, acelerador, "TglAceleradorSlide", Lugar(1, 1), "Slider",
                               "OpceosController.SetAcelerador", o, &OpceosController::SetAcelerador);
  // Gives the group a chosen toggle from the start without calling SetAcelerador.
  c.aceleradorNormal->SetIsOnWithoutNotify(true);
  c.GoAceleradorNormal = cena.aceleradorNormal;
  c.GoAceleradorSlider = cena.aceleradorSlider;

  // A second group, so choosing a steering mode leaves the accelerator choice alone.
  engine::ToggleGroup& direcao = Grupo(world, painel, "GrupoDirecao");
  c.simulador = &Escolha(world, painel, direcao, "TglSimulador", Lugar(0, 2), "Simulador",
                         "OpceosController.SetDirecao", o, &OpceosController::SetDirecao);
  c.drift = &Escolha(world, painel, direcao, "TglDrift", Lugar(1, 2), "Drift", "OpceosController.SetDirecao", o,
                     &OpceosController::SetDirecao);
  c.simulador->SetIsOnWithoutNotify(true);

  // Shares row 2 with the steering toggles but is left out of their group, so a manual gearbox
  // goes with either mode.
  c.cambioManual = &Chave(world, painel, "TglCambioManual", Lugar(2, 2), "Cambio manual",
                          "OpceosController.SetCambioManual", o, &OpceosController::SetCambioManual);
  c.marchaUp = cena.marchaUp;
  c.marchaDown = cena.marchaDown;

  // When the scene does without quality, rows 3 and 4 stay blank, the rows below keep their
  // places, and these toggle fields are not filled in here, so code that reads them must allow for
  // empty Refs.
  if (cena.comQualidade) QualidadeEResolucao(world, painel, 3, o, opcoes->qualidade, opcoes->resolucao);

  OpceosController::OpCarro& carro = opcoes->opCarro;
  carro.altoFalanteRealista = &Chave(world, painel, "TglAltoFalante", Lugar(0, 5), "Alto-falante",
                                     "OpceosController.SetAltoFalanteRealista", o, &OpceosController::SetAltoFalanteRealista);
  carro.retrovisoresRealistas = &Chave(world, painel, "TglRetrovisores", Lugar(1, 5), "Retrovisores",
                                       "OpceosController.SetRetrovisoresRealista", o, &OpceosController::SetRetrovisoresRealista);
  opcoes->interfaceOp.fps = &Chave(world, painel, "TglFps", Lugar(2, 5), "FPS", "OpceosController.SetShowFPS", o,
                                   &OpceosController::SetShowFPS);
  // With a width of 460 it spans the first two columns, from x 40 to 500. It runs from 0 to 1 and
  // starts at 0.405.
  engine::Slider& volume = NovoSlider(world, painel, "SlideVolumeRonco", Lugar(0, 6, {460, 40}), 0, 1, 0.405f);
  // The float is dropped because SetVolumeRoncoCarro takes no argument; the controller has the
  // slider itself in slideVolumeRoncoCarro.
  volume.onValueChanged.AddBinding("OpceosController.SetVolumeRoncoCarro", [o](float) {
    if (OpceosController* a = o.Get()) a->SetVolumeRoncoCarro();
  });
  carro.slideVolumeRoncoCarro = &volume;

  BotaoFechar(world, painel);
  // Hides the panel but not the canvas, so the controller and the frame counter stay active.
  painel.SetActive(false);
  return *opcoes;
}

void BotaoAbrirOpcoes(engine::World& world, GameObject& pai, float x, float y) {
  // The panel of this scene's options canvas, found when pressed: the button may be built first.
  engine::Button& abrir =
      NovoBotao(world, pai, "BntOpcoes", {.ancora = {0.5f, 1}, .posicao = {x, y}, .tamanho = {160, 80}}, "Opcoes");
  abrir.onClick.SetBindingTarget(abrir.onClick.AddBinding("GameObject.SetActive", true,
                                                          [](bool on) {
                                                            // Looked up at each press, so no Ref can go stale;
                                                            // with no options canvas in the scene the press does
                                                            // nothing.
                                                            auto* opcoes = engine::FindObjectOfType<OpceosController>();
                                                            // Relies on the panel being found by this exact name
                                                            // under the object that carries the controller.
                                                            // Renaming it in MontarOpcoes alone would leave the
                                                            // button silently dead.
                                                            engine::Transform* painel =
                                                                opcoes ? opcoes->transform().Find("PainelOpcoes") : nullptr;
                                                            if (painel) painel->gameObject().SetActive(on);
                                                          }),
                                 "PainelOpcoes");
}

// The panel goes on `canvas`, while the button that opens it goes under `pai` at x, y from its top
// middle, so a menu page can hold the button without holding the panel.
void MontarGraficos(engine::World& world, GameObject& canvas, GameObject& pai, float x, float y) {
  GameObject& painel = NovoPainel(world, canvas, "PainelGraficos");
  painel.AddComponent<engine::Image>()->color = engine::Color::Gray();
  Regra(painel, "the player opened the graphics settings");
  // On the canvas, always on, so that the stored choice applies at the menu's start, not at the
  // panel's first opening.
  auto* graficos = canvas.AddComponent<game::SelecionarQualidade>();
  // Starts at row 0, so quality and resolution fill the first two rows of this panel.
  QualidadeEResolucao(world, painel, 0, Ref<game::SelecionarQualidade>(graficos), graficos->qualidade,
                      graficos->resolucao);
  BotaoFechar(world, painel);
  painel.SetActive(false);
  engine::Button& abrir =
      NovoBotao(world, pai, "BntGraficos", {.ancora = {0.5f, 1}, .posicao = {x, y}, .tamanho = {160, 80}}, "Graficos");
  // The panel already exists here, so the binding can hold a Ref to it and needs no lookup as in
  // BotaoAbrirOpcoes.
  abrir.onClick.SetBindingTarget(
      abrir.onClick.AddBinding("GameObject.SetActive", true, Em(Ref<GameObject>(&painel), &GameObject::SetActive)),
      painel.name);
}

}  // namespace content
