/*
 * Holds one colour in two forms and carries each change outward: a setter stores its channel, the
 * other form is recomputed, then Apply tells the listeners and writes the colour to the flagged
 * parts of the car or trailer and to the save. Loading runs the other way, from the vehicle into
 * the picker, but through the same SetCurrentColor, so a loaded colour that differs is applied
 * too. Setters that ignore an unchanged value keep controls and picker from answering each other
 * without end.
 */
#include "game/frontend/color_picker.hpp"

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/log/log.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/car/carro.hpp"
#include "game/car/vexo_carrocinha.hpp"
#include "game/car/intensidade_cor_vidros.hpp"
#include "game/frontend/color_space_convert.hpp"
#include "game/save/save_controller.hpp"
#include "platform/vehicle/customization.hpp"
#include "platform/vehicle/vehicle_scene_manager.hpp"

namespace game {

void UiElements::Toggle(bool ligado) const {
  // References that no longer lead to an element are skipped, so a group may have gaps.
  for (const auto& e : Elements)
    if (engine::RectTransform* rt = e.Get()) rt->gameObject().SetActive(ligado);
}

// ---- the two forms ---------------------------------------------------------------------------

void ColorPicker::SyncFromRgb() {
  // Hue is kept as 0..1 like the other channels, so that one slider range fits all of them. Alpha
  // is not part of this form.
  const HsvValue hsv = ColorSpaceConvert::RgbToHsv(CurrentColor());
  hueValue = hsv.NormalizedH();
  satValue = hsv.NormalizedS();
  valValue = hsv.NormalizedV();
}

void ColorPicker::SyncFromHsv() {
  // The conversion takes degrees: a stored hue of 0.5 goes in as 180. The alpha of the result is
  // not read back, as it has not changed.
  const engine::Color c = ColorSpaceConvert::HsvToRgb(hueValue * 360.0, satValue, valValue, alphaValue);
  redValue = c.r;
  greenValue = c.g;
  blueValue = c.b;
}

void ColorPicker::Mudar(float& campo, float value, void (ColorPicker::*sync)()) {
  // The comparison is exact, and it is what stops a control that sends back the value it was just
  // given.
  if (campo == value) return;
  // The field must be written before the sync, which reads the fields and not the argument.
  campo = value;
  (this->*sync)();
  Apply();
}

void ColorPicker::SetR(float value) { Mudar(redValue, value, &ColorPicker::SyncFromRgb); }
void ColorPicker::SetG(float value) { Mudar(greenValue, value, &ColorPicker::SyncFromRgb); }
void ColorPicker::SetB(float value) { Mudar(blueValue, value, &ColorPicker::SyncFromRgb); }
void ColorPicker::SetH(float value) { Mudar(hueValue, value, &ColorPicker::SyncFromHsv); }
void ColorPicker::SetS(float value) { Mudar(satValue, value, &ColorPicker::SyncFromHsv); }
void ColorPicker::SetV(float value) { Mudar(valValue, value, &ColorPicker::SyncFromHsv); }

void ColorPicker::SetCurrentColor(const engine::Color& color) {
  // An equal colour leaves early, so the hue, saturation and value are not recomputed and nothing
  // is applied; Start relies on its own sync for that case.
  if (CurrentColor() == color) return;
  redValue = color.r;
  greenValue = color.g;
  blueValue = color.b;
  alphaValue = color.a;
  SyncFromRgb();
  Apply();
}

void ColorPicker::AssignColor(ColorChannel channel, float value) {
  switch (channel) {
    case ColorChannel::R: SetR(value); return;
    case ColorChannel::G: SetG(value); return;
    case ColorChannel::B: SetB(value); return;
    case ColorChannel::A:
      // Alpha has its own branch because there is no other form to bring in line, only the colour
      // to apply.
      if (alphaValue == value) return;
      alphaValue = value;
      Apply();
      return;
    case ColorChannel::Hue: SetH(value); return;
    case ColorChannel::Saturation: SetS(value); return;
    case ColorChannel::Value: SetV(value); return;
  }
}

float ColorPicker::GetValue(ColorChannel channel) const {
  switch (channel) {
    case ColorChannel::R: return redValue;
    case ColorChannel::G: return greenValue;
    case ColorChannel::B: return blueValue;
    case ColorChannel::A: return alphaValue;
    case ColorChannel::Hue: return hueValue;
    case ColorChannel::Saturation: return satValue;
    case ColorChannel::Value: return valValue;
  }
  // A scene holding a channel number past the seven is a broken scene; the frame goes on.
  engine::Log::Error("ColorPicker \"" + gameObject().name + "\": no channel " +
                     std::to_string(static_cast<int>(channel)));
  return 0.0f;
}

// ---- applying and storing ----------------------------------------------------------------------

void ColorPicker::Apply() {
  const engine::Color k = CurrentColor();
  // The listeners hear of the change before the car, the trailer and the save receive it.
  onValueChanged.Invoke(k);
  onHSVChanged.Invoke(hueValue, satValue, valValue);
  if (carro) AplicarNoCarro(k);
  AplicarNaCarretinha(k);
}

// The rim needs `carretinha`; the LED goes on whatever it says.
void ColorPicker::AplicarNaCarretinha(const engine::Color& k) {
  if (!(carretinha && corRodaCarretinha) && !corLedSomCarretinha) return;
  Vexo_Carrocinha* trailer = Vexo_Carrocinha::Instance();
  SaveController* save = SaveController::Instance();
  // Both are needed: without either one, neither the live trailer nor the stored colour changes,
  // so the two stay in step.
  if (!trailer || !save) return;
  const int id = trailer->idCarretinha;
  // Tested again because the LED flag alone is enough to get this far.
  if (carretinha && corRodaCarretinha) {
    trailer->corRoda = k;
    trailer->MudarCorRoda();
    save->SetCorCarretinha(id, save->coresPecaCarretinha.roda, k);
  }
  if (corLedSomCarretinha) {
    trailer->ChangerColorLedsSom(k);
    save->SetCorCarretinha(id, save->coresPecaCarretinha.ledSom, k);
    trailer->LedSomCarretinha(true);
  }
}

void ColorPicker::AplicarNoCarro(const engine::Color& k) {
  Carro* car = Carro::Instance();
  SaveController* save = SaveController::Instance();
  if (!car || !save) return;
  const int id = car->carro.idCarro;
  const SaveController::CoresPeca& cores = save->coresPeca;
  // The flags are tested one by one, not as alternatives, so a picker with several set gives the
  // same colour to each of those parts.
  if (corCarro) {
    car->carro.corCarro = k;
    car->MudarCorCarro();
    save->SetCor(id, cores.carro, k);
  }
  if (corRoda) {
    car->rodas.corRoda = k;
    car->MudarCorRoda();
    save->SetCor(id, cores.roda, k);
  }
  if (corVidro) {
    // The glass keeps the tint of the tint slider, not the picker's alpha.
    const IntensidadeCorVidros* tint = IntensidadeCorVidros::Instance();
    car->carro.corVidro = k;
    // While no tint control exists, the alpha stored for this car is used instead.
    car->carro.corVidro.a = tint ? tint->valor : save->GetAlfaVidro(id);
    car->MudarCorVidro();
    // Saves the colour with the tint in it, not k: with a picker alpha of 1 and a tint of 0.4, the
    // stored alpha is 0.4.
    save->SetCor(id, cores.vidro, car->carro.corVidro);
  }
  if (corNeon) {
    car->ChangerColorNeonCarro(k);
    save->SetCor(id, cores.neon, k);
    car->NeonCarro(true);  // picking a neon colour lights it
  }
  if (corLedSom) {
    car->ChangerColorLedsSom(k);
    save->SetCor(id, cores.ledSom, k);
    car->LedSomCarro(true);
  }
  if (corFarolCarro) {
    platform::Customization::SetHeadlightsColor(platform::VehicleSceneManager::ActivePlayerVehicle(), k);
    car->sinalizadores.corFarolCarro = k;
    save->SetCor(id, cores.farol, k);
    // Derived from the field set above, so it has to follow that assignment.
    car->sinalizadores.vectorCorFarol = Carro::ConvertColorToVector3(car->sinalizadores.corFarolCarro);
  }
}

// ---- showing -------------------------------------------------------------------------------

void ColorPicker::CarregarCor() {
  // Setting a slider notifies its handlers (the garage's metal and gloss operations), which store
  // the same value again.
  const auto mostrar = [](const engine::Ref<engine::Slider>& slider, float valor) {
    if (engine::Slider* s = slider.Get()) s->SetValue(valor);
  };
  // The car is looked up only when the flag asks for it; without the flag or without a car the
  // whole block is skipped.
  if (Carro* car = carro ? Carro::Instance() : nullptr) {
    if (corCarro) {
      SetCurrentColor(car->carro.corCarro);
      mostrar(metalico, car->carro.corCarro_Metallic);
      mostrar(brilho, car->carro.corCarro_Glossiness);
    }
    if (corRoda) {
      SetCurrentColor(car->rodas.corRoda);
      mostrar(metalico, car->rodas.corRoda_Metallic);
      mostrar(brilho, car->rodas.corRoda_Glossiness);
    }
    if (corVidro) {
      // The tint is taken up first: a loaded colour that differs is applied with it.
      if (IntensidadeCorVidros* tint = IntensidadeCorVidros::Instance()) tint->CarregarValorGravado();
      SetCurrentColor(car->carro.corVidro);
      if (SaveController* save = SaveController::Instance()) mostrar(alfaVidro, save->GetAlfaVidro(car->carro.idCarro));
    }
    if (corLedSom) SetCurrentColor(car->sonsCarro.corLedSom);
    if (corNeon) SetCurrentColor(car->neonCarro.corNeon);
    if (corFarolCarro) SetCurrentColor(car->sinalizadores.corFarolCarro);
  }
  if (const Vexo_Carrocinha* trailer = carretinha ? Vexo_Carrocinha::Instance() : nullptr) {
    if (corRodaCarretinha) {
      SetCurrentColor(trailer->corRoda);
      mostrar(metalico, trailer->corRoda_Metallic);
      mostrar(brilho, trailer->corRoda_Glossiness);
    }
    if (corLedSomCarretinha) SetCurrentColor(trailer->corLedSom);
  }
}

// A panel opened between two frames is used before its start: it shows the right groups at once.
void ColorPicker::OnEnable() {
  // Only the first enable sets up the groups; later ones just reload the colour, which may have
  // changed while the panel was closed.
  if (!gruposMostrados) {
    gruposMostrados = true;
    MostrarGrupos();
  }
  CarregarCor();
}

void ColorPicker::AtualizarLegendaToggle() {
  engine::Text* legenda = Setup.SliderToggleButtonText.Get();
  if (!legenda) return;
  // With both flags on, the second test wins and the caption reads "HSV"; with both off, the old
  // caption stays.
  if (Setup.ShowRgb) legenda->text = "RGB";
  if (Setup.ShowHsv) legenda->text = "HSV";
}

void ColorPicker::MostrarGrupos() {
  Setup.AlphaSlidiers.Toggle(Setup.ShowAlpha);
  Setup.ColorToggleElement.Toggle(Setup.ShowColorSliderToggle);
  Setup.RgbSliders.Toggle(Setup.ShowRgb);
  Setup.HsvSliders.Toggle(Setup.ShowHsv);
  Setup.ColorBox.Toggle(Setup.ShowColorBox);
  if (Setup.ShowHeader == HeaderMode::Hide) {
    Setup.ColorHeader.Toggle(false);
  } else {
    Setup.ColorHeader.Toggle(true);
    // The two tests each exclude the other's mode: ShowColor gives preview without code,
    // ShowColorCode gives code without preview, and ShowAll gives both.
    Setup.ColorPreview.Toggle(Setup.ShowHeader != HeaderMode::ShowColorCode);
    Setup.ColorCode.Toggle(Setup.ShowHeader != HeaderMode::ShowColor);
  }
  AtualizarLegendaToggle();
}

void ColorPicker::Start() {
  MostrarGrupos();
  CarregarCor();
  // The start applies and stores the loaded colour again, changed or not.
  SyncFromRgb();
  Apply();
}

void ColorPicker::ToggleColorSliders() {
  // Each flag is flipped on its own, so the groups trade places when exactly one of them was on,
  // as in the default set-up.
  Setup.ShowHsv = !Setup.ShowHsv;
  Setup.ShowRgb = !Setup.ShowRgb;
  Setup.HsvSliders.Toggle(Setup.ShowHsv);
  Setup.RgbSliders.Toggle(Setup.ShowRgb);
  AtualizarLegendaToggle();
}

}  // namespace game
