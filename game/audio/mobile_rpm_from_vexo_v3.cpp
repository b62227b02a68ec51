/*
 * Feeds the synthesiser on the same object from the vehicle controller on the car's root, once a
 * frame. Start resolves the root, the controller and the synthesiser before it calls
 * SilenciarPacote, which works through those references. Update looks again for a missing
 * controller, but not for a missing synthesiser.
 */
#include "game/audio/mobile_rpm_from_vexo_v3.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/transform.hpp"
#include "game/audio/motavox_mobile.hpp"
#include "platform/vehicle/car_controller.hpp"

namespace game {

// Out of line so that the class's vtable lives in this file.
Mobile_RPMFromVexo_V3::~Mobile_RPMFromVexo_V3() = default;

void Mobile_RPMFromVexo_V3::Start() {
  carRoot = &transform().Root().gameObject();
  vexoV3 = carRoot->GetComponent<platform::CarController>();
  engineSound = gameObject().GetComponent<Motavox_mobile>();
  platform::CarController* controle = vexoV3.Get();
  // Copied once, so that ratio 1 in the synthesiser is the controller's top engine speed: at a
  // maximum of 8000, 4000 rpm reads as 0.5.
  if (Motavox_mobile* motor = engineSound.Get(); motor && controle) motor->maxRPMLimit = controle->maxEngineRPM;
  SilenciarPacote();
}

void Mobile_RPMFromVexo_V3::SilenciarPacote() {
  if (platform::CarController* controle = vexoV3.Get()) {
    controle->audioType = platform::CarController::AudioType::OneSource;
    controle->engineClipHigh = nullptr;
    controle->engineClipIdle = nullptr;
    controle->engineClipHighOff = nullptr;
  }
  const engine::GameObject* raiz = carRoot.Get();
  if (!raiz) return;
  for (std::string_view caminho : kFontesDoPacote) {
    const engine::Transform* alvo = raiz->transform().Find(caminho);
    if (engine::AudioSource* fonte = alvo ? alvo->gameObject().GetComponent<engine::AudioSource>() : nullptr)
      fonte->clip = nullptr;
  }
}

void Mobile_RPMFromVexo_V3::Update() {
  const platform::CarController* controle = vexoV3.Get();
  if (!controle) {
    // The controller may come later (a car put together piece by piece): look again next frame.
    if (const engine::GameObject* raiz = carRoot.Get()) vexoV3 = raiz->GetComponent<platform::CarController>();
    // The frame that finds the controller still ends here; feeding begins with the next one.
    return;
  }
  Motavox_mobile* motor = engineSound.Get();
  if (!motor) return;
  motor->engineCurrentRPM = controle->engineRPM;
  motor->carCurrentSpeed = controle->speed;
  // With the reverse gear off, isReversing keeps its last value.
  if (motor->enableReverseGear) motor->isReversing = controle->direction == -1;
}

}  // namespace game
