#include "engine/render/render_settings.hpp"

#include <algorithm>

namespace engine {

SceneRenderSettings& RenderSettings::Of(const Scene& scene) {
  if (byScene_.size() > world_->LoadedScenes().size()) Prune();
  return byScene_[scene.Id()];
}

SceneRenderSettings& RenderSettings::ActiveSettings() {
  // A world always has an active scene ("Untitled" when nothing else is loaded).
  return Of(*world_->GetActiveScene());
}

void RenderSettings::Prune() {
  const std::vector<Scene*> loaded = world_->LoadedScenes();
  for (auto it = byScene_.begin(); it != byScene_.end();) {
    const bool live = std::any_of(loaded.begin(), loaded.end(), [&](const Scene* s) { return s->Id() == it->first; });
    it = live ? std::next(it) : byScene_.erase(it);
  }
}

}  // namespace engine
