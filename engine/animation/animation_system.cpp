#include "engine/animation/animation_system.hpp"

#include <algorithm>

#include "engine/animation/animator.hpp"

namespace engine {

AnimationSystem::AnimationSystem(World& world) : world_(world) {
  world.AddPhaseHook(FramePhase::Animation, [this] { RunPhase(); });
}

void AnimationSystem::Add(Animator& animator) {
  for (const Ref<Animator>& a : animators_)
    if (a == &animator) return;
  animators_.emplace_back(&animator);
}

void AnimationSystem::Remove(Animator& animator) {
  for (Ref<Animator>& a : animators_)
    if (a == &animator) a.Reset();
  if (!running_) std::erase_if(animators_, [](const Ref<Animator>& a) { return !a; });
}

std::size_t AnimationSystem::Count() const {
  return static_cast<std::size_t>(std::count_if(animators_.begin(), animators_.end(),
                                                [](const Ref<Animator>& a) { return static_cast<bool>(a); }));
}

void AnimationSystem::RunPhase() {
  running_ = true;
  // Animators enabled during the pass (by an animation event) wait for the next frame.
  const float deltaTime = world_.GetTime().deltaTime;
  const std::size_t n = animators_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Animator* a = animators_[i].Get();
    // One waiting for destruction still has its enable flag until the end of the frame.
    if (a && !a->DestroyPending() && a->IsActiveAndEnabled()) a->Animate(deltaTime);
  }
  running_ = false;
  std::erase_if(animators_, [](const Ref<Animator>& a) { return !a; });
}

}  // namespace engine
