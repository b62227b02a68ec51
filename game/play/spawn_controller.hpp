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

  // Set by the scene. (The package's spawn of a car controller, with its player-vehicle, control
  // and engine options, comes with the driving physics.)
  bool testMode = false;  // only the character: the scene then holds a car of its own
  std::string nomePlayer;
  engine::Ref<engine::GameObject> SpawnPointPlayer;
  engine::Ref<engine::GameObject> SpawnPoint;
  std::vector<std::string> nomeCarros;  // entry i is the car whose id is i
  int carroEscolhido = 0;               // read from the store when the component starts

 private:
  // The car template of that id at SpawnPoint's position and heading; null when the template is
  // missing (logged by the engine).
  engine::GameObject* CriarCarro(int id);
};

}  // namespace game
