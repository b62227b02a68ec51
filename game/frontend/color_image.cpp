/*
 * Copies the picker's colour into the image on the same object through a listener, which is added
 * once the picker is known and removed at destruction.
 */
#include "game/frontend/color_image.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/image.hpp"
#include "game/frontend/color_picker.hpp"

namespace game {

void ColorImage::Awake() { Conectar(); }
void ColorImage::Start() { Conectar(); }

void ColorImage::Conectar() {
  if (!image) image = gameObject().GetComponent<engine::Image>();
  ColorPicker* p = picker.Get();
  // Awake and Start both come here; an already followed picker is left alone, so its listener is
  // not added twice.
  if (!p || ouvido == p) return;
  ouvido = p;
  idCor = p->onValueChanged.AddListener([this](engine::Color c) {
    if (engine::Image* i = image.Get()) i->color = c;
  });
}

void ColorImage::OnDestroy() {
  if (ColorPicker* p = ouvido.Get()) p->onValueChanged.RemoveListener(idCor);
}

}  // namespace game
