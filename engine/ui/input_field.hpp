#pragma once
// A text box. A click focuses it; typing changes the text (onValueChanged), and leaving it
// ends the edit (onEndEdit with the final text). Headless, a whole text is typed at once.

#include <string>

#include "engine/core/object.hpp"
#include "engine/ui/pointer_events.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_event.hpp"

namespace engine {

class InputField final : public Selectable, public PointerClickHandler {
 public:
  UiEvent<const std::string&> onValueChanged;
  UiEvent<const std::string&> onEndEdit;
  Ref<Text> textComponent;  // shows the text, kept in step with it

  const std::string& GetText() const { return text_; }
  // Notifies only when the text changes.
  void SetText(std::string text) { Set(std::move(text), true); }
  void SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }

  bool IsFocused() const { return focused_; }
  void ActivateInputField();
  // Ends the edit: onEndEdit with the text, when it was focused.
  void DeactivateInputField();

  WidgetKind Kind() const override { return WidgetKind::InputField; }
  std::string ValueText() const override { return text_; }
  std::vector<WidgetEvent> Events() const override {
    return {{"onValueChanged", &onValueChanged}, {"onEndEdit", &onEndEdit}};
  }

  void OnPointerClick(const PointerEventData& data) override;
  // Losing the object drops the focus without an end of edit.
  void OnDisable() override { focused_ = false; }

 private:
  void Set(std::string text, bool notify);

  std::string text_;
  bool focused_ = false;
};

}  // namespace engine
