#pragma once
// How the car and the trailer put a choice on their objects: a model picked among the children of
// a holder, a material found by its run-time name, paint on a material, a colour on an LED strip.

#include <optional>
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

}  // namespace game
