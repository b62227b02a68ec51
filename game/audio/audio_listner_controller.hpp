#pragma once
// AudioListnerController: marks the play scene's listener object for whoever wants it by type.
// It does nothing else.

#include "engine/core/component.hpp"

namespace game {

class AudioListnerController final : public engine::Component {
 public:
  ~AudioListnerController() override;

  // The cached one; when the cache is empty, the first on an active object of the loaded scenes,
  // cached. Never creates one; null when there is none.
  static AudioListnerController* Instance();
};

}  // namespace game
