/*
 * Spawns cars from templates registered in a fixture-owned world and checks what VehicleSpawner
 * did to the copy. The templates differ in one point each: a car with fuel, one whose tank is not
 * filled, and an object without a controller. The spawner's effects are read from the returned
 * controller, from VehicleSceneManager and from the captured log, so the world must exist before a
 * spawn and outlive the checks.
 */
#include "platform/vehicle/vehicle_spawner.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/log/log.hpp"
#include "engine/core/world.hpp"
#include "platform/vehicle/car_controller.hpp"
#include "platform/vehicle/vehicle_scene_manager.hpp"

namespace platform {
namespace {

class VehicleSpawnerTest : public ::testing::Test {
 protected:
  VehicleSpawnerTest() {
    // A car with fuel, built switched off as a car kept in reserve; its controller does not drive.
    world.RegisterTemplate("Carros/Cheio", [](engine::GameObject& raiz) {
      auto* c = raiz.AddComponent<CarController>();
      // Starts false so that a true after the spawn can come only from setControllable.
      c->canControl = false;
      c->fuelTank = 10;
      raiz.SetActive(false);
    });
    world.RegisterTemplate("Carros/SemGasolina", [](engine::GameObject& raiz) {
      raiz.AddComponent<CarController>()->canControl = false;
    });
    // Building happens at spawn time, so this keeps hold of a root that Spawn itself never
    // returns.
    world.RegisterTemplate("Carros/Cenario", [this](engine::GameObject& raiz) { cenario = &raiz; });
  }

  engine::World world;
  engine::Ref<engine::GameObject> cenario;  // the last copy of the template that is no car
};

TEST_F(VehicleSpawnerTest, EachOptionDoesItsOwnPart) {
  struct Caso {
    const char* nome;
    VehicleSpawnOptions opcoes;
  };
  const std::vector<Caso> casos = {
      {"none", {}},
      {"player vehicle", {.registerAsPlayerVehicle = true}},
      {"controllable", {.setControllable = true}},
      {"engine", {.startEngine = true}},
      {"all three", {.registerAsPlayerVehicle = true, .setControllable = true, .startEngine = true}},
  };
  const engine::Quaternion rotacao = engine::Quaternion::Euler(0, 45, 0);
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    // Cars of earlier cases stay in the world; clearing the player keeps an earlier registration
    // out of this case.
    VehicleSceneManager::RegisterPlayer(nullptr);
    CarController* carro = VehicleSpawner::Spawn({"Carros/Cheio"}, {1, 2, 3}, rotacao, caso.opcoes);
    ASSERT_NE(carro, nullptr);
    // The template left its root inactive, so this holds, even with no option set, only if the
    // spawner activates the copy.
    EXPECT_TRUE(carro->gameObject().ActiveSelf());
    EXPECT_EQ(carro->transform().Position(), engine::Vector3(1, 2, 3));
    EXPECT_LT(engine::Quaternion::Angle(carro->transform().Rotation(), rotacao), 1e-3f);
    EXPECT_EQ(VehicleSceneManager::ActivePlayerVehicle() == carro, caso.opcoes.registerAsPlayerVehicle);
    EXPECT_EQ(carro->canControl, caso.opcoes.setControllable);
    EXPECT_EQ(carro->engineRunning, caso.opcoes.startEngine);
    // Active and enabled, the copy is one of the package's vehicles.
    const std::vector<CarController*> todos = VehicleSceneManager::AllVehicles();
    EXPECT_NE(std::find(todos.begin(), todos.end(), carro), todos.end());
  }
}

TEST_F(VehicleSpawnerTest, AnEmptyTankKeepsTheEngineOff) {
  CarController* carro = VehicleSpawner::Spawn({"Carros/SemGasolina"}, {}, {}, {.startEngine = true});
  ASSERT_NE(carro, nullptr);
  EXPECT_FALSE(carro->engineRunning);
}

TEST_F(VehicleSpawnerTest, ATemplateThatIsNoCarOrNoTemplateSpawnsNothing) {
  for (const char* caminho : {"Carros/Cenario", "Carros/NaoExiste"}) {
    SCOPED_TRACE(caminho);
    // A new capture for each path, so the count of one error belongs to that path alone.
    engine::LogCapture log;
    EXPECT_EQ(VehicleSpawner::Spawn({caminho}, {}, {}, {.registerAsPlayerVehicle = true}), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_EQ(VehicleSceneManager::ActivePlayerVehicle(), nullptr);
  }
  // The rejected copy was really built and is still there; it goes at the flush, as with a
  // deferred Destroy.
  ASSERT_TRUE(cenario);
  world.FlushDestroyed();
  EXPECT_FALSE(cenario) << "the copy that was no car is gone";
}

}  // namespace
}  // namespace platform
