#pragma once
// A Text whose words come from the localization tables: it holds a key and shows that key's text
// in the language in use, again whenever the language changes.

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace engine {
class Text;
}

namespace platform::localization {

class LocalizedText final : public engine::Component {
 public:
  // The key looked up; empty leaves the text as it is.
  std::string key;
  // The text written; empty: the Text on this object.
  engine::Ref<engine::Text> target;

  void SetKey(std::string newKey);
  // Writes the key's text in the language in use.
  void Refresh();

  void Awake() override;
  void OnEnable() override;
};

}  // namespace platform::localization
