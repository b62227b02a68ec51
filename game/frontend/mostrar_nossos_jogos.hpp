#pragma once
// The cross-promotion panels: MostrarBannersNosso (the banner strip) and MostrarNossosJogos (the
// games panel) each show the panel of the build the game runs as, the Android one, and hide the
// iOS one when they start, whatever the scene left shown.

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

// Shows `android` and hides `ios`; a panel that is gone is skipped.
void MostrarPainelAndroid(const engine::Ref<engine::GameObject>& android, const engine::Ref<engine::GameObject>& ios);

class MostrarBannersNosso final : public engine::Component {
 public:
  engine::Ref<engine::GameObject> jogosAndroid;
  engine::Ref<engine::GameObject> jogosIOS;

  void Start() override { MostrarPainelAndroid(jogosAndroid, jogosIOS); }
};

class MostrarNossosJogos final : public engine::Component {
 public:
  engine::Ref<engine::GameObject> jogosAndroid;
  engine::Ref<engine::GameObject> jogosIOS;

  void Start() override { MostrarPainelAndroid(jogosAndroid, jogosIOS); }
};

}  // namespace game
