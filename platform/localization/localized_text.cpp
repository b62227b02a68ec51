#include "platform/localization/localized_text.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/text.hpp"
#include "platform/localization/localization.hpp"

namespace platform::localization {

void LocalizedText::SetKey(std::string newKey) {
  key = std::move(newKey);
  Refresh();
}

void LocalizedText::Refresh() {
  if (key.empty()) return;
  engine::Text* text = target.Get();
  if (!text) text = gameObject().GetComponent<engine::Text>();
  if (text) text->text = Localization::Current().Get(key);
}

void LocalizedText::Awake() { Localization::Current().Join(*this); }

// A text shown again may have missed nothing, but one woken late (its object was hidden when the
// language was chosen) must show the language of now.
void LocalizedText::OnEnable() { Refresh(); }

}  // namespace platform::localization
