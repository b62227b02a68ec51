#pragma once
// SpawnController: when the play scene opens, creates the walking character and the car chosen in
// the menu from their templates ("Player/" + name, "Carros/" + name) at the scene's spawn points.
// It must start before the hub (see ordem_cena_jogo.hpp), which takes its references from both.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "platform/vehicle/vehicle_spawner.hpp"

namespace game {

class SpawnController final : public engine::Component {
 public:
  static constexpr std::string_view kPastaPlayer = "Player/";
  static constexpr std::string_view kPastaCarros = "Carros/";
  // The two-cars easter egg draws among ids 0..8.
  static constexpr int kCarrosEasterEgg = 9;

  // The heading of a rotation: (0, y, 0, w) normalised, the same rotation for one turned only about
  // the vertical axis. A rotation with no y or w part at all reads as the identity.
  static engine::Quaternion SoGuinada(const engine::Quaternion& rotacao);

  // Reads the chosen car from the store, then creates the character and (outside test mode) the car.
  void Start() override;

  void SpawnPlayer();
  // A chosen id outside nomeCarros spawns car 0 (logged).
  void SpawnNovo();
  // A car drawn by the world's Random among ids 0..8 that nomeCarros holds; it becomes the current
  // car, as every car that wakes does.
  void SpawnNovoEasterEgg();
  // The chosen car from carros, through the vehicle package's spawn: at SpawnPoint's position and
  // heading, as the player's vehicle, controllable, its engine started. An id outside carros
  // spawns car 0 (logged); an empty list spawns nothing (logged). No scene control calls it.
  void Spawn();

  // Set by the scene.
  bool testMode = false;  // only the character: the scene then holds a car of its own
  std::string nomePlayer;
  engine::Ref<engine::GameObject> SpawnPointPlayer;
  engine::Ref<engine::GameObject> SpawnPoint;
  std::vector<std::string> nomeCarros;          // entry i is the car whose id is i
  std::vector<platform::CarTemplate> carros;    // the same cars for Spawn; entry i is id i
  int carroEscolhido = 0;                       // read from the store when the component starts

 private:
  // carroEscolhido, or 0 (with a warning) when a list of `qtd` cars has no such entry.
  int IdEscolhido(int qtd) const;
  // The car template of that id at SpawnPoint's position and heading; null when the template is
  // missing (logged by the engine).
  engine::GameObject* CriarCarro(int id);
};

}  // namespace game
