/*
 * Links a slider and one picker channel in both directions. A move by the player goes through
 * AssignColor to the picker, whose two events then come back to place the handle. Both events
 * reach the slider at each change, and the handler that does not know its channel ignores the
 * call.
 */
#include "game/frontend/color_slider.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/slider.hpp"
#include "game/frontend/color_picker.hpp"

namespace game {

void ColorSlider::Awake() { Conectar(); }
void ColorSlider::Start() { Conectar(); }

void ColorSlider::Conectar() {
  // The slider is found and listened to once, even though Awake and Start both call this.
  if (!slider) {
    slider = gameObject().GetComponent<engine::Slider>();
    if (engine::Slider* s = slider.Get()) idSlider = s->onValueChanged.AddListener([this](float v) { SliderChanged(v); });
  }
  ColorPicker* picker = pelwick.Get();
  if (!picker || ouvido == picker) return;
  ouvido = picker;
  idCor = picker->onValueChanged.AddListener([this](engine::Color c) { ColorChanged(c); });
  idHsv = picker->onHSVChanged.AddListener([this](float h, float s, float v) { HsvChanged(h, s, v); });
}

void ColorSlider::OnDestroy() {
  if (engine::Slider* s = slider.Get()) s->onValueChanged.RemoveListener(idSlider);
  if (ColorPicker* picker = ouvido.Get()) {
    picker->onValueChanged.RemoveListener(idCor);
    picker->onHSVChanged.RemoveListener(idHsv);
  }
}

void ColorSlider::SliderChanged(float) {
  ColorPicker* picker = pelwick.Get();
  const engine::Slider* s = slider.Get();
  // The picker works in 0..1 whatever the slider's range: on a slider from 0 to 255, a position of
  // 51 is passed on as 0.2.
  if (picker && s) picker->AssignColor(type, s->NormalizedValue());
}

void ColorSlider::ColorChanged(const engine::Color& color) {
  engine::Slider* s = slider.Get();
  if (!s) return;
  float t = 0;
  switch (type) {
    case ColorChannel::R: t = color.r; break;
    case ColorChannel::G: t = color.g; break;
    case ColorChannel::B: t = color.b; break;
    case ColorChannel::A: t = color.a; break;
    // Hue, saturation and value are left to HsvChanged; going on with t at 0 would throw the
    // handle to its minimum.
    default: return;
  }
  // The way back from 0..1 to the slider's range: 0.2 on 0..255 puts the handle at 51. A notifying
  // set would call SliderChanged and send the value to the picker again.
  s->SetValueWithoutNotify(engine::Mathf::Lerp(s->MinValue(), s->MaxValue(), t));
}

void ColorSlider::HsvChanged(float h, float sat, float v) {
  engine::Slider* s = slider.Get();
  if (!s) return;
  float t = 0;
  switch (type) {
    case ColorChannel::Hue: t = h; break;
    case ColorChannel::Saturation: t = sat; break;
    case ColorChannel::Value: t = v; break;
    default: return;
  }
  s->SetValueWithoutNotify(engine::Mathf::Lerp(s->MinValue(), s->MaxValue(), t));
}

}  // namespace game
