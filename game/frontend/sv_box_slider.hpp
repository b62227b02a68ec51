#pragma once
// SVBoxSlider: the saturation-value square. Its box slider sets saturation across and value up; its
// texture shows the picker's hue at every saturation and value, drawn again only when the hue moves.

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/ui_event.hpp"

namespace engine {
class BoxSlider;
class RawImage;
class Texture;
}  // namespace engine

namespace game {

class ColorPicker;

class SVBoxSlider final : public engine::Component {
 public:
  // Takes the box slider and the raw image on its object and draws the square.
  void Awake() override;
  // Follows the slider and the picker while enabled.
  void OnEnable() override;
  // A picker set after the wake is taken up here.
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

  void RegenerateSVTexture();
  // How many times the square has been drawn.
  int Regenerations() const { return regenerations; }

  engine::Ref<ColorPicker> picker;

 private:
  void Ouvir();
  void Parar();
  void SliderChanged(float x, float y);
  void HsvChanged(float h, float s, float v);

  engine::Ref<engine::BoxSlider> slider;
  engine::Ref<engine::RawImage> image;
  engine::Ref<engine::Texture> textura;  // the one it made
  int textureWidth = 100;
  int textureHeight = 100;
  float lastH = -1.0f;
  int regenerations = 0;
  engine::Ref<ColorPicker> ouvido;
  engine::ListenerId idHsv = 0, idSlider = 0;
  bool ouvindoSlider = false;
};

}  // namespace game
