#pragma once
// How content lays out a screen: canvases, full-screen panels and the widgets on them, each with
// its RectTransform, and the calls a scene binds its controls to.

#include <functional>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"

namespace engine {
class Button;
class Image;
class Slider;
class Text;
class Toggle;
class World;
}  // namespace engine

namespace content {

// Where a widget sits, in canvas units: its centre is `posicao` away from the point `ancora`
// (fractions of the parent's rect), and it is `tamanho` big.
struct Caixa {
  engine::Vector2 ancora{0.5f, 0.5f};
  engine::Vector2 posicao;
  engine::Vector2 tamanho{160, 80};
};

// A top-level canvas laid out at 1920 x 1080, scaled half by width and half by height. A higher
// `ordem` draws over a lower one.
engine::GameObject& NovoCanvas(engine::World& world, std::string nome, int ordem);
// A panel covers its parent's whole rect.
engine::GameObject& NovoPainel(engine::World& world, engine::GameObject& pai, std::string nome);
// A button with its caption as a Text child.
engine::Button& NovoBotao(engine::World& world, engine::GameObject& pai, std::string nome, const Caixa& caixa,
                          std::string legenda);
// A toggle with its caption as a Text child, off.
engine::Toggle& NovoToggle(engine::World& world, engine::GameObject& pai, std::string nome, const Caixa& caixa,
                          std::string legenda);
engine::Slider& NovoSlider(engine::World& world, engine::GameObject& pai, std::string nome, const Caixa& caixa,
                           float minimo, float maximo, float valor);
// A text that lets presses through to what lies under it.
engine::Text& NovoTexto(engine::World& world, engine::GameObject& pai, std::string nome, const Caixa& caixa,
                        std::string texto, int tamanhoFonte);
engine::Image& NovaImagem(engine::World& world, engine::GameObject& pai, std::string nome, const Caixa& caixa);
// A text's caption, when it has a letter in it, looked up in the language tables by the caption
// itself and shown again at every change of language. A number or a "<" reads the same in every
// language; texts the game writes while it runs start empty and are left to the game. The widget
// builders above do it for their captions.
void Traduzir(engine::Text& texto);
// The rule the game shows (or greys out) a control or a panel by, in a player's words, for the
// program to say when a press cannot reach it.
void Regra(engine::GameObject& go, std::string mostradoQuando, std::string interagivelQuando = "");

// A control's call on `alvo` while it lives; once it is gone the control does nothing.
template <class T, class... A>
std::function<void(A...)> Em(engine::Ref<T> alvo, void (T::*operacao)(A...)) {
  return [alvo, operacao](A... args) {
    if (T* t = alvo.Get()) (t->*operacao)(args...);
  };
}

}  // namespace content
