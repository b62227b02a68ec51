/*
 * Ties a text field to the colour picker in both directions: a finished edit is parsed and set on
 * the picker, and a colour change is written back as text. Conectar runs from Awake and again from
 * Start, and its guards make the second run add only what was still missing.
 */
#include "game/frontend/hex_color_field.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/input_field.hpp"
#include "game/frontend/color_picker.hpp"
#include "game/frontend/hex_color_text.hpp"

namespace game {

void HexColorField::Awake() { Conectar(); }
void HexColorField::Start() { Conectar(); }

void HexColorField::Conectar() {
  if (!inputField) {
    inputField = gameObject().GetComponent<engine::InputField>();
    if (engine::InputField* f = inputField.Get())
      idEdit = f->onEndEdit.AddListener([this](const std::string& t) { EditEnded(t); });
  }
  ColorPicker* p = pelwick.Get();
  if (!p || ouvido == p) return;
  ouvido = p;
  idCor = p->onValueChanged.AddListener([this](engine::Color c) { ColorChanged(c); });
}

void HexColorField::OnDestroy() {
  if (engine::InputField* f = inputField.Get()) f->onEndEdit.RemoveListener(idEdit);
  // Both listeners capture this, so they must not outlive the component. The picker is taken from
  // ouvido because pelwick may have been reassigned.
  if (ColorPicker* p = ouvido.Get()) p->onValueChanged.RemoveListener(idCor);
}

void HexColorField::EditEnded(const std::string& text) {
  if (const auto color = HexFieldEditEnded(text))
    if (ColorPicker* p = pelwick.Get()) p->SetCurrentColor(*color);
}

void HexColorField::ColorChanged(const engine::Color& color) {
  // Without notifying: the text shown is the picker's own colour, not an edit.
  if (engine::InputField* f = inputField.Get()) f->SetTextWithoutNotify(HexColorText(color, displayAlpha));
}

}  // namespace game
