#pragma once
// Mobile_RPMFromVexo_V3: the driving feed beside each engine-roar variant's synthesiser. While it
// is enabled the synthesiser follows the car being driven; the garage's roar test switches it off
// in favour of the simulated engine (MobileSetRPMToSlider).

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"

namespace platform {
class CarController;
}  // namespace platform

namespace game {

class Motavox_mobile;

class Mobile_RPMFromVexo_V3 final : public engine::Component {
 public:
  ~Mobile_RPMFromVexo_V3() override;

 private:
  engine::Ref<platform::CarController> vexoV3;  // the controller on the car's root
  engine::Ref<Motavox_mobile> engineSound;      // the synthesiser on this object
  engine::Ref<engine::GameObject> carRoot;
};

}  // namespace game
