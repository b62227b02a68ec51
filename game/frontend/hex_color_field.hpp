#pragma once
// HexColorField: the picker's hex text field. It shows the colour as "#RRGGBB" (or "#RRGGBBAA" with
// displayAlpha), and text the player types in it sets the picker's colour; text that is no HTML
// colour is logged and the colour stays.

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/ui_event.hpp"

namespace engine {
class InputField;
}  // namespace engine

namespace game {

class ColorPicker;

class HexColorField final : public engine::Component {
 public:
  void Awake() override;
  // A picker set after the wake is taken up here.
  void Start() override;
  void OnDestroy() override;

  engine::Ref<ColorPicker> pelwick;
  bool displayAlpha = false;

 private:
  void Conectar();
  void EditEnded(const std::string& text);
  void ColorChanged(const engine::Color& color);

  engine::Ref<engine::InputField> inputField;
  engine::Ref<ColorPicker> ouvido;
  engine::ListenerId idEdit = 0, idCor = 0;
};

}  // namespace game
