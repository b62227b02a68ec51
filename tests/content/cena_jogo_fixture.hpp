#pragma once
// What the play-scene tests share: a character template "Player/Jogador" laid out as the hub and
// the car expect it, and a small play scene (store, music mixer, sound textures, the hub with its
// HUD objects, the spawner with its two spawn points) built through the world's scene loading.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/animation/animator.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "game/car/carro.hpp"
#include "game/character/personagem_controller.hpp"
#include "game/play/game_controller.hpp"
#include "game/play/spawn_controller.hpp"
#include "game/save/save_controller.hpp"
#include "platform/camera/orbit_follow_camera.hpp"

namespace game::test {

inline constexpr const char* kNomeJogador = "Jogador";
// The spawn points of the test scene; the character's is turned 30 degrees, the car's 90.
inline constexpr engine::Vector3 kPontoJogador{10, 0, 5};
inline constexpr engine::Vector3 kPontoCarro{0, 0, 20};

// "Player/Jogador": the root carries the PersonagemController; its player child carries the
// animator (dance, danceOnOff, SemCabeca, EntrarCarro), the four camera targets and the blob
// shadow; the eight IK objects sit under "IKs".
void RegistrarJogador(engine::World& world);

struct OpcoesCenaJogo {
  bool ordemDeInicio = true;     // the play scene's start order (spawner, then hub)
  bool testMode = false;         // the spawner creates only the character
  std::string carroNaCena = "";  // a car template placed in the scene by its builder ("" none)
  float portaMalaFloat = 0.0f;   // that car's last trunk opening
  bool girFlexAtivo = false;     // how the scene leaves the police-light control
};

// The scene's objects, for the tests to read and set.
struct CenaJogo {
  SaveController* save = nullptr;
  GameController* hub = nullptr;
  SpawnController* spawner = nullptr;
  engine::GameObject* fade = nullptr;
  engine::GameObject* canvasCarro = nullptr;
  engine::GameObject* botaoSair = nullptr;
  engine::Image* gasolina = nullptr;
  engine::GameObject* girFlex = nullptr;
  engine::GameObject* visao01 = nullptr;
  engine::GameObject* visao02 = nullptr;
  engine::GameObject* ouvinte = nullptr;
  engine::Camera* cam = nullptr;
  engine::Slider* portaMala = nullptr;
  engine::GameObject* spawnPointPlayer = nullptr;
  engine::GameObject* spawnPoint = nullptr;
};

class CenaJogoTeste : public ::testing::Test {
 protected:
  static constexpr float kPasso = 1.0f / 60.0f;

  CenaJogoTeste();
  ~CenaJogoTeste() override;

  // Writes through a store of its own, gone before the scene is loaded.
  void Gravar(const std::function<void(SaveController&)>& gravar);
  // Builds the scene "MapaTeste" (replacing whatever is loaded); nothing has started yet.
  void Carregar(const OpcoesCenaJogo& opcoes = {});
  // Carregar, then one frame: the spawner and the hub have started.
  void Iniciar(const OpcoesCenaJogo& opcoes = {}) {
    Carregar(opcoes);
    world.Step(kPasso);
  }

  Carro& CarroAtual();
  PersonagemController& Personagem();

  engine::World world;
  CenaJogo cena;
};

}  // namespace game::test
