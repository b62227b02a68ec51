/*
 * Turns the stored intensity into a usable blend factor and tells from it and the table whether
 * the picture changes.
 */
#include "platform/grading/color_grading.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

float ColorGradingEffect::AppliedIntensity() const {
  // std::clamp would hand a NaN straight back.
  if (!std::isfinite(intensity)) return 0.0f;
  return std::clamp(intensity, 0.0f, 1.0f);
}

bool ColorGradingEffect::Grades() const { return lookupTexture && AppliedIntensity() > 0.0f; }

std::string ColorGradingEffect::Describe() const { return Grades() ? lookupTexture->name : "none"; }

}  // namespace platform
