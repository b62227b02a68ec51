#pragma once
// EventoTurboTemporario: an easter-egg zone of the map. Each fires for one car (by its id), most
// for the car driving in, one for the walking player beside car 2, and one for any car; most leave
// a mark on the car until it is applied again: a sticker, the roar variant's extra part with
// all-wheel drive, a second car spawned, skin 2 without the sound system. Nothing is stored.

#include "engine/core/component.hpp"
#include "engine/ui/ui_event.hpp"
#include "game/play/spawn_controller.hpp"

namespace game {

class EventoTurboTemporario final : public engine::Component {
 public:
  // The car ids of the eggs.
  static constexpr int kIdSaveiroCros = 0;
  static constexpr int kIdGolQuadrado = 19;
  static constexpr int kIdSaveiroG4 = 21;
  static constexpr int kIdAmarok = 23;
  static constexpr int kIdGolf = 13;
  static constexpr int kIdL200 = 25;
  static constexpr int kIdSaveiroQuadrada = 2;
  static constexpr int kSkinEasterEgg = 2;

  // The nine tests in order, each on its own. "ColisorCarro" is the car's body, "Player" the
  // walking character; the id is the current car's.
  void OnTriggerEnter(engine::Collider& other) override;

  // Fields in declaration order.
  engine::Ref<SpawnController> spawnController;
  bool eggDoisCarros = false;  // any car: a second car, once
  bool SaveiroCros = false;
  bool GolQuadrado = false;
  bool SaveiroG4 = false;
  bool Amarok = false;
  bool Golf = false;
  bool L200 = false;
  bool SaveiroQuadrada = false;  // the walking player, while car 2 is the current car
  int numEasterEgg = 0;          // car 0's egg: 1 the sticker, 2 the call list alone
  engine::UiEvent<> CarEnterEvent;
};

}  // namespace game
