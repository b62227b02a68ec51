#pragma once
// IntensidadeCorVidros: the garage's glass-tint slider. Moving it tints the current car's glass at
// once and stores the tint; the colour picker's glass target takes the tint from here, so a glass
// colour picked afterwards keeps it.

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"

namespace engine {
class Slider;
}  // namespace engine

namespace game {

class IntensidadeCorVidros final : public engine::Component {
 public:
  // The cached one; when empty, the first active one of the loaded scenes, cached. Never creates one.
  static IntensidadeCorVidros* Instance();

  // Shows the stored tint of the current car and skin.
  void Start() override;
  // Bound to the slider's value changes: tints the glass and stores it twice, the glass colour
  // with the tint as its alpha, then the tint itself.
  void AtualizarValor();
  // Takes up the stored tint of the car now current (the picker's glass panel opening on another
  // car or skin) and shows it without applying or storing anything.
  void CarregarValorGravado();

  engine::Ref<engine::Slider> slider;  // 0..1
  engine::Color cor;                   // the glass colour last applied
  // The tint last applied or taken up. It starts from the stored tint, never from 0, so a glass
  // colour picked before the slider is moved keeps the tint the player chose.
  float valor = 0.0f;
};

}  // namespace game
