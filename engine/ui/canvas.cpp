/*
 * Computes the pixels-per-unit scale of a canvas, and walks up the parents to find an object's
 * outermost canvas or a disabled one that hides it.
 */
#include "engine/ui/canvas.hpp"

#include "engine/core/game_object.hpp"

namespace engine {

float Canvas::ScaleFactor() const {
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screenSize.x <= 0 || screenSize.y <= 0)
    return 1.0f;
  const float m = Mathf::Clamp01(matchWidthOrHeight);
  // For a 1600x600 screen, an 800x600 reference and m = 0.5, this is 2^0.5 * 1^0.5, about 1.41.
  return Mathf::Pow(screenSize.x / referenceResolution.x, 1.0f - m) * Mathf::Pow(screenSize.y / referenceResolution.y, m);
}

Vector2 Canvas::CanvasSize() const { return screenSize / ScaleFactor(); }

Canvas* Canvas::RootCanvasOf(const GameObject& go) {
  Canvas* root = nullptr;
  // The walk goes on to the top, so a later, outer canvas replaces an inner one.
  for (const Transform* t = &go.transform(); t; t = t->Parent())
    if (Canvas* c = t->gameObject().GetComponent<Canvas>()) root = c;
  return root;
}

bool Canvas::IsShown(const GameObject& go) {
  for (const Transform* t = &go.transform(); t; t = t->Parent())
    for (Canvas* c : t->gameObject().GetComponents<Canvas>())
      if (!c->Enabled()) return false;
  return true;
}

}  // namespace engine
