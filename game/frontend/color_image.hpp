#pragma once
// ColorImage: the picker's preview swatch; its image takes the picker's colour at every change.

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/ui_event.hpp"

namespace engine {
class Image;
}  // namespace engine

namespace game {

class ColorPicker;

class ColorImage final : public engine::Component {
 public:
  void Awake() override;
  // A picker set after the wake is taken up here.
  void Start() override;
  void OnDestroy() override;

  engine::Ref<ColorPicker> picker;

 private:
  void Conectar();

  engine::Ref<engine::Image> image;
  engine::Ref<ColorPicker> ouvido;
  engine::ListenerId idCor = 0;
};

}  // namespace game
