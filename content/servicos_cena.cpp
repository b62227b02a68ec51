/*
 * Puts the services a car relies on into the scene being built and fixes their start order. The
 * mixer, its music group and the textures are world assets looked up by name first, so a second
 * scene in the same world reuses them, while the scene objects are created anew on each call.
 */
#include "content/servicos_cena.hpp"

#include "content/assets.hpp"
#include "content/sound_textures.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/world.hpp"
#include "engine/render/texture.hpp"
#include "game/audio/mixer_controller_som.hpp"
#include "game/save/save_controller.hpp"

namespace content {

void MontarServicosCena(engine::World& world, engine::Scene& scene) {
  // Lower numbers start first, so the store is ready before the mixer's controller.
  scene.SetExecutionOrder<game::SaveController>(-100);
  scene.SetExecutionOrder<game::MixerControllerSOM>(-90);

  auto* save = world.CreateGameObject("SaveController")->AddComponent<game::SaveController>();
  save->retrovisorFake = FindOrCreateAsset<engine::Texture>(world, "RetrovisorFake", 512, 128);
  save->retrovisorRealista = FindOrCreateAsset<engine::Texture>(world, "RetrovisorRealista", 512, 128);

  engine::AudioMixer* mixer = world.FindAsset<engine::AudioMixer>("MixerSom");
  // Values are exposed only on creation; a mixer found here keeps whatever it currently holds.
  if (mixer == nullptr) {
    mixer = world.CreateAsset<engine::AudioMixer>("MixerSom");
    mixer->Expose("abafado", 5000.0f);  // low-pass cutoff, Hz: clear
    mixer->Expose("grave", 0.0f);       // bass gain
    mixer->Expose("volume", 0.0f);      // level, dB
  }
  // The car's sound system plays through it, so that the trunk muffles the music and nothing else.
  if (world.FindAsset<engine::AudioMixerGroup>(kGrupoMusica) == nullptr)
    world.CreateAsset<engine::AudioMixerGroup>(kGrupoMusica, mixer);
  world.CreateGameObject("MixerControllerSOM")->AddComponent<game::MixerControllerSOM>()->mixer = mixer;

  BuildTexturasSom(world);
}

}  // namespace content
