/*
 * Forwards a pointer click to the button's listeners when MayAct allows.
 */
#include "engine/ui/button.hpp"

namespace engine {

void Button::OnPointerClick(const PointerEventData& data) {
  if (!MayAct(data)) return;
  onClick.Invoke();
}

}  // namespace engine
