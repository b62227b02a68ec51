/*
 * Listens to a picker and paints the first material of a renderer with its colour, then gives the
 * picker a starting colour, which comes back through that listener.
 */
#include "game/frontend/color_picker_tester.hpp"

#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"
#include "game/frontend/color_picker.hpp"

namespace game {

void ColorPickerTester::Pintar(const engine::Color& cor) {
  engine::Renderer* r = renderer.Get();
  if (!r) return;
  const auto materiais = r->Materials();
  if (!materiais.empty() && materiais.front()) materiais.front()->color = cor;
}

void ColorPickerTester::Start() {
  ColorPicker* p = picker.Get();
  if (!p) return;
  ouvido = p;
  idCor = p->onValueChanged.AddListener([this](engine::Color c) { Pintar(c); });
  // Painted directly because the picker raises no event when the colour set next is the one it
  // already holds.
  Pintar(p->CurrentColor());
  p->SetCurrentColor(Color);
}

void ColorPickerTester::OnDestroy() {
  if (ColorPicker* p = ouvido.Get()) p->onValueChanged.RemoveListener(idCor);
}

}  // namespace game
