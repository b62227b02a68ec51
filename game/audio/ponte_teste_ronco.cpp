/*
 * Feeds a simulated engine speed to the synthesiser on the same object, one template serving both
 * synthesiser types. Start resolves the references and seeds the last seen speed; Update compares
 * against it each frame and pushes changes through, with AoMudar as the hook for a derived feed's
 * extras.
 */
#include "game/audio/ponte_teste_ronco.hpp"

#include <cmath>
#include <limits>

#include "game/audio/bancada_ronco.hpp"
#include "game/audio/camadas_motor.hpp"
#include "game/audio/motavox.hpp"
#include "game/audio/motavox_mobile.hpp"

namespace game {

int RpmInteiro(float rpm) {
  if (std::isnan(rpm)) return 0;
  constexpr float kMaior = 2147483520.0f;  // the largest float below INT_MAX
  // Converting an out-of-range float to int is undefined behaviour, so both ends are caught before
  // the cast.
  if (rpm >= kMaior) return std::numeric_limits<int>::max();
  if (rpm <= -kMaior) return std::numeric_limits<int>::min();
  return static_cast<int>(rpm);
}

template <class Motor>
PonteTesteRonco<Motor>::~PonteTesteRonco() = default;

template <class Motor>
void PonteTesteRonco<Motor>::Start() {
  if (const BancadaRonco* bancada = BancadaRonco::NaCena()) gasPedalButton = bancada->BotaoTesteRonco();
  engineSound = this->gameObject().template GetComponent<Motor>();
  Motor* motor = engineSound.Get();
  if (motor) motor->objAudioListner = camadas::OuvinteDoJogo();
  if (const engine::GameObject* botao = gasPedalButton.Get()) carSimulator = botao->GetComponent<CarSimulator>();
  if (!motor) return;
  rpmMax = motor->maxRPMLimit;
  if (const CarSimulator* simulador = carSimulator.Get()) lastSimulatedRpm = RpmInteiro(simulador->rpm);
  // Until the first speed change this carries the rpm limit, 7000 by default.
  motor->carCurrentSpeed = static_cast<float>(RpmInteiro(rpmMax));
}

template <class Motor>
void PonteTesteRonco<Motor>::Update() {
  Motor* motor = engineSound.Get();
  const CarSimulator* simulador = carSimulator.Get();
  if (!motor || !simulador) return;
  const int s = RpmInteiro(simulador->rpm);
  // Start already stored its reading as seen, so the synthesiser's rpm stays untouched until the
  // simulator moves; 900.2 to 900.9 stays 900 and passes nothing on.
  if (s != lastSimulatedRpm) {
    motor->engineCurrentRPM = static_cast<float>(s);
    rpmMax = static_cast<float>(s);
    AoMudar(*motor, *simulador);
    lastSimulatedRpm = s;
  }
  motor->carCurrentSpeed = static_cast<float>(RpmInteiro(rpmMax));
}

template <class Motor>
void PonteTesteRonco<Motor>::RPMLimit() {
  if (Motor* motor = engineSound.Get()) motor->useRPMLimit = !motor->useRPMLimit;
}

template <class Motor>
void PonteTesteRonco<Motor>::Reversing() {
  if (Motor* motor = engineSound.Get()) motor->isReversing = !motor->isReversing;
}

template <class Motor>
void PonteTesteRonco<Motor>::ReverseGearCheckbox() {
  if (Motor* motor = engineSound.Get()) motor->enableReverseGear = !motor->enableReverseGear;
}

// The template bodies exist only here, so a further synthesiser type needs its own instantiation
// to link.
template class PonteTesteRonco<Motavox>;
template class PonteTesteRonco<Motavox_mobile>;

}  // namespace game
