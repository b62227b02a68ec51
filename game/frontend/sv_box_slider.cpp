#include "game/frontend/sv_box_slider.hpp"

#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/box_slider.hpp"
#include "engine/ui/raw_image.hpp"
#include "game/frontend/color_picker.hpp"
#include "game/frontend/color_space_convert.hpp"

namespace game {

void SVBoxSlider::Awake() {
  slider = gameObject().GetComponent<engine::BoxSlider>();
  image = gameObject().GetComponent<engine::RawImage>();
  RegenerateSVTexture();
}

// Shown again, the square and the handle catch up with what the colour did meanwhile.
void SVBoxSlider::OnEnable() {
  Ouvir();
  if (const ColorPicker* p = ouvido.Get()) HsvChanged(p->H(), p->S(), p->V());
}

void SVBoxSlider::Start() {
  if (ouvido || !picker) return;
  Ouvir();
  if (const ColorPicker* p = ouvido.Get()) HsvChanged(p->H(), p->S(), p->V());
}

void SVBoxSlider::OnDisable() { Parar(); }

void SVBoxSlider::OnDestroy() { engine::World::Current().DestroyAsset(textura.Get()); }

void SVBoxSlider::Ouvir() {
  ColorPicker* p = picker.Get();
  if (!p || ouvido == p) return;
  Parar();
  ouvido = p;
  idHsv = p->onHSVChanged.AddListener([this](float h, float s, float v) { HsvChanged(h, s, v); });
  if (engine::BoxSlider* box = slider.Get()) {
    idSlider = box->onValueChanged.AddListener([this](float x, float y) { SliderChanged(x, y); });
    ouvindoSlider = true;
  }
}

void SVBoxSlider::Parar() {
  if (ColorPicker* p = ouvido.Get()) p->onHSVChanged.RemoveListener(idHsv);
  if (engine::BoxSlider* box = slider.Get(); box && ouvindoSlider) box->onValueChanged.RemoveListener(idSlider);
  ouvindoSlider = false;
  ouvido = {};
}

// Saturation first, then value: each is applied and stored by the picker on its own.
void SVBoxSlider::SliderChanged(float, float) {
  ColorPicker* p = picker.Get();
  const engine::BoxSlider* box = slider.Get();
  if (!p || !box) return;
  // Read before the saturation goes out: the picker's answer puts the handle's y on the picker's value.
  const float y = box->NormalizedValueY();
  p->AssignColor(ColorChannel::Saturation, box->NormalizedValue());
  p->AssignColor(ColorChannel::Value, y);
}

void SVBoxSlider::HsvChanged(float h, float s, float v) {
  if (h != lastH) {
    lastH = h;
    RegenerateSVTexture();
  }
  // The picker's answer moves the handle without notifying: it is no change of the player's.
  engine::BoxSlider* box = slider.Get();
  if (!box) return;
  if (box->NormalizedValue() != s) box->SetNormalizedValueWithoutNotify(s);
  if (box->NormalizedValueY() != v) box->SetNormalizedValueYWithoutNotify(v);
}

void SVBoxSlider::RegenerateSVTexture() {
  const ColorPicker* p = picker.Get();
  const double h = p ? static_cast<double>(p->H()) * 360.0 : 0.0;
  // The square now shows this hue: the picker's next answer with it draws nothing.
  if (p) lastH = p->H();
  engine::World& world = engine::World::Current();
  world.DestroyAsset(textura.Get());
  engine::Texture* texture = world.CreateAsset<engine::Texture>(gameObject().name + " SV", textureWidth, textureHeight);
  std::vector<engine::Color> pixels(static_cast<std::size_t>(textureWidth) * static_cast<std::size_t>(textureHeight));
  for (int x = 0; x < textureWidth; ++x)
    for (int y = 0; y < textureHeight; ++y)
      pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(textureWidth) + static_cast<std::size_t>(x)] =
          ColorSpaceConvert::HsvToRgb(h, x / 100.0, y / 100.0, 1);
  texture->SetPixels(pixels);
  texture->Apply();
  textura = texture;
  ++regenerations;
  if (engine::RawImage* raw = image.Get()) raw->texture = texture;
}

}  // namespace game
