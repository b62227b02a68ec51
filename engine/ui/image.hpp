#pragma once
// A sprite drawn on a canvas; a filled image shows a fraction of it (a bar, a dial).

#include "engine/core/object.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/sprite.hpp"

namespace engine {

class Image final : public Graphic {
 public:
  enum class Type { Simple, Sliced, Tiled, Filled };

  Ref<Sprite> sprite;
  Type type = Type::Simple;
  bool preserveAspect = false;

  float FillAmount() const { return fillAmount_; }
  // Clamped to 0..1; NaN is refused (the amount stays).
  void SetFillAmount(float amount);

 private:
  float fillAmount_ = 1.0f;
};

}  // namespace engine
