#pragma once
// FPSCounter: measures the frame rate over every `frequency` seconds of real time and prints it as
// "N fps". It asks the application for 60 frames per second when it wakes.

#include "engine/core/component.hpp"
#include "engine/core/routine.hpp"
#include "engine/ui/text.hpp"

namespace game {

class FPSCounter final : public engine::Component {
 public:
  ~FPSCounter() override;

  static constexpr int kTaxaAlvo = 60;

  float frequency = 0.5f;  // s of real time between two readings
  engine::Ref<engine::Text> fps;

  void Awake() override;
  void Start() override;
  // The last reading; 0 before the first.
  int FramesPerSec() const { return framesPerSec_; }

 private:
  engine::Routine Medir();
  int framesPerSec_ = 0;
};

}  // namespace game
