#pragma once
// EventosCenaPersonagem: a trigger zone that runs the scene's call lists when the player walks in
// (the trailer's sound-system LEDs, the clothes shop) and when the player walks out.

#include "engine/core/component.hpp"
#include "engine/ui/ui_event.hpp"

namespace game {

// On a trigger collider. Only colliders on objects tagged "Player" count.
class EventosCenaPersonagem final : public engine::Component {
 public:
  // Each flag that holds runs the enter list once, so a zone with both may run it twice. The LED
  // flag needs a trailer with the LED kit installed; in a scene without a trailer it never holds.
  void OnTriggerEnter(engine::Collider& other) override;
  // Runs the exit list whatever the flags.
  void OnTriggerExit(engine::Collider& other) override;

  bool ligarLedCarretinha = false;  // the zone of the trailer's sound-system LEDs
  bool lojaDeRoupa = false;         // the clothes-shop zone
  engine::UiEvent<> PersonagemEnterEvent;
  engine::UiEvent<> PersonagemExitEvent;

  // Whether the scene's trailer has its LED kit installed; the trailer sets it while it lives.
  static bool (*ledCarretinhaInstalado)();
};

}  // namespace game
