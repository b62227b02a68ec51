#pragma once
// The world's animation phase: every animator enabled on an active object applies its
// parameters to its pose, runs its controller's states (sending their events) and its
// inverse-kinematics pass once a frame, in the order the animators were enabled.

#include <vector>

#include "engine/core/object.hpp"
#include "engine/core/world.hpp"

namespace engine {

class Animator;

class AnimationSystem final : public WorldSystem {
 public:
  explicit AnimationSystem(World& world);

  // Animators join when they are enabled and leave when they are disabled or destroyed.
  // Joining during the phase takes effect from the next frame; leaving, at once.
  void Add(Animator& animator);
  void Remove(Animator& animator);
  std::size_t Count() const;

 private:
  void RunPhase();

  World& world_;
  std::vector<Ref<Animator>> animators_;  // an empty handle is a slot left during a pass
  bool running_ = false;
};

}  // namespace engine
