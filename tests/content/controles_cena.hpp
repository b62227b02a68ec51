#pragma once
// Pressing a scene's controls as a player would: by the binding a control carries.

#include <string_view>

#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/ui_events.hpp"
#include "engine/ui/widget_registry.hpp"

namespace content::test {

// The shown widget bound to `rotulo` with fixed argument `arg` ("" for none); null when none.
inline engine::Widget* Controle(std::string_view rotulo, std::string_view arg = "") {
  for (const engine::WidgetInfo& info : engine::WidgetRegistry::List())
    for (const engine::WidgetBinding& b : info.bindings)
      if (b.label == rotulo && engine::BindingArgText(b.fixedArg) == arg) return info.widget.Get();
  return nullptr;
}

// Presses the control; false when it is not on screen.
inline bool Tocar(std::string_view rotulo, std::string_view arg = "") {
  engine::Widget* w = Controle(rotulo, arg);
  return w && engine::UiEvents::Press(w->gameObject());
}

inline bool Deslizar(std::string_view rotulo, std::string_view arg, float valor) {
  auto* slider = dynamic_cast<engine::Slider*>(Controle(rotulo, arg));
  if (!slider) return false;
  slider->SetValue(valor);
  return true;
}

// On the play map just opened: the driving example's walk from the spawn to the driver door after
// `espera` seconds, then in; false when the enter button is not there.
inline bool EntrarNoCarroDoMapa(engine::World& world, float espera = 2.5f) {
  world.RunFor(espera);
  for (const char* eixo : {"Vertical", "Horizontal"}) {
    engine::Input::SetAxis(eixo, 1);
    world.RunFor(0.5f);
    engine::Input::SetAxis(eixo, 0);
    world.RunFor(0.5f);
  }
  if (!Tocar("GameController.EntrarCarro")) return false;
  world.RunFor(4.0f);
  return true;
}

}  // namespace content::test
