#pragma once
// Mobile_RPMFromVexo_V3: the driving feed beside each engine-roar variant's synthesiser. While it
// is enabled the synthesiser follows the car being driven (engine speed, road speed, reverse);
// the garage's roar test switches it off in favour of the simulated engine (MobileSetRPMToSlider).
// When it starts it silences the vehicle package's own engine sound, so only the synthesiser is
// heard.

#include <array>
#include <string_view>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"

namespace platform {
class CarController;
}  // namespace platform

namespace game {

class Motavox_mobile;

class Mobile_RPMFromVexo_V3 final : public engine::Component {
 public:
  // The package's own engine sources under the car's root, cleared at start in this order. A
  // car without one of them simply has nothing there to silence.
  static constexpr std::array<std::string_view, 4> kFontesDoPacote = {
      "All Audio Sources/Engine Sound High AudioSource",
      "All Audio Sources/Engine Sound High Off AudioSource",
      "All Audio Sources/Engine Sound Idle AudioSource",
      "All Audio Sources/Reverse Sound AudioSource",
  };

  ~Mobile_RPMFromVexo_V3() override;

  void Start() override;
  void Update() override;

 private:
  engine::Ref<platform::CarController> vexoV3;  // the controller on the car's root
  engine::Ref<Motavox_mobile> engineSound;      // the synthesiser on this object
  engine::Ref<engine::GameObject> carRoot;

  void SilenciarPacote();
};

}  // namespace game
