/*
 * Builds screens out of game objects: canvases, stretched panels, and widgets placed by a Caixa.
 * Fixed-size widgets go through NoLugar, which creates the child object and its RectTransform
 * before the caller adds the visible or interactive component. Captions of buttons and toggles are
 * a stretched Text child, and text given at build time goes through Traduzir once it is set. What
 * comes back is a reference to the object or component in the world, which callers use to bind
 * events.
 */
#include "content/ui_builder.hpp"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"
#include "engine/ui/widget_hint.hpp"
#include "platform/localization/localized_text.hpp"

namespace content {
namespace {

constexpr engine::Vector2 kResolucao{1920, 1080};
constexpr int kFonteLegenda = 32;

// Both anchors are the same point, so a change in the parent's size moves the widget but does not
// stretch it, and sizeDelta is its whole size. Under a 1920 x 1080 parent, ancora {0.5, 0.5} is
// the point (960, 540), and posicao {0, 380} then puts the widget at (960, 920).
engine::GameObject& NoLugar(engine::World& world, engine::GameObject& pai, std::string nome, const Caixa& caixa) {
  engine::GameObject* go = world.CreateGameObject(std::move(nome), &pai.transform());
  auto* rt = go->AddComponent<engine::RectTransform>();
  rt->anchorMin = caixa.ancora;
  rt->anchorMax = caixa.ancora;
  rt->anchoredPosition = caixa.posicao;
  rt->sizeDelta = caixa.tamanho;
  return *go;
}

}  // namespace

engine::GameObject& NovoCanvas(engine::World& world, std::string nome, int ordem) {
  engine::GameObject* go = world.CreateGameObject(std::move(nome));
  auto* canvas = go->AddComponent<engine::Canvas>();
  canvas->referenceResolution = kResolucao;
  canvas->screenSize = kResolucao;
  canvas->matchWidthOrHeight = 0.5f;
  canvas->sortingOrder = ordem;
  go->AddComponent<engine::RectTransform>();
  return *go;
}

engine::GameObject& NovoPainel(engine::World& world, engine::GameObject& pai, std::string nome) {
  engine::GameObject* go = world.CreateGameObject(std::move(nome), &pai.transform());
  auto* rt = go->AddComponent<engine::RectTransform>();
  // With the anchors on opposite corners, sizeDelta is a difference from the parent's size and not
  // a size of its own. Zero keeps the panel equal to the parent whenever that is resized.
  rt->anchorMin = {0, 0};
  rt->anchorMax = {1, 1};
  rt->sizeDelta = {0, 0};
  return *go;
}

namespace {

// The caption every button and toggle carries; the press belongs to the widget under it.
void Legenda(engine::World& world, engine::GameObject& go, std::string legenda) {
  engine::GameObject& texto = NovoPainel(world, go, "Text");
  auto* t = texto.AddComponent<engine::Text>();
  t->text = std::move(legenda);
  t->fontSize = kFonteLegenda;
  t->color = engine::Color::Black();
  t->raycastTarget = false;
  // Traduzir reads the text already in the component, so it has to come after the assignment.
  Traduzir(*t);
}

}  // namespace

engine::Button& NovoBotao(engine::World& world, engine::GameObject& pai, std::string nome, const Caixa& caixa,
                          std::string legenda) {
  engine::GameObject& go = NoLugar(world, pai, std::move(nome), caixa);
  go.AddComponent<engine::Image>();
  auto* botao = go.AddComponent<engine::Button>();
  Legenda(world, go, std::move(legenda));
  return *botao;
}

engine::Toggle& NovoToggle(engine::World& world, engine::GameObject& pai, std::string nome, const Caixa& caixa,
                           std::string legenda) {
  engine::GameObject& go = NoLugar(world, pai, std::move(nome), caixa);
  go.AddComponent<engine::Image>();
  auto* toggle = go.AddComponent<engine::Toggle>();
  Legenda(world, go, std::move(legenda));
  return *toggle;
}

engine::Text& NovoTexto(engine::World& world, engine::GameObject& pai, std::string nome, const Caixa& caixa,
                        std::string texto, int tamanhoFonte) {
  auto* t = NoLugar(world, pai, std::move(nome), caixa).AddComponent<engine::Text>();
  t->text = std::move(texto);
  t->fontSize = tamanhoFonte;
  t->raycastTarget = false;
  Traduzir(*t);
  return *t;
}

engine::Slider& NovoSlider(engine::World& world, engine::GameObject& pai, std::string nome, const Caixa& caixa,
                           float minimo, float maximo, float valor) {
  engine::GameObject& go = NoLugar(world, pai, std::move(nome), caixa);
  auto* slider = go.AddComponent<engine::Slider>();
  // Nothing listens yet: a scene's starting values notify nobody. The top first, so that a range
  // above the default 0..1 never holds a minimum over its maximum.
  slider->SetMaxValue(maximo);
  slider->SetMinValue(minimo);
  slider->SetValueWithoutNotify(valor);
  return *slider;
}

engine::Image& NovaImagem(engine::World& world, engine::GameObject& pai, std::string nome, const Caixa& caixa) {
  return *NoLugar(world, pai, std::move(nome), caixa).AddComponent<engine::Image>();
}

void Traduzir(engine::Text& texto) {
  const std::string& t = texto.text;
  // Bytes from 0x80 up belong to multi-byte UTF-8 characters, so they count as letters. The
  // unsigned char parameter matters: isalpha on a negative char is undefined. "Ok" gets a
  // LocalizedText, while "", "8" and "<" return here.
  if (std::none_of(t.begin(), t.end(), [](unsigned char c) { return std::isalpha(c) || c >= 0x80; })) return;
  texto.gameObject().AddComponent<platform::localization::LocalizedText>()->key = t;
}

// Only stores the wording. Showing or hiding the object is up to the caller, so the text must be
// kept in step with the bindings that do it.
void Regra(engine::GameObject& go, std::string mostradoQuando, std::string interagivelQuando) {
  auto* dica = go.AddComponent<engine::WidgetHint>();
  dica->shownWhen = std::move(mostradoQuando);
  dica->interactableWhen = std::move(interagivelQuando);
}

}  // namespace content
