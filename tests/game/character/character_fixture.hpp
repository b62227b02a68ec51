#pragma once
// A walking player as the play scene builds it, without content: flat ground with its top at
// y = 0, the player (capsule, animator with the three parameters, input, controller, character)
// and the camera rig (rig -> pivot -> camera). Frames are stepped by hand at 50 per second.

#include "engine/animation/animator.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/camera.hpp"
#include "game/character/character.hpp"
#include "game/character/character_animator.hpp"
#include "game/character/player_camera.hpp"
#include "game/character/player_controller.hpp"
#include "game/character/player_input.hpp"

namespace game::NaltoCharacter {

inline constexpr float kFrame = 0.02f;

struct CenaAndar {
  struct Opcoes {
    bool comChao = true;
    engine::Vector3 inicio{0, 0.02f, 0};
  };

  CenaAndar() : CenaAndar(Opcoes{}) {}
  explicit CenaAndar(Opcoes o) {
    if (o.comChao) {
      engine::GameObject* chao = world.CreateGameObject("Chao");
      chao->transform().SetPosition({0, -0.5f, 0});
      chao->AddComponent<engine::BoxCollider>()->size = {200, 1, 200};
    }
    engine::GameObject* rigGo = world.CreateGameObject("Rig");
    engine::GameObject* pivotGo = world.CreateGameObject("Pivot", &rigGo->transform());
    engine::GameObject* camGo = world.CreateGameObject("Camera", &pivotGo->transform());
    camGo->transform().localPosition = {0, 0, -3};
    rig = rigGo->AddComponent<PlayerCamera>();
    rig->Rig = &rigGo->transform();
    rig->Pivot = &pivotGo->transform();
    rig->Camera = camGo->AddComponent<engine::Camera>();

    // Woken as one batch on activation, so every companion is there when each one looks.
    player = world.CreateGameObject("Player");
    player->SetActive(false);
    player->transform().SetPosition(o.inicio);
    cc = player->AddComponent<engine::CharacterController>();
    cc->center = {0, 1, 0};
    animator = player->AddComponent<engine::Animator>();
    animator->AddParameter("HorizontalSpeed", engine::AnimatorParameterType::Float);
    animator->AddParameter("VerticalSpeed", engine::AnimatorParameterType::Float);
    animator->AddParameter("IsGrounded", engine::AnimatorParameterType::Bool);
    input = player->AddComponent<PlayerInput>();
    controller = player->AddComponent<PlayerController>();
    controller->PlayerCamera = rig;
    player->AddComponent<CharacterAnimator>();
    character = player->AddComponent<Character>();
    player->SetActive(true);
  }

  void Eixos(float horizontal, float vertical) {
    engine::Input::SetAxis("Horizontal", horizontal);
    engine::Input::SetAxis("Vertical", vertical);
  }
  void Passos(int frames) {
    for (int i = 0; i < frames; ++i) world.Step(kFrame);
  }
  // Frames until the capsule stands on the ground.
  void Assentar() { Passos(10); }
  float VelocidadeHorizontal() const { return character->HorizontalVelocity().Magnitude(); }
  float Yaw() const { return player->transform().EulerAngles().y; }

  engine::World world;
  engine::GameObject* player = nullptr;
  engine::CharacterController* cc = nullptr;
  engine::Animator* animator = nullptr;
  PlayerInput* input = nullptr;
  PlayerController* controller = nullptr;
  Character* character = nullptr;
  PlayerCamera* rig = nullptr;
};

}  // namespace game::NaltoCharacter
