#include "engine/ui/input_field.hpp"

namespace engine {

void InputField::Set(std::string text, bool notify) {
  if (text == text_) return;
  text_ = std::move(text);
  if (textComponent) textComponent->text = text_;
  if (!notify) return;
  const std::string sent = text_;  // a listener may change the text while others still read it
  onValueChanged.Invoke(sent);
}

void InputField::ActivateInputField() {
  if (MayAct()) focused_ = true;
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  focused_ = false;
  const std::string sent = text_;
  onEndEdit.Invoke(sent);
}

void InputField::OnPointerClick(const PointerEventData& data) {
  if (MayAct(data)) ActivateInputField();
}

}  // namespace engine
