#pragma once
// Where the game is heard from: the mixer fades 3D sources by their distance to the first
// listener enabled on an active object (in the order they were enabled).

#include "engine/core/component.hpp"

namespace engine {

class AudioSystem;

class AudioListener final : public Component {
 public:
  ~AudioListener() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  AudioSystem* system_ = nullptr;  // the world's mixer it joined
};

}  // namespace engine
