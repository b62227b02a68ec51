#include "content/test_scenes.hpp"

#include "content/assets.hpp"
#include "content/sound_textures.hpp"
#include "engine/animation/animator.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/texture.hpp"
#include "game/audio/mixer_controller_som.hpp"
#include "game/character/personagem_controller.hpp"
#include "game/save/save_controller.hpp"

namespace content {

void BuildCarScene(engine::Scene& scene) {
  engine::World& world = engine::World::Current();
  // The scene's services start before any car placed in it, as in the play scene.
  scene.SetExecutionOrder<game::SaveController>(-100);
  scene.SetExecutionOrder<game::MixerControllerSOM>(-90);
  scene.SetExecutionOrder<game::PersonagemController>(-80);

  auto* save = world.CreateGameObject("SaveController")->AddComponent<game::SaveController>();
  save->retrovisorFake = FindOrCreateAsset<engine::Texture>(world, "RetrovisorFake", 512, 128);
  save->retrovisorRealista = FindOrCreateAsset<engine::Texture>(world, "RetrovisorRealista", 512, 128);

  engine::AudioMixer* mixer = world.FindAsset<engine::AudioMixer>("MixerSom");
  if (mixer == nullptr) {
    mixer = world.CreateAsset<engine::AudioMixer>("MixerSom");
    mixer->Expose("abafado", 5000.0f);  // low-pass cutoff, Hz: clear
    mixer->Expose("grave", 0.0f);       // bass gain
    mixer->Expose("volume", 0.0f);      // level, dB
  }
  world.CreateGameObject("MixerControllerSOM")->AddComponent<game::MixerControllerSOM>()->mixer = mixer;

  BuildTexturasSom(world);

  engine::GameObject* personagem = world.CreateGameObject("PersonagemController");
  auto* controller = personagem->AddComponent<game::PersonagemController>();
  engine::GameObject* player = world.CreateGameObject("Player");
  player->tag = "Player";
  // Hidden while the car camera looks from the driver's seat.
  player->AddComponent<engine::Animator>()->AddParameter("SemCabeca", engine::AnimatorParameterType::Bool);
  controller->personagem.player = player;

  engine::GameObject* camera = world.CreateGameObject("Main Camera");
  camera->tag = "MainCamera";
  camera->transform().localPosition = engine::Vector3(0, 2, -6);
  camera->AddComponent<engine::Camera>();
}

}  // namespace content
