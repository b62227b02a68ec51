#pragma once
// ColorLabel: a text showing one channel of the picker scaled to a range: "R: 254" for a red of
// 0.999 on 0..255 (whole numbers round down), or with `precision` decimals.

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/ui_event.hpp"
#include "game/frontend/color_picker_records.hpp"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class ColorPicker;

class ColorLabel final : public engine::Component {
 public:
  void Awake() override;
  // Follows the picker while enabled, and shows its value at once.
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  engine::Ref<ColorPicker> picker;
  ColorChannel type = ColorChannel::R;
  std::string prefix = "R: ";
  float minValue = 0.0f;
  float maxValue = 255.0f;
  int precision = 0;

  // The label's text for the picker as it is now; prefix + "-" without a picker.
  std::string Texto() const;

 private:
  void Ouvir();
  void Parar();
  void Mostrar();

  engine::Ref<engine::Text> text;
  engine::Ref<ColorPicker> ouvido;
  engine::ListenerId idCor = 0, idHsv = 0;
};

}  // namespace game
