#include "game/frontend/fps_counter.hpp"

#include <cmath>
#include <cstdint>
#include <string>

#include "engine/core/time.hpp"

namespace game {

// Out of line so that the class's vtable lives in this file.
FPSCounter::~FPSCounter() = default;

void FPSCounter::Awake() { engine::Time::SetTargetFrameRate(kTaxaAlvo); }

void FPSCounter::Start() { StartRoutine(Medir()); }

engine::Routine FPSCounter::Medir() {
  for (;;) {
    const std::uint64_t ultimoQuadro = engine::Time::FrameCount();
    const double ultimoTempo = engine::Time::RealtimeSinceStartup();
    // A frequency of zero or less still waits a frame: the loop never spins inside one.
    if (frequency > 0)
      co_await engine::WaitForSecondsRealtime(frequency);
    else
      co_await engine::NextFrame();
    const double decorrido = engine::Time::RealtimeSinceStartup() - ultimoTempo;
    // Frames of no length (a paused clock) give no reading; the last one stays.
    if (!(decorrido > 0)) continue;
    const double quadros = static_cast<double>(engine::Time::FrameCount() - ultimoQuadro);
    framesPerSec_ = static_cast<int>(std::lround(quadros / decorrido));
    if (engine::Text* texto = fps.Get()) texto->text = std::to_string(framesPerSec_) + " fps";
  }
}

}  // namespace game
