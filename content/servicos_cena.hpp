#pragma once
// The services every scene with a car holds, built one way: the save store with the two mirror
// textures, the music mixer's controller and the sound-system textures.

namespace engine {
class Scene;
class World;
}  // namespace engine

namespace content {

// In the scene being built: "SaveController", "MixerControllerSOM" (its mixer "MixerSom", a world
// asset, exposes "abafado" 5000, "grave" 0 and "volume" 0, with its music group "Musica") and
// "TexturasSom". The store and the mixer start before any other component of the scene.
inline constexpr const char* kGrupoMusica = "Musica";
void MontarServicosCena(engine::World& world, engine::Scene& scene);

}  // namespace content
