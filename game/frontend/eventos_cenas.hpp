#pragma once
// EventosCenas: a trigger zone of the map that runs the scene's call lists when the car or the
// trailer comes in or goes out: the car garage and fuel station, the trailer garage, a building
// site's gate, a GPS destination. The two garage zones also hide the banner while the vehicle is
// inside.

#include "engine/core/component.hpp"
#include "engine/ui/ui_event.hpp"

namespace game {

// On a trigger collider. The tag is that of the other collider's object: "ColisorCarro" (the car's
// body), "CarroInteragir" (the car's interaction collider), "Carretinha" (the trailer).
class EventosCenas final : public engine::Component {
 public:
  // Each flag is tested on its own, so a zone with two flags that match may run a list twice.
  void OnTriggerEnter(engine::Collider& other) override;
  // A GPS destination runs nothing on leaving.
  void OnTriggerExit(engine::Collider& other) override;

  bool oficinaCarroEposto = false;  // the car garage and fuel station
  bool oficinaCarretinha = false;   // the trailer garage
  bool portaoConstrucao = false;    // a building site's gate
  bool destinoGPS = false;          // a GPS destination
  engine::UiEvent<> EnterEvent;
  engine::UiEvent<> ExitEvent;
};

}  // namespace game
