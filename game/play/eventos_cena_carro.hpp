#pragma once
// EventosCenaCarro: a trigger zone of the map for the car garage or the fuel station, the trailer
// garage, or a gate. Entering or leaving runs the scene's call lists and hides or shows the banner;
// a gate zone also hands the gate's animator (on the zone's parent) to the hub, so that the gate
// button opens and closes it, and runs that animator only while someone is inside.

#include "engine/core/component.hpp"
#include "engine/ui/ui_event.hpp"

namespace game {

class EventosCenaCarro final : public engine::Component {
 public:
  // The tag is that of the other collider's object: "ColisorCarro" (the car's body), "Player" (the
  // walking character), "Carretinha" (the trailer). Each flag is tested on its own, so a zone with
  // two flags that match runs its list twice.
  // The car garage and fuel station fire on entry only with the player seated in the current car:
  // a car that rolls in empty fires nothing.
  void OnTriggerEnter(engine::Collider& other) override;
  // Leaving fires whether anybody sits in the car or not.
  void OnTriggerExit(engine::Collider& other) override;

  // The tank of the car the vehicle camera follows to 62 litres, as the pump's own fill-up key.
  void Abastecer();

  // Fields in declaration order.
  bool oficinaCarroEposto = false;
  bool oficinaCarretinha = false;
  bool portaoConstrucao = false;
  engine::UiEvent<> CarEnterEvent;
  engine::UiEvent<> CarExitEvent;
};

}  // namespace game
