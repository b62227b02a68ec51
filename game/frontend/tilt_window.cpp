/*
 * Keeps a smoothed pointer offset from frame to frame and lays it, as a rotation, over the pose
 * the panel had at start.
 */
#include "game/frontend/tilt_window.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/canvas.hpp"

namespace game {

void TiltWindow::Start() {
  trans = &transform();
  startRotation = transform().localRotation;
}

void TiltWindow::Update() {
  engine::Transform* t = trans.Get();
  if (!t) return;
  engine::Vector2 p;
  if (const engine::Canvas* canvas = engine::Canvas::RootCanvasOf(gameObject())) {
    const engine::Vector2 half = canvas->screenSize * 0.5f;
    // A canvas with no size would make the divisions below divide by zero.
    if (half.x > 0 && half.y > 0) {
      const engine::Vector3 mouse = engine::Input::MousePosition();
      // On a screen 1920 wide, a pointer at 1440 gives (1440 - 960) / 960 = 0.5.
      p.x = engine::Mathf::Clamp((mouse.x - half.x) / half.x, -1.0f, 1.0f);
      p.y = engine::Mathf::Clamp((mouse.y - half.y) / half.y, -1.0f, 1.0f);
    }
  }
  tilt = engine::Vector2::Lerp(tilt, p, engine::Time::DeltaTime() * 5.0f);
  // Built from the start pose, not the current one, so the lean does not add up over frames.
  t->localRotation = startRotation * engine::Quaternion::Euler(-tilt.y * range.y, tilt.x * range.x, 0);
}

}  // namespace game
