#pragma once
// How the car and the trailer put a choice on their objects: a model picked among the children of
// a holder, a material found by its run-time name, paint on a material, a colour on an LED strip.

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/render/light.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"

namespace game {

// A renderer's own copy of a material asset is named "<asset> (Instance)"; that full name is what
// is compared. Null / empty when the renderer has no such copy.
bool EhInstanciaDe(const engine::Material& material, std::string_view asset);
engine::Material* MaterialPorNome(engine::Renderer& renderer, std::string_view asset);
std::optional<std::size_t> IndiceMaterial(engine::Renderer& renderer, std::string_view asset);

// The highest model index of a holder whose children are the models followed by `extras` children
// that are not models. -1 when the holder is missing or holds no model.
int MaiorModelo(const engine::GameObject* holder, int extras = 0);

// Hides children 0..maiorIndice of the holder and shows child `escolhido`; the children past
// maiorIndice are left alone. Returns the shown child, null when the holder lacks it (then only
// the hiding happens).
engine::GameObject* MostrarModelo(engine::GameObject* holder, int maiorIndice, int escolhido);

// Child `indice` of the object, null when either is missing.
engine::GameObject* Filho(const engine::GameObject* objeto, int indice);

// Main colour, smoothness ("_Glossiness") and metalness ("_Metallic").
void Pintar(engine::Material& material, const engine::Color& cor, float brilho, float metal);

// The LED's colour: the strip's first material (main colour) and the point light. Either may be
// missing; the light is neither switched on nor off here.
void PintarLed(engine::MeshRenderer* fita, engine::Light* luz, const engine::Color& cor);

// The parts of a sound-box model (child m of the holder): the box body on its child 0, the LED strip
// on its child 1 and the strip's point light on the strip's child 0. Model 0 is the "no sound box"
// entry and has no parts of its own: it binds those of model 1, which stays hidden, so that later
// texture and light changes still have somewhere to go. A holder without model 1 binds nothing.
struct PecasCaixaSom {
  engine::SkinnedMeshRenderer* caixa = nullptr;
  engine::MeshRenderer* fita = nullptr;
  engine::Light* luz = nullptr;
};
PecasCaixaSom PecasDoModeloSom(const engine::GameObject* holder, int modelo);

// The colour cycle of an LED strip: the gradient ping-ponged over `duracao` seconds each way at
// game time `tempo`. A duration that is not positive (or not finite) holds the gradient's start.
engine::Color CorDoCiclo(const engine::Gradient& gradiente, double tempo, double duracao);

// A stored model or texture index checked against 0..maior. Out of range, the owner's default is
// used (0 when even that is out of range), a warning names the owner (`quem`, "Carro 3") and the
// part, and `valido` is false so that the caller does not write it back.
struct IndiceGuardado {
  int valor;
  bool valido;
};
IndiceGuardado ChecarIndice(int lido, int maior, int padrao, std::string_view quem, std::string_view oque);

}  // namespace game
