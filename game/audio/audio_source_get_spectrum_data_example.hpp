#pragma once
// AudioSourceGetSpectrumDataExample: the speaker cone of the car's sound system, which moves with
// the bass of the music when the realistic-speaker option is on. It registers itself as the
// speaker when it is enabled and then takes the stored music player and option.

#include "engine/core/component.hpp"

namespace game {

class AudioSourceGetSpectrumDataExample final : public engine::Component {
 public:
  ~AudioSourceGetSpectrumDataExample() override;

  // The speaker enabled last; null before any, and once it is destroyed.
  static AudioSourceGetSpectrumDataExample* Instance();

  void OnEnable() override;

  int som = 0;                       // the music player followed: 1 or 2; any other reads nothing
  bool altoFalanteRealista = false;  // the cone follows the music
};

}  // namespace game
