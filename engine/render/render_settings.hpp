#pragma once
// The lighting a renderer would take from the scenes: each scene's skybox, ambient colour and baked
// lightmaps. The settings in force are the active scene's, so making another scene active switches
// them all at once; an additive scene loaded on top leaves them alone until it is made active.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/render/material.hpp"
#include "engine/render/texture.hpp"

namespace engine {

// One baked lightmap: the colour map, and the direction map where one was baked. A renderer's
// lightmap index picks an entry of the list.
struct LightmapData {
  Ref<Texture> lightmapColor;
  Ref<Texture> lightmapDir;
};

struct SceneRenderSettings {
  Ref<Material> skybox;
  Color ambientLight{0.2f, 0.2f, 0.2f, 1.0f};
  std::vector<LightmapData> lightmaps;
};

class RenderSettings final : public WorldSystem {
 public:
  explicit RenderSettings(World& world) : world_(&world) {}

  // A scene's own settings, made with the defaults on first use.
  SceneRenderSettings& Of(const Scene& scene);
  // The active scene's: what a renderer draws with now.
  SceneRenderSettings& ActiveSettings();

  // The current world's active settings, as the game reaches them.
  static SceneRenderSettings& Active() { return World::Current().GetSystem<RenderSettings>().ActiveSettings(); }
  static Material* Skybox() { return Active().skybox.Get(); }
  static void SetSkybox(Material* skybox) { Active().skybox = skybox; }
  static const std::vector<LightmapData>& Lightmaps() { return Active().lightmaps; }
  static void SetLightmaps(std::vector<LightmapData> lightmaps) { Active().lightmaps = std::move(lightmaps); }

 private:
  // Drops the settings of scenes no longer loaded.
  void Prune();

  World* world_;
  std::unordered_map<std::uint64_t, SceneRenderSettings> byScene_;
};

}  // namespace engine
