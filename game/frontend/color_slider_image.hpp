#pragma once
// ColorSliderImage: the gradient behind a channel slider, drawn at run time into a texture of its
// own: 255 entries for red, green, blue and alpha, 360 for hue, 100 for saturation and value, laid
// along the slider's direction (reversed from the far end). The red, green, blue, saturation and
// value gradients follow the picker's colour; alpha and hue never change and are drawn once.

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/drag_axis.hpp"
#include "engine/ui/ui_event.hpp"
#include "game/frontend/color_picker_records.hpp"

namespace engine {
class RawImage;
class Texture;
}  // namespace engine

namespace game {

class ColorPicker;

class ColorSliderImage final : public engine::Component {
 public:
  // Takes the raw image on its object and draws the gradient.
  void Awake() override;
  // Follows the picker while enabled; enabled again, catches up with the colour.
  void OnEnable() override;
  // A picker set after the wake is taken up here, and the gradient drawn for it.
  void Start() override;
  void OnDisable() override;
  // The texture it made goes with it.
  void OnDestroy() override;

  // Draws the gradient again into a new texture, the old one destroyed. A channel number outside
  // the seven draws nothing (an error in the log) and keeps the old texture.
  void RegenerateTexture();

  engine::Ref<ColorPicker> picker;
  ColorChannel type = ColorChannel::R;
  engine::UiDirection direction = engine::UiDirection::BottomToTop;

 private:
  void Ouvir();
  void Parar();
  void PickerChanged();

  engine::Ref<engine::RawImage> image;
  engine::Ref<engine::Texture> textura;  // the one it made; only that one is ever destroyed
  engine::Ref<ColorPicker> ouvido;
  engine::ListenerId idCor = 0, idHsv = 0;
};

}  // namespace game
