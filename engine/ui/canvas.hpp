#pragma once
// The root of a user interface. Its layout is done at a reference resolution in canvas units;
// on a screen of another size every unit is ScaleFactor() pixels.

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace engine {

class GameObject;

class Canvas final : public Component {
 public:
  Vector2 referenceResolution{800, 600};  // canvas units
  Vector2 screenSize{800, 600};           // pixels
  // 0 scales with the screen's width, 1 with its height; in between, a geometric blend.
  float matchWidthOrHeight = 0.0f;
  int sortingOrder = 0;

  // Pixels per canvas unit: (w / refW)^(1 - m) * (h / refH)^m. 1 for a zero reference size.
  float ScaleFactor() const;
  // The canvas's own rect in canvas units, from (0, 0): the screen divided by the scale factor.
  Vector2 CanvasSize() const;

  // The outermost canvas above (or on) the object; null when there is none.
  static Canvas* RootCanvasOf(const GameObject& go);
  // False when any canvas above (or on) the object is disabled: a disabled canvas hides its
  // whole subtree, so nothing in it can be touched.
  static bool IsShown(const GameObject& go);
};

}  // namespace engine
