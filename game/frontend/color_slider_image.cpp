/*
 * Draws a colour ramp one texel thick for the channel in type and puts it on the raw image of its
 * object. Awake finds that image and draws a first ramp; after that, listeners on the picker's two
 * events lead to a redraw when the channel depends on the colour. The picker being listened to is
 * held in ouvido, apart from the public picker field, so the listeners come off the picker they
 * were added to even if the field has changed since.
 */
#include "game/frontend/color_slider_image.hpp"

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/log/log.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/raw_image.hpp"
#include "game/frontend/color_picker.hpp"
#include "game/frontend/color_space_convert.hpp"

namespace game {

void ColorSliderImage::Awake() {
  image = gameObject().GetComponent<engine::RawImage>();
  RegenerateTexture();
}

// A gradient shown again follows what the colour did while it was hidden.
void ColorSliderImage::OnEnable() {
  Ouvir();
  if (ouvido) PickerChanged();
}

void ColorSliderImage::Start() {
  // With ouvido set, OnEnable has already found the picker. Otherwise the ramp from Awake may have
  // been drawn without one, so it is redrawn here for every channel.
  if (ouvido || !picker) return;
  Ouvir();
  RegenerateTexture();
}

void ColorSliderImage::OnDisable() { Parar(); }

void ColorSliderImage::OnDestroy() {
  engine::World::Current().DestroyAsset(textura.Get());
}

void ColorSliderImage::Ouvir() {
  ColorPicker* p = picker.Get();
  if (!p || ouvido == p) return;
  // The old listeners must go before idCor and idHsv are overwritten, or their ids would be lost
  // and they could not be removed.
  Parar();
  ouvido = p;
  idCor = p->onValueChanged.AddListener([this](engine::Color) { PickerChanged(); });
  idHsv = p->onHSVChanged.AddListener([this](float, float, float) { PickerChanged(); });
}

void ColorSliderImage::Parar() {
  if (ColorPicker* p = ouvido.Get()) {
    p->onValueChanged.RemoveListener(idCor);
    p->onHSVChanged.RemoveListener(idHsv);
  }
  ouvido = {};
}

void ColorSliderImage::PickerChanged() {
  switch (type) {
    case ColorChannel::R:
    case ColorChannel::G:
    case ColorChannel::B:
    case ColorChannel::Saturation:
    case ColorChannel::Value: RegenerateTexture(); return;
    default: return;  // the alpha and hue gradients do not depend on the colour
  }
}

void ColorSliderImage::RegenerateTexture() {
  const ColorPicker* p = picker.Get();
  // Without a picker the base is opaque black and h, s and v are 0: the red ramp then runs from
  // black towards red, and the value ramp is grey.
  const engine::Color32 base = p ? engine::Color32::FromColor(p->CurrentColor()) : engine::Color32{0, 0, 0, 255};
  // The picker holds hue as 0..1 while HsvToRgb takes degrees, so 0.5 becomes 180.
  const double h = p ? static_cast<double>(p->H()) * 360.0 : 0.0;
  const double s = p ? p->S() : 0.0;
  const double v = p ? p->V() : 0.0;
  int n = 0;
  switch (type) {
    case ColorChannel::R:
    case ColorChannel::G:
    case ColorChannel::B:
    case ColorChannel::A: n = 255; break;
    case ColorChannel::Hue: n = 360; break;
    case ColorChannel::Saturation:
    case ColorChannel::Value: n = 100; break;
  }
  if (n == 0) {
    engine::Log::Error("ColorSliderImage \"" + gameObject().name + "\": no gradient for channel " +
                       std::to_string(static_cast<int>(type)));
    return;
  }
  const bool horizontal =
      direction == engine::UiDirection::LeftToRight || direction == engine::UiDirection::RightToLeft;
  const bool reversed = direction == engine::UiDirection::RightToLeft || direction == engine::UiDirection::TopToBottom;

  std::vector<engine::Color> pixels(static_cast<std::size_t>(n));
  const auto byte = [](int i) { return static_cast<std::uint8_t>(i); };
  for (int i = 0; i < n; ++i) {
    engine::Color c;
    switch (type) {
      case ColorChannel::R: c = engine::Color32{byte(i), base.g, base.b, 255}.ToColor(); break;
      case ColorChannel::G: c = engine::Color32{base.r, byte(i), base.b, 255}.ToColor(); break;
      case ColorChannel::B: c = engine::Color32{base.r, base.g, byte(i), 255}.ToColor(); break;
      case ColorChannel::A: c = engine::Color32{byte(i), byte(i), byte(i), 255}.ToColor(); break;
      case ColorChannel::Hue: c = ColorSpaceConvert::HsvToRgb(i, 1, 1, 1); break;
      case ColorChannel::Saturation: c = ColorSpaceConvert::HsvToRgb(h, i / static_cast<double>(n), v, 1); break;
      case ColorChannel::Value: c = ColorSpaceConvert::HsvToRgb(h, s, i / static_cast<double>(n), 1); break;
    }
    // Reversed, the first colour lands at the far end: with n = 255, i = 0 goes to index 254 and i
    // = 254 to index 0.
    pixels[static_cast<std::size_t>(reversed ? n - 1 - i : i)] = c;
  }

  engine::World& world = engine::World::Current();
  // Made at run time and never kept with the scene.
  engine::Texture* texture = world.CreateAsset<engine::Texture>(gameObject().name + " gradiente",
                                                                horizontal ? n : 1, horizontal ? 1 : n);
  texture->SetPixels(pixels);
  texture->Apply();
  world.DestroyAsset(textura.Get());
  textura = texture;
  engine::RawImage* raw = image.Get();
  if (!raw) return;
  raw->texture = texture;
  // The doubled side of the rectangle is the one that is a single texel thick; along the ramp it
  // spans exactly 0..1.
  raw->uvRect = horizontal ? engine::Rect(0, 0, 1, 2) : engine::Rect(0, 0, 2, 1);
}

}  // namespace game
