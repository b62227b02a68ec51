#pragma once
// What both roar-test feeds do alike: at their first start they take the garage's test button
// and its simulated engine, and from then on hand the simulated speed to their synthesiser, only
// when its whole-number part changes. The speed input carries the same figure, so the reversing
// layer follows the simulated engine through the test.

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "game/audio/car_simulator.hpp"

namespace game {

class Motavox;
class Motavox_mobile;

template <class Motor>
class PonteTesteRonco : public engine::Component {
 public:
  ~PonteTesteRonco() override;

  void Start() override;
  void Update() override;

  // Bound to the scene's controls; each toggles one switch of the synthesiser. Nothing without one.
  void RPMLimit();
  void Reversing();
  void ReverseGearCheckbox();

  engine::Ref<engine::GameObject> gasPedalButton;  // the garage's test button, taken at start
  // The synthesiser's maxRPMLimit at start, afterwards the last simulated speed passed on.
  float rpmMax = 0.0f;

 protected:
  engine::Ref<Motor> engineSound;  // the synthesiser on this object
  engine::Ref<CarSimulator> carSimulator;
  int lastSimulatedRpm = 0;

  // What a feed passes on beside the speed when it changes; nothing for the light synthesiser.
  virtual void AoMudar(Motor&, const CarSimulator&) {}
};

extern template class PonteTesteRonco<Motavox>;
extern template class PonteTesteRonco<Motavox_mobile>;

// The simulated speed as a whole number, truncated toward zero; a speed that is no number reads 0
// and one beyond the range of int is held to it.
int RpmInteiro(float rpm);

}  // namespace game
