#pragma once
// SetRPMToSlider: the roar-test feed for a full synthesiser (Motavox). It follows the garage's
// simulated engine as MobileSetRPMToSlider does, and hands the full synthesiser the test button's
// pedal as well, for its on-load and off-load takes.

#include "game/audio/ponte_teste_ronco.hpp"

namespace game {

class SetRPMToSlider final : public PonteTesteRonco<Motavox> {
 public:
  ~SetRPMToSlider() override;

  // Bound to a scene control: toggles the synthesiser's gasPedalPressing. Nothing without one.
  void GasPedalCheckbox();

 private:
  void AoMudar(Motavox& motor, const CarSimulator& simulador) override;
};

}  // namespace game
