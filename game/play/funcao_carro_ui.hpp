#pragma once
// FuncaoCarroUI: shows on the in-car HUD only what the current car has (its roof parts, rear doors
// and rear windows) and greys out the light switches of lights it has not installed.
// FuncaoCarroUIHelper: the music button of the platform the game runs on, Android's.

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"

namespace game {

class FuncaoCarroUI final : public engine::Component {
 public:
  ~FuncaoCarroUI() override;

  // The cached one while it lives; else the first one in the loaded scenes, cached. Never creates
  // one; null when there is none. Valid for the length of the call.
  static FuncaoCarroUI* Instance();

  // Fields in declaration order, all set by the scene.
  engine::Ref<engine::GameObject> bntTetoSolar;
  engine::Ref<engine::GameObject> bntLona;
  engine::Ref<engine::GameObject> bntCapota;
  engine::Ref<engine::Button> bntLigarLed;
  engine::Ref<engine::Button> bntLigarRGB;
  engine::Ref<engine::Button> bntLigarNeon;
  engine::Ref<engine::GameObject> porta3;
  engine::Ref<engine::GameObject> porta4;
  engine::Ref<engine::GameObject> vidro3;
  engine::Ref<engine::GameObject> vidro4;

  // From the current car; without one nothing changes.
  void AtivarOpDisponiveis();
};

class FuncaoCarroUIHelper final : public engine::Component {
 public:
  ~FuncaoCarroUIHelper() override;

  engine::Ref<engine::GameObject> musicAndroid;
  engine::Ref<engine::GameObject> musicIOS;

  void Start() override;
};

}  // namespace game
