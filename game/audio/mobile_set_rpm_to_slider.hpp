#pragma once
// MobileSetRPMToSlider: the roar-test feed beside each engine-roar variant's synthesiser. The
// garage enables it, in place of the driving feed, while the roar test is on; it then follows the
// simulated engine on the garage's test button.

#include "game/audio/ponte_teste_ronco.hpp"

namespace game {

class MobileSetRPMToSlider final : public PonteTesteRonco<Motavox_mobile> {
 public:
  ~MobileSetRPMToSlider() override;

  // Bound to a scene control: the synthesiser's engine speed = rpmMax. Nothing without one.
  void SetRPM();
};

}  // namespace game
