#pragma once
// CameraPrint: the photo mode. One button hides the whole HUD, in the car or on foot, shows the
// game's logo in its place and hides the banner, so the player can take a clean screenshot with
// the device; a second press brings everything back. It also keeps the in-car HUD out of the way
// while the character gets into the car.

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"

namespace game {

class CameraPrint final : public engine::Component {
 public:
  // The cached one, or the first of the loaded scenes; never made.
  static CameraPrint* Instance();

  // The in-car HUD groups.
  struct Carro {
    engine::Ref<engine::GameObject> dashboard;
    engine::Ref<engine::GameObject> controllerButtons;
    engine::Ref<engine::GameObject> bntPrint;
    engine::Ref<engine::GameObject> bntLogo;
    engine::Ref<engine::GameObject> canvasGeral;
    engine::Ref<engine::GameObject> canvasLocaisMapa;
  };
  // The on-foot HUD groups.
  struct Player {
    engine::Ref<engine::GameObject> canvasGeral;
    engine::Ref<engine::GameObject> canvasLocaisMapa;
    engine::Ref<engine::GameObject> bntPrint;
    engine::Ref<engine::GameObject> bntLogo;
    engine::Ref<engine::GameObject> cams;
    engine::Ref<engine::GameObject> jumpButtom;
    engine::Ref<engine::GameObject> joystickRegion;
  };
  Carro carro;
  Player player;

  // The photo buttons. Both toggles share one flag: a press on foot after one in the car goes on
  // from the state the car's left.
  void EsconderMostrarUI();
  void EsconderMostrarUIPlayer();
  // The hub's enter sequence: the in-car HUD off while getting in, on once seated. Neither touches
  // the logo, the flag or the banner.
  void DesativarBotoesAoEntrarNoCarro();
  void AtivarBotoesAoEntrar();

  bool UiEscondida() const { return uiEscondida; }

 private:
  void BotoesCarro(bool mostrar);
  static void Banner(bool mostrar);

  bool uiEscondida = false;
};

}  // namespace game
