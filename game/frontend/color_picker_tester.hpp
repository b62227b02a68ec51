#pragma once
// ColorPickerTester: a demonstration that paints a renderer's material with the picker's colour and
// starts the picker on a colour of its own.

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/ui_event.hpp"

namespace engine {
class Renderer;
}  // namespace engine

namespace game {

class ColorPicker;

class ColorPickerTester final : public engine::Component {
 public:
  void Start() override;
  void OnDestroy() override;

  engine::Ref<engine::Renderer> renderer;
  engine::Ref<ColorPicker> picker;
  engine::Color Color = engine::Color::Red();

 private:
  void Pintar(const engine::Color& cor);

  engine::Ref<ColorPicker> ouvido;
  engine::ListenerId idCor = 0;
};

}  // namespace game
