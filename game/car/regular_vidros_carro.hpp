#pragma once
// RegularVidrosCarro: a holder of a left and a right window slider that scenes may carry. The in-car
// window sliders work through the hub; nothing reads these two and nothing calls RegularVidros.

#include "engine/core/component.hpp"
#include "engine/ui/slider.hpp"

namespace game {

class RegularVidrosCarro final : public engine::Component {
 public:
  // Left in place for a scene control that may bind to it; it moves no window.
  void RegularVidros();

  engine::Ref<engine::Slider> VidroSliderL;
  engine::Ref<engine::Slider> VidroSliderR;
};

}  // namespace game
