#pragma once
// Why a control may be hidden or greyed out, in a player's words, kept beside it by the scene
// that knows the rule. The program says it when a press cannot reach the control.

#include <string>

#include "engine/core/component.hpp"

namespace engine {

class WidgetHint final : public Component {
 public:
  std::string shownWhen;         // "the car is at rest with the driver's door shut"
  std::string interactableWhen;  // "a rewarded video has loaded"
};

}  // namespace engine
