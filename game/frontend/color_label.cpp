/*
 * Formats one picker channel as text and rewrites it whenever either picker event fires. Listening
 * lasts from enable to disable, and the start tries again for a picker that was set late.
 */
#include "game/frontend/color_label.hpp"

#include <cmath>
#include <cstdio>

#include "engine/core/game_object.hpp"
#include "engine/ui/text.hpp"
#include "game/frontend/color_picker.hpp"

namespace game {

void ColorLabel::Awake() { text = gameObject().GetComponent<engine::Text>(); }

void ColorLabel::OnEnable() {
  Ouvir();
  Mostrar();
}

void ColorLabel::Start() {
  Ouvir();
  Mostrar();
}

void ColorLabel::OnDisable() { Parar(); }

void ColorLabel::Ouvir() {
  ColorPicker* p = picker.Get();
  if (!p || ouvido == p) return;
  // The old picker's listeners go first, while the ids still belong to it.
  Parar();
  ouvido = p;
  idCor = p->onValueChanged.AddListener([this](engine::Color) { Mostrar(); });
  idHsv = p->onHSVChanged.AddListener([this](float, float, float) { Mostrar(); });
}

void ColorLabel::Parar() {
  if (ColorPicker* p = ouvido.Get()) {
    p->onValueChanged.RemoveListener(idCor);
    p->onHSVChanged.RemoveListener(idHsv);
  }
  // Forgetting the picker lets the next enable subscribe again; otherwise the test in Ouvir would
  // take it for one still followed.
  ouvido = {};
}

std::string ColorLabel::Texto() const {
  const ColorPicker* p = picker.Get();
  if (!p) return prefix + "-";
  // The channel runs 0..1: 0.5 on 0..255 gives 127.5, shown as 127 with precision 0 and as 127.5
  // with precision 1.
  const float x = minValue + p->GetValue(type) * (maxValue - minValue);
  if (precision < 1) {
    // Floored first because "%.0f" alone rounds to nearest and would turn 254.7 into 255.
    const double whole = std::floor(static_cast<double>(x));
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.0f", whole);
    return prefix + buffer;
  }
  // Past 9 decimals a float shows only noise.
  const int decimals = precision > 9 ? 9 : precision;
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, static_cast<double>(x));
  return prefix + buffer;
}

void ColorLabel::Mostrar() {
  if (engine::Text* t = text.Get()) t->text = Texto();
}

}  // namespace game
