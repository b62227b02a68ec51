/*
 * Turns the ids and names set by the scene into objects in the world. Start takes the chosen id
 * from the store first, then creates the character and, outside test mode, the car. SpawnNovo and
 * the easter egg go by nomeCarros and meet in CriarCarro, which checks the id and instantiates;
 * Spawn goes by carros and the vehicle package instead. Cars take only the heading of their spawn
 * point, while the character takes its full rotation.
 */
#include "game/play/spawn_controller.hpp"

#include <algorithm>
#include <string>

#include "engine/log/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/world.hpp"
#include "game/save/save_controller.hpp"

namespace game {
namespace {

struct Pose {
  engine::Vector3 posicao;
  engine::Quaternion rotacao;
};

// A missing spawn point puts the object at the origin rather than not at all.
Pose PoseDe(const engine::Ref<engine::GameObject>& ponto, std::string_view campo) {
  if (const engine::GameObject* go = ponto.Get())
    return {go->transform().Position(), go->transform().Rotation()};
  engine::Log::Warning("SpawnController: " + std::string(campo) + " vazio, usando a origem");
  return {};
}

}  // namespace

engine::Quaternion SpawnController::SoGuinada(const engine::Quaternion& rotacao) {
  // Dropping x and z removes any tilt of the spawn point. (0.1, 0.7, 0.1, 0.7) becomes about (0,
  // 0.707, 0, 0.707), a quarter turn about the vertical.
  return engine::Quaternion(0.0f, rotacao.y, 0.0f, rotacao.w).Normalized();
}

void SpawnController::Start() {
  // Must come before the spawns, as SpawnNovo picks the car by this field. Without a store the
  // field keeps the value it had.
  if (SaveController* save = SaveController::Instance())
    carroEscolhido = save->GetCarroEscolhido();
  else
    engine::Log::Error("SpawnController: sem SaveController na cena, usando o carro " +
                       std::to_string(carroEscolhido));
  SpawnPlayer();
  if (!testMode) SpawnNovo();
}

void SpawnController::SpawnPlayer() {
  const Pose pose = PoseDe(SpawnPointPlayer, "SpawnPointPlayer");
  engine::World::Current().Instantiate(std::string(kPastaPlayer) + nomePlayer, pose.posicao, pose.rotacao);
}

// An empty list also gives 0, which is no valid index there, so emptiness has to be tested
// separately before indexing.
int SpawnController::IdEscolhido(int qtd) const {
  if (carroEscolhido >= 0 && carroEscolhido < qtd) return carroEscolhido;
  engine::Log::Warning("SpawnController: carro escolhido " + std::to_string(carroEscolhido) + " fora da lista de " +
                       std::to_string(qtd) + " carros, usando o carro 0");
  return 0;
}

void SpawnController::SpawnNovo() { CriarCarro(IdEscolhido(static_cast<int>(nomeCarros.size()))); }

void SpawnController::Spawn() {
  const int id = IdEscolhido(static_cast<int>(carros.size()));
  // IdEscolhido has already returned 0 for an empty list, and indexing with it below would read
  // past the end.
  if (carros.empty()) {
    engine::Log::Error("SpawnController: carros vazio, nenhum carro criado");
    return;
  }
  const Pose pose = PoseDe(SpawnPoint, "SpawnPoint");
  platform::VehicleSpawner::Spawn(carros[static_cast<std::size_t>(id)], pose.posicao, SoGuinada(pose.rotacao),
                                  {.registerAsPlayerVehicle = true, .setControllable = true, .startEngine = true});
}

void SpawnController::SpawnNovoEasterEgg() {
  // A list of 5 names gives 5, a list of 20 gives 9.
  const int qtd = std::min(kCarrosEasterEgg, static_cast<int>(nomeCarros.size()));
  if (qtd == 0) {
    CriarCarro(0);  // logs the empty list
    return;
  }
  CriarCarro(engine::Random::Current().Range(0, qtd));
}

engine::GameObject* SpawnController::CriarCarro(int id) {
  // Catches the 0 that both callers pass for an empty list, so the indexing below stays in range.
  if (id < 0 || id >= static_cast<int>(nomeCarros.size())) {
    engine::Log::Error("SpawnController: nomeCarros nao tem o carro " + std::to_string(id) + ", nenhum carro criado");
    return nullptr;
  }
  const Pose pose = PoseDe(SpawnPoint, "SpawnPoint");
  return engine::World::Current().Instantiate(std::string(kPastaCarros) + nomeCarros[static_cast<std::size_t>(id)],
                                              pose.posicao, SoGuinada(pose.rotacao));
}

}  // namespace game
