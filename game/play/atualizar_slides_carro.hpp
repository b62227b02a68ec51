#pragma once
// AtualizarSlidesCarro: puts the garage's wheel, suspension and camber sliders on the values stored
// for the current car and skin, so that a panel opened on another car or skin shows that car's.

#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"
#include "engine/ui/slider.hpp"

namespace game {

class AtualizarSlidesCarro final : public engine::Component {
 public:
  struct Suspencao {
    engine::Ref<engine::AudioSource> audioSourceSuspensaoAr;  // the air suspension's hiss
    engine::Ref<engine::Slider> suspFrente;
    engine::Ref<engine::Slider> suspTras;
  };
  struct Cambagem {
    engine::Ref<engine::Slider> cambagemFrente;
    engine::Ref<engine::Slider> cambagemTras;
  };
  struct TamanhoAroCarro {
    engine::Ref<engine::Slider> tamanhoAroCarro;
  };
  struct PosRodaCarro {
    engine::Ref<engine::Slider> rodaFrente;
    engine::Ref<engine::Slider> rodaTras;
  };
  struct TalaRoda {
    engine::Ref<engine::Slider> talaRoda;
  };

  ~AtualizarSlidesCarro() override;

  // Each group whose flag is set, in the order of the flags. The sliders notify as a player's
  // change would, so the garage applies the same values again; the air suspension stays quiet
  // meanwhile. Without a current car or a store nothing moves.
  void AtualizarSlides();

  bool suspencao_bool = false;
  bool cambagem_bool = false;
  bool tamanhoAroCarro_bool = false;
  bool posRoda = false;  // the offsets and the tyre width as well
  Suspencao suspencao;
  Cambagem cambagem;
  TamanhoAroCarro tamanhoAroCarro;
  PosRodaCarro posRodaCarro;
  TalaRoda talaRoda;
};

}  // namespace game
