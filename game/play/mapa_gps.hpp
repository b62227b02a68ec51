#pragma once
// The GPS screen and the map cursor. MapaGPS turns the screen's buttons into the road navigator's
// operations and shows the chosen destination's marker in the world; UpdatePosCursor keeps the
// map's cursor on whatever the player controls: the current car while seated in it, the character
// otherwise.

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/image.hpp"
#include "platform/navigation/road_navigator.hpp"

namespace game {

// One per play scene; every public operation is bound to a button of the GPS screen.
class MapaGPS final : public engine::Component {
 public:
  // The cached screen, or the first active one of the loaded scenes; never made.
  static MapaGPS* Instance();

  engine::Ref<platform::RoadNavigator> navigator;
  engine::Ref<platform::MapView> map;
  // White while a destination is chosen, clear otherwise.
  engine::Ref<engine::Image> targetIcon;
  // The destinations, by the numbers the buttons pass; child 0 of each is its marker in the world.
  std::vector<engine::Ref<engine::GameObject>> targets;

  // A number outside `targets` changes nothing: the destination chosen before stays.
  void SetDestino(int index);
  void LimparGPS();
  void AbrirMapa();
  void FecharMapa();

  int CurrentTargetIndex() const { return currentTargetIndex; }
  // A destination is chosen and the navigator is still on its way to it.
  bool Navegando() const;

  void Start() override;

 private:
  engine::GameObject* Marcador(int index) const;

  int currentTargetIndex = 0;
};

// On any object of the play scene; `cursorTransform` is set by the scene.
class UpdatePosCursor final : public engine::Component {
 public:
  engine::Ref<engine::Transform> cursorTransform;
  engine::Ref<engine::Transform> veiculoTransform;     // filled at start: the current car
  engine::Ref<engine::Transform> personagemTransform;  // filled at start: the character

  void Start() override;
  void Update() override;
};

}  // namespace game
