/*
 * Checks which car the spawner creates, where it stands, and what happens when the id, list, spawn
 * point or template is unusable. The first group starts the play scene, with a choice stored
 * beforehand where needed, and inspects the car that results. The second drives the spawner
 * directly in a bare world whose templates mostly just count their creations, so results are read
 * from criados. SpawnNovo and SpawnNovoEasterEgg pick from nomeCarros while Spawn picks from
 * carros, so a test has to fill the list its call reads.
 */
#include "game/play/spawn_controller.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "content/cars.hpp"
#include "engine/log/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/world.hpp"
#include "platform/vehicle/car_controller.hpp"
#include "platform/vehicle/vehicle_scene_manager.hpp"
#include "tests/content/cena_jogo_fixture.hpp"

namespace game::test {
namespace {

using engine::Quaternion;
using engine::Vector3;

// ---- in the play scene ---------------------------------------------------------------------------

class SpawnControllerCenaTest : public CenaJogoTeste {};

TEST_F(SpawnControllerCenaTest, InTestModeOnlyTheCharacterIsCreated) {
  engine::LogCapture log;
  Iniciar({.testMode = true});
  EXPECT_TRUE(world.FindObjectsOfType<Carro>().empty());
  // This scene holds no car of its own, which the hub reports.
  EXPECT_TRUE(log.ContainsSubstring("GameController: nenhum carro atual ao iniciar"));
  ASSERT_EQ(world.FindObjectsOfType<PersonagemController>().size(), 1u);
  const engine::Transform& personagem = Personagem().transform();
  EXPECT_EQ(personagem.gameObject().name, std::string(kNomeJogador) + "(Clone)");
  EXPECT_EQ(personagem.Position(), kPontoJogador);
  EXPECT_LT(Quaternion::Angle(personagem.Rotation(), Quaternion::Euler(0, 30, 0)), 1e-3f);
}

TEST_F(SpawnControllerCenaTest, TheChosenCarIsCreatedAtTheSpawnPointAndBecomesTheCurrentCar) {
  struct Caso {
    const char* nome;
    // False leaves the store without a choice, which is a different case from an invalid one: both
    // end at car 0, but only the invalid id is reported.
    bool guardar;
    int guardado;
    std::string carro;
    bool aviso;
  };
  // An id equal to the list's size is the first one too high and -1 the first too low, so both
  // ends of the valid range are covered.
  const std::vector<Caso> casos = {
      {"nothing stored", false, 0, "Picape", false},
      {"car 1", true, 1, "Sedan", false},
      {"car 2", true, 2, "Hatch", false},
      {"one past the list", true, static_cast<int>(content::CarNames().size()), "Picape", true},
      {"car -1", true, -1, "Picape", true},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    // Has to come before Iniciar, because the spawner picks up the stored choice while the scene
    // starts.
    if (caso.guardar) Gravar([&](SaveController& s) { s.SetCarroEscolhido(caso.guardado); });
    engine::LogCapture log;
    Iniciar();
    // The spawner keeps the stored id as it is, even out of range; the fallback to car 0 shows
    // only in the car created.
    EXPECT_EQ(cena.spawner->carroEscolhido, caso.guardar ? caso.guardado : 0);
    ASSERT_EQ(world.FindObjectsOfType<Carro>().size(), 1u);
    const Carro& carro = CarroAtual();
    EXPECT_EQ(carro.gameObject().name, caso.carro + "(Clone)");
    // The car's body has taken a fixed step by now (this scene has no ground): x and z are the
    // spawn point's, y has barely started to fall.
    const engine::Vector3 posicao = carro.transform().Position();
    EXPECT_EQ(posicao.x, kPontoCarro.x);
    EXPECT_EQ(posicao.z, kPontoCarro.z);
    EXPECT_NEAR(posicao.y, kPontoCarro.y, 0.01f);
    EXPECT_NEAR(carro.transform().EulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(log.ContainsSubstring("fora da lista de " + std::to_string(content::CarNames().size()) +
                                    " carros, usando o carro 0"),
              caso.aviso);
    // The next case starts the scene again in this same world, so the choice stored here must not
    // carry over.
    world.Prefs().DeleteAll();
  }
}

// Spawn goes through the vehicle package: the chosen car becomes the player's vehicle, takes the
// driving input and runs its engine, until its own routine after Init takes the control back.
TEST_F(SpawnControllerCenaTest, SpawnMakesTheChosenCarThePlayersRunningVehicle) {
  // The last car rather than the first, so that a fallback to car 0 cannot pass for the chosen
  // one.
  const int ultimo = static_cast<int>(content::CarNames().size()) - 1;
  Gravar([&](SaveController& s) { s.SetCarroEscolhido(ultimo); });
  Iniciar();
  cena.spawner->Spawn();
  platform::CarController* controle = platform::VehicleSceneManager::ActivePlayerVehicle();
  ASSERT_NE(controle, nullptr);
  EXPECT_EQ(controle->gameObject().name, content::CarNames().back() + "(Clone)");
  EXPECT_EQ(controle->gameObject().GetComponent<Carro>()->carro.idCarro, ultimo);
  EXPECT_EQ(Carro::Instance(), controle->gameObject().GetComponent<Carro>());
  EXPECT_TRUE(controle->canControl);
  EXPECT_TRUE(controle->engineRunning);
  // No step has run since Spawn, so the car has not begun to fall and its position can be compared
  // exactly.
  EXPECT_EQ(controle->transform().Position(), kPontoCarro);
  EXPECT_NEAR(controle->transform().EulerAngles().y, 90.0f, 1e-3f);
  world.RunFor(0.5, 60.0f);
  EXPECT_FALSE(controle->canControl) << "the car waits for its driver";
}

TEST_F(SpawnControllerCenaTest, TheEasterEggCarBecomesTheCurrentCar) {
  Iniciar();
  const Carro* escolhido = &CarroAtual();
  cena.spawner->SpawnNovoEasterEgg();
  // The easter-egg car joins the chosen one instead of replacing it; only the current instance
  // moves on to the newcomer.
  EXPECT_EQ(world.FindObjectsOfType<Carro>().size(), 2u);
  ASSERT_NE(Carro::Instance(), nullptr);
  EXPECT_NE(Carro::Instance(), escolhido);
}

// ---- the spawner on its own, with stand-in templates ---------------------------------------------

class SpawnControllerTest : public ::testing::Test {
 protected:
  // More than the nine cars the easter egg may draw, so ids 9 to 11 exist and a draw beyond the
  // limit would be counted.
  static constexpr int kQtdModelos = 12;

  SpawnControllerTest() {
    // The path is "Carros/" plus the name listed in nomeCarros. The index is captured by value,
    // since each builder runs long after the loop has moved on.
    for (int i = 0; i < kQtdModelos; ++i)
      world.RegisterTemplate("Carros/C" + std::to_string(i), [this, i](engine::GameObject&) { ++criados[i]; });
    spawner = world.CreateGameObject("SpawnController")->AddComponent<SpawnController>();
    ponto = world.CreateGameObject("SpawnPoint");
    spawner->SpawnPoint = ponto;
  }

  // Fills nomeCarros only and leaves carros alone. Keep qtd within kQtdModelos, or the list names
  // cars that have no template.
  void Modelos(int qtd) {
    spawner->nomeCarros.clear();
    for (int i = 0; i < qtd; ++i) spawner->nomeCarros.push_back("C" + std::to_string(i));
  }

  engine::World world;
  SpawnController* spawner = nullptr;
  engine::GameObject* ponto = nullptr;
  std::array<int, kQtdModelos> criados{};
};

TEST_F(SpawnControllerTest, TheEasterEggDrawsEveryCarFrom0To8AndNothingElse) {
  struct Caso {
    int qtdModelos;
    int maior;  // highest id that may come out
  };
  // The highest id is the smaller of the list's size and nine, less one: 12 and 9 cars both give
  // 8, 3 cars give 2, and a single car gives 0.
  for (const Caso& caso : std::vector<Caso>{{12, 8}, {9, 8}, {3, 2}, {1, 0}}) {
    SCOPED_TRACE(std::to_string(caso.qtdModelos) + " cars in the list");
    Modelos(caso.qtdModelos);
    criados.fill(0);
    // If nine cars are equally likely, the chance that a given one never comes up in 400 draws is
    // (8/9)^400, about 3e-21.
    for (int i = 0; i < 400; ++i) spawner->SpawnNovoEasterEgg();
    for (int id = 0; id < kQtdModelos; ++id) {
      SCOPED_TRACE("car " + std::to_string(id));
      if (id <= caso.maior)
        EXPECT_GT(criados[id], 0);
      else
        EXPECT_EQ(criados[id], 0);
    }
  }
}

// The game's own list: over many seeds, one easter-egg spawn each, every car from 0 to 8 comes up.
TEST_F(SpawnControllerTest, OverSeedsTheEasterEggDrawsEachOfTheGamesFirstNineCars) {
  const std::vector<std::string>& nomes = content::CarNames();
  ASSERT_GE(nomes.size(), static_cast<std::size_t>(SpawnController::kCarrosEasterEgg));
  std::map<std::string, int> vezes;
  for (const std::string& nome : nomes)
    world.RegisterTemplate("Carros/" + nome, [&vezes, nome](engine::GameObject&) { ++vezes[nome]; });
  spawner->nomeCarros = nomes;
  constexpr int kSementes = 300;
  // Reseeding before each spawn tests the first draw after a seed, not one long sequence. The
  // seeds are fixed, so a run can be repeated.
  for (int semente = 1; semente <= kSementes; ++semente) {
    engine::Random::Current().SetSeed(static_cast<std::uint64_t>(semente));
    spawner->SpawnNovoEasterEgg();
  }
  int total = 0;
  for (std::size_t id = 0; id < nomes.size(); ++id) {
    SCOPED_TRACE("car " + std::to_string(id) + " (" + nomes[id] + ")");
    if (id < static_cast<std::size_t>(SpawnController::kCarrosEasterEgg))
      EXPECT_GT(vezes[nomes[id]], 0);
    else
      EXPECT_EQ(vezes[nomes[id]], 0);
    total += vezes[nomes[id]];
  }
  // One car per spawn: a call that created none or two would upset this sum even with every count
  // above in order.
  EXPECT_EQ(total, kSementes);
}

TEST_F(SpawnControllerTest, AnEmptyCarListCreatesNothingAndSaysSo) {
  engine::LogCapture log;
  spawner->SpawnNovo();
  spawner->SpawnNovoEasterEgg();
  spawner->Spawn();
  EXPECT_EQ(criados, (std::array<int, kQtdModelos>{}));
  // One error per call: the first two find nomeCarros empty, Spawn finds carros empty.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 3);
}

// Spawn checks the stored id against its own list, as SpawnNovo does against nomeCarros.
TEST_F(SpawnControllerTest, SpawnTakesTheChosenIdFromCarrosOrFallsBackOnCarZero) {
  struct Caso {
    int escolhido;
    int criado;
    bool aviso;
  };
  // With three cars, id 3 is the first one out of range. Id 11 would be valid in the twelve names
  // of nomeCarros, so its fallback shows that Spawn did not look there.
  const std::vector<Caso> casos = {{0, 0, false}, {2, 2, false}, {3, 0, true}, {-1, 0, true}, {11, 0, true}};
  // Only carros counts: nomeCarros holds other cars on purpose.
  Modelos(kQtdModelos);
  for (int i = 0; i < 3; ++i) spawner->carros.push_back({"Carros/C" + std::to_string(i)});
  ponto->transform().SetPositionAndRotation({4, 0, 6}, Quaternion::Euler(0, 90, 0));
  for (const Caso& caso : casos) {
    SCOPED_TRACE("chosen " + std::to_string(caso.escolhido));
    spawner->carroEscolhido = caso.escolhido;
    criados.fill(0);
    engine::LogCapture log;
    spawner->Spawn();
    std::array<int, kQtdModelos> esperado{};
    esperado[static_cast<std::size_t>(caso.criado)] = 1;
    // Comparing the whole array also catches a second car created alongside the expected one.
    EXPECT_EQ(criados, esperado);
    EXPECT_EQ(log.ContainsSubstring("fora da lista de 3 carros, usando o carro 0"), caso.aviso);
  }
}

TEST_F(SpawnControllerTest, TheCarTakesOnlyTheSpawnPointsHeading) {
  struct Caso {
    const char* nome;
    Quaternion ponto;
    Quaternion carro;
  };
  // The expected heading drops x and z and normalises the rest. Here y and w are both about 0.683,
  // which normalise to 0.707 each: a plain 90 degree turn. The upside-down case has y and w both
  // zero, leaving nothing to normalise, and must give the identity.
  const Quaternion inclinado = Quaternion::Euler(30, 90, 0);
  const std::vector<Caso> casos = {
      {"upright", Quaternion::Identity(), Quaternion::Identity()},
      {"turned 90 degrees", Quaternion::Euler(0, 90, 0), Quaternion::Euler(0, 90, 0)},
      {"tilted and turned", inclinado, Quaternion(0, inclinado.y, 0, inclinado.w).Normalized()},
      {"upside down about x", Quaternion(1, 0, 0, 0), Quaternion::Identity()},
  };
  Modelos(1);
  engine::GameObject* criado = nullptr;
  // Takes the place of the counting builder the fixture registered for C0, to get hold of the
  // created object itself.
  world.RegisterTemplate("Carros/C0", [&](engine::GameObject& raiz) { criado = &raiz; });
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    ponto->transform().SetPositionAndRotation({1, 2, 3}, caso.ponto);
    spawner->SpawnNovo();
    ASSERT_NE(criado, nullptr);
    const Quaternion r = criado->transform().Rotation();
    EXPECT_LT(Quaternion::Angle(r, caso.carro), 1e-3f) << r;
    // Exact zeros, because the angle's tolerance above would let a slight tilt through.
    EXPECT_EQ(r.x, 0.0f);
    EXPECT_EQ(r.z, 0.0f);
    EXPECT_EQ(criado->transform().Position(), Vector3(1, 2, 3));
  }
}

TEST_F(SpawnControllerTest, WithoutASpawnPointTheCarAppearsAtTheOrigin) {
  Modelos(1);
  // Undoes the fixture's assignment. A missing spawn point is reported but does not prevent the
  // car from being created.
  spawner->SpawnPoint.Reset();
  engine::GameObject* criado = nullptr;
  world.RegisterTemplate("Carros/C0", [&](engine::GameObject& raiz) { criado = &raiz; });
  engine::LogCapture log;
  spawner->SpawnNovo();
  ASSERT_NE(criado, nullptr);
  EXPECT_EQ(criado->transform().Position(), Vector3::Zero());
  EXPECT_TRUE(log.ContainsSubstring("SpawnPoint vazio"));
}

TEST_F(SpawnControllerTest, AMissingTemplateLeavesTheSceneWithoutTheCar) {
  // No template is registered under this name, so the creation itself fails; the call must still
  // return, with a single error logged.
  spawner->nomeCarros = {"NaoExiste"};
  engine::LogCapture log;
  spawner->SpawnNovo();
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

}  // namespace
}  // namespace game::test
