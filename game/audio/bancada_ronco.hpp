#pragma once
// BancadaRonco: the garage's roar-test bench as the roar-test feeds see it, that is the button
// that carries the simulated engine. The garage answers it; the feeds find the one in the loaded
// scenes, so they need nothing of the garage's code.

namespace engine {
class GameObject;
}

namespace game {

class BancadaRonco {
 public:
  virtual ~BancadaRonco() = default;
  // Null when the garage has no test button. Valid for the length of the call.
  virtual engine::GameObject* BotaoTesteRonco() const = 0;

  // The bench of the loaded scenes, or null.
  static BancadaRonco* NaCena();
};

}  // namespace game
