#pragma once
// ColorPicker: one colour being edited, held as red-green-blue-alpha and as hue-saturation-value
// and kept consistent, tied by scene flags to one colour of the current car (paint, rims, glass,
// neon, sound-system LED, headlights) or of the trailer. Every change is applied at once, stored,
// and announced to the picker's controls through its two events.

#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_event.hpp"
#include "game/frontend/color_picker_records.hpp"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace game {

// Raised with the colour after every change.
using ColorChangedEvent = engine::UiEvent<engine::Color>;
// Raised with (hue 0..1, saturation, value) after every change.
using PickerHsvEvent = engine::UiEvent<float, float, float>;

// A group of the panel's elements switched on and off together.
struct UiElements {
  std::vector<engine::Ref<engine::RectTransform>> Elements;
  void Toggle(bool ligado) const;
};

// Which groups of controls the panel shows, and where its presets come from.
struct ColorPickerSetup {
  bool ShowRgb = true;
  bool ShowHsv = false;
  bool ShowAlpha = true;
  bool ShowColorBox = true;
  bool ShowColorSliderToggle = true;
  HeaderMode ShowHeader = HeaderMode::ShowAll;
  UiElements RgbSliders;
  UiElements HsvSliders;
  UiElements ColorToggleElement;
  UiElements AlphaSlidiers;
  UiElements ColorHeader;
  UiElements ColorCode;
  UiElements ColorPreview;
  UiElements ColorBox;
  engine::Ref<engine::Text> SliderToggleButtonText;
  std::string PresetColorsId = "default";  // pickers with one id share their presets
  std::vector<engine::Color> DefaultPresetColors;
};

class ColorPicker final : public engine::Component {
 public:
  // Loads the target's colour each time the picker is shown.
  void OnEnable() override;
  // Shows the control groups, loads the target's colour and applies and stores it again.
  void Start() override;

  float R() const { return redValue; }
  float G() const { return greenValue; }
  float B() const { return blueValue; }
  float H() const { return hueValue; }  // 0..1 for 0..360 degrees
  float S() const { return satValue; }
  float V() const { return valValue; }
  // Each setter does nothing when the channel already holds the value; otherwise it sets it, brings
  // the other form in line and applies.
  void SetR(float value);
  void SetG(float value);
  void SetB(float value);
  void SetH(float value);
  void SetS(float value);
  void SetV(float value);
  engine::Color CurrentColor() const { return {redValue, greenValue, blueValue, alphaValue}; }
  void SetCurrentColor(const engine::Color& color);

  // One channel, as the channel sliders and the saturation-value box set it. Alpha changes neither
  // form's other values. A channel number outside the seven does nothing.
  void AssignColor(ColorChannel channel, float value);
  // The channel's value; 0 (and an error in the log) for a number outside the seven.
  float GetValue(ColorChannel channel) const;
  // Swaps the RGB and HSV slider groups.
  void ToggleColorSliders();

  // Targets, set by the scene.
  bool carro = false;        // a colour of the current car
  bool carretinha = false;   // the trailer's rim colour may be edited
  bool corCarro = false;     // body paint
  bool corRoda = false;      // rim paint
  bool corVidro = false;     // glass, with the tint of IntensidadeCorVidros
  bool corNeon = false;
  bool corLedSom = false;
  bool corFarolCarro = false;  // headlights
  // The trailer's rim paint (with `carretinha`) and sound-box LED (whatever `carretinha` says).
  bool corRodaCarretinha = false;
  bool corLedSomCarretinha = false;
  engine::Ref<engine::Slider> metalico;   // loaded for paint and rims
  engine::Ref<engine::Slider> brilho;     // loaded for paint and rims
  engine::Ref<engine::Slider> alfaVidro;  // loaded for glass

  ColorPickerSetup Setup;
  ColorChangedEvent onValueChanged;
  PickerHsvEvent onHSVChanged;

 private:
  void SyncFromRgb();
  void SyncFromHsv();
  // One channel's setter: nothing when it holds the value, else set, the other form synced, applied.
  void Mudar(float& campo, float value, void (ColorPicker::*sync)());
  void Apply();
  void AplicarNoCarro(const engine::Color& k);
  void AplicarNaCarretinha(const engine::Color& k);
  void CarregarCor();
  void AtualizarLegendaToggle();
  // Shows and hides the control groups by the set-up.
  void MostrarGrupos();

  float hueValue = 0.0f;
  float satValue = 0.0f;
  float valValue = 0.0f;
  float redValue = 1.0f;
  float greenValue = 0.0f;
  float blueValue = 0.0f;
  float alphaValue = 1.0f;
  bool gruposMostrados = false;
};

}  // namespace game
