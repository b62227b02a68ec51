#pragma once
// MobileSetRPMToSlider: the roar-test feed beside each engine-roar variant's synthesiser. The
// garage enables it, in place of the driving feed, while the roar test is on; it then follows the
// simulated engine on the garage's test button.

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"

namespace game {

class CarSimulator;
class Motavox_mobile;

class MobileSetRPMToSlider final : public engine::Component {
 public:
  ~MobileSetRPMToSlider() override;

  engine::Ref<engine::GameObject> gasPedalButton;  // the garage's test button, taken at start
  float rpmMax = 0.0f;                             // the last simulated speed passed on

 private:
  engine::Ref<Motavox_mobile> engineSound;
  engine::Ref<CarSimulator> carSimulator;
  int lastSimulatedRpm = 0;
};

}  // namespace game
