/*
 * Mirrors a shared colour list onto a fixed row of buttons. Preparar finds the list by the
 * picker's id, fills it if needed and subscribes; from then on the list's change event repaints
 * the buttons. Pressing a button sends its image's colour to the picker, and the add button sends
 * the picker's colour to the list.
 */
#include "game/frontend/color_presets.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/image.hpp"
#include "game/frontend/color_picker.hpp"
#include "game/frontend/preset_list.hpp"

namespace game {

void ColorPresets::Awake() { Conectar(); }

void ColorPresets::Conectar() {
  ColorPicker* p = picker.Get();
  if (!p || ouvido == p) return;
  ouvido = p;
  idCor = p->onValueChanged.AddListener([this](engine::Color c) {
    if (engine::Image* add = createPresetImage.Get()) add->color = c;
  });
}

PresetList* ColorPresets::Lista() const { return iniciado ? PresetListRegistry::Find(presetListId) : nullptr; }

void ColorPresets::OnEnable() { Preparar(); }
void ColorPresets::Start() { Preparar(); }

// At the first enable with a picker (a panel opened between two frames is pressed before any start),
// or else at the start.
void ColorPresets::Preparar() {
  Conectar();
  ColorPicker* p = picker.Get();
  // Runs at each enable, so the flag keeps the list from being filled and listened to more than
  // once.
  if (!p || iniciado) return;
  presetListId = p->Setup.PresetColorsId;
  PresetList* lista = PresetListRegistry::Get(presetListId);
  if (!lista) return;
  iniciado = true;
  // Only the counts are compared: a list of 3 colours gives way to 5 defaults, while a list of 5
  // or more is kept, whatever its colours.
  if (lista->colors.size() < p->Setup.DefaultPresetColors.size()) lista->SetColors(p->Setup.DefaultPresetColors);
  idLista = lista->onColorsChanged.AddListener([this](const std::vector<engine::Color>& c) { OnColorsChanged(c); });
  // The listener was added after the filling, so the first display is made by hand.
  OnColorsChanged(lista->colors);
}

void ColorPresets::OnDestroy() {
  if (ColorPicker* p = ouvido.Get()) p->onValueChanged.RemoveListener(idCor);
  if (PresetList* lista = Lista()) lista->onColorsChanged.RemoveListener(idLista);
}

void ColorPresets::CreatePresetButton() {
  PresetList* lista = Lista();
  const ColorPicker* p = picker.Get();
  if (lista && p) lista->AddColor(p->CurrentColor());
}

void ColorPresets::PresetSelect(const engine::Image& sender) {
  if (ColorPicker* p = picker.Get()) p->SetCurrentColor(sender.color);
}

void ColorPresets::OnColorsChanged(const std::vector<engine::Color>& colors) {
  for (std::size_t i = 0; i < presets.size(); ++i) {
    engine::GameObject* botao = presets[i].Get();
    if (!botao) continue;
    // Button i shows colour i; colours beyond the last button stay in the list without being
    // shown.
    if (i < colors.size()) {
      botao->SetActive(true);
      if (engine::Image* imagem = botao->GetComponent<engine::Image>()) imagem->color = colors[i];
    } else {
      botao->SetActive(false);
    }
  }
  // With 10 buttons, the add button shows at 9 colours and goes at 10.
  if (engine::Image* add = createPresetImage.Get()) add->gameObject().SetActive(colors.size() < presets.size());
}

}  // namespace game
