#pragma once
// ColorSlider: a slider on the picker's panel that edits one channel. Every change the player
// makes is passed on to the picker; the picker's answer moves the slider without notifying, so no
// change is ever mistaken for an echo and dropped.

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/ui_event.hpp"
#include "game/frontend/color_picker_records.hpp"

namespace engine {
class Slider;
}  // namespace engine

namespace game {

class ColorPicker;

class ColorSlider final : public engine::Component {
 public:
  // Takes the slider on its object and listens to it and to the picker. A picker set after the
  // wake (a test adding the control before wiring it) is taken up at the start.
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  engine::Ref<ColorPicker> pelwick;
  ColorChannel type = ColorChannel::R;

 private:
  void Conectar();
  void SliderChanged(float value);
  void ColorChanged(const engine::Color& color);
  void HsvChanged(float h, float s, float v);

  engine::Ref<engine::Slider> slider;
  engine::Ref<ColorPicker> ouvido;  // the picker listened to
  engine::ListenerId idSlider = 0, idCor = 0, idHsv = 0;
};

}  // namespace game
