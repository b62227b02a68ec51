/*
 * Sets an image's fill amount, keeping it a number within 0..1.
 */
#include "engine/ui/image.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/log/log.hpp"

namespace engine {

void Image::SetFillAmount(float amount) {
  // NaN fails every ordered comparison, so clamping is not relied on to catch it.
  if (std::isnan(amount)) {
    Log::Warning("Image on \"" + gameObject().name + "\": fill amount NaN refused");
    return;
  }
  fillAmount_ = Mathf::Clamp01(amount);
}

}  // namespace engine
