/*
 * Runs the static VehicleSceneManager against real controllers and cameras in an engine::World,
 * and compares results mostly by object name. Controllers join and leave the vehicle list through
 * enabling, activation, destruction and scene loads, so the tests drive the world and then read
 * the list back. The manager answers for the current world: building a second World switches the
 * answers to it, and its end brings the first one back. The camera half reuses the same fixture
 * and checks the camera set by hand first, then the fallback to the engine's main camera.
 */
#include "platform/vehicle/vehicle_scene_manager.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "platform/vehicle/car_controller.hpp"

namespace platform {
namespace {

class VehicleSceneManagerTest : public ::testing::Test {
 protected:
  // The object is switched before the controller is added, so with active = false the controller
  // lands on an object that is already inactive, instead of joining the list and leaving it again.
  CarController* MakeCar(const std::string& name, bool active = true) {
    engine::GameObject* go = world.CreateGameObject(name);
    go->SetActive(active);
    return go->AddComponent<CarController>();
  }
  // Reads the list of the current world, which inside a nested World is not the fixture's member.
  static std::vector<std::string> Names() {
    std::vector<std::string> out;
    for (CarController* c : VehicleSceneManager::AllVehicles()) out.push_back(c->gameObject().name);
    return out;
  }

  engine::World world;
};

TEST_F(VehicleSceneManagerTest, ControllersAreListedWhileEnabledInTheOrderTheyJoined) {
  CarController* a = MakeCar("A");
  CarController* b = MakeCar("B");
  CarController* c = MakeCar("C");
  EXPECT_EQ(Names(), (std::vector<std::string>{"A", "B", "C"}));

  a->SetEnabled(false);
  EXPECT_EQ(Names(), (std::vector<std::string>{"B", "C"}));
  a->SetEnabled(true);  // back at the end
  EXPECT_EQ(Names(), (std::vector<std::string>{"B", "C", "A"}));

  b->gameObject().SetActive(false);
  EXPECT_EQ(Names(), (std::vector<std::string>{"C", "A"}));
  VehicleSceneManager::Register(c);  // already there: keeps its place
  EXPECT_EQ(Names(), (std::vector<std::string>{"C", "A"}));
  // Null must be harmless both ways: no entry is removed and no null entry is added, which Names()
  // would dereference.
  VehicleSceneManager::Unregister(nullptr);
  VehicleSceneManager::Register(nullptr);
  EXPECT_EQ(Names(), (std::vector<std::string>{"C", "A"}));
}

TEST_F(VehicleSceneManagerTest, DestroyedControllerLeavesTheListAtOnce) {
  MakeCar("A");
  CarController* b = MakeCar("B");
  world.Destroy(&b->gameObject());
  // Waiting for destruction: not listed any more, though it is freed only at the frame's end.
  EXPECT_EQ(Names(), (std::vector<std::string>{"A"}));
  // Freeing the object must not disturb the list a second time, as B already left it at Destroy.
  world.FlushDestroyed();
  EXPECT_EQ(Names(), (std::vector<std::string>{"A"}));
}

TEST_F(VehicleSceneManagerTest, ControllerOnAnInactiveObjectJoinsOnActivation) {
  MakeCar("A");
  CarController* b = MakeCar("B", false);
  EXPECT_EQ(Names(), (std::vector<std::string>{"A"}));
  b->gameObject().SetActive(true);
  EXPECT_EQ(Names(), (std::vector<std::string>{"A", "B"}));
}

TEST_F(VehicleSceneManagerTest, SceneChangeEmptiesTheListAndTheNewSceneFillsIt) {
  // The builder runs during LoadScene, so the new car is listed as soon as that call returns, with
  // no step in between.
  world.RegisterScene("Garagem", [](engine::Scene&) { engine::GameObject::Create("Novo")->AddComponent<CarController>(); });
  MakeCar("A");
  world.LoadScene("Garagem");
  EXPECT_EQ(Names(), (std::vector<std::string>{"Novo"}));
}

TEST_F(VehicleSceneManagerTest, PlayerVehicleReadsNullOnceDestroyed) {
  EXPECT_EQ(VehicleSceneManager::ActivePlayerVehicle(), nullptr);
  CarController* a = MakeCar("A");
  VehicleSceneManager::RegisterPlayer(a);
  EXPECT_EQ(VehicleSceneManager::ActivePlayerVehicle(), a);
  // From here a dangles; the test may ask the manager for the player but must not read through a.
  world.DestroyImmediate(&a->gameObject());
  EXPECT_EQ(VehicleSceneManager::ActivePlayerVehicle(), nullptr);
}

TEST_F(VehicleSceneManagerTest, EachWorldHasItsOwnList) {
  MakeCar("A");
  {
    // The braces matter: other is current until its destructor runs, and the last check needs the
    // fixture's world back.
    engine::World other;
    EXPECT_TRUE(VehicleSceneManager::AllVehicles().empty());
    other.CreateGameObject("B")->AddComponent<CarController>();
    EXPECT_EQ(Names(), (std::vector<std::string>{"B"}));
  }
  EXPECT_EQ(Names(), (std::vector<std::string>{"A"}));
}

// ---- cameras -------------------------------------------------------------------------

class ActiveMainCameraTest : public VehicleSceneManagerTest {
 protected:
  // In the current world, which a case may have replaced with its own.
  static engine::Camera* MakeCamera(const std::string& name, const std::string& tag = "MainCamera") {
    engine::GameObject* go = engine::World::Current().CreateGameObject(name);
    go->tag = tag;
    return go->AddComponent<engine::Camera>();
  }
  static std::string MainName() {
    engine::Camera* c = VehicleSceneManager::ActiveMainCamera();
    return c ? c->gameObject().name : "none";
  }
};

// With none set, the package looks through the engine's main camera.
TEST_F(ActiveMainCameraTest, FallsBackToTheFirstEnabledMainCameraOnAnActiveObject) {
  struct Case {
    const char* what;
    std::function<void()> build;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {"no camera", [] {}, "none"},
      {"untagged camera", [] { MakeCamera("Mapa", "Untagged"); }, "none"},
      {"first of two in creation order",
       [] {
         MakeCamera("Um");
         MakeCamera("Dois");
       },
       "Um"},
      {"disabled camera skipped",
       [] {
         MakeCamera("Um")->SetEnabled(false);
         MakeCamera("Dois");
       },
       "Dois"},
      {"inactive object skipped",
       [] {
         MakeCamera("Um")->gameObject().SetActive(false);
         MakeCamera("Dois");
       },
       "Dois"},
      {"second camera on the same object when the first is disabled",
       [] {
         // Both cameras sit on "Um", so the search has to go on to the second one there before it
         // moves to "Dois".
         engine::Camera* first = MakeCamera("Um");
         first->SetEnabled(false);
         first->gameObject().AddComponent<engine::Camera>();
         MakeCamera("Dois");
       },
       "Um"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::World fresh;  // each case alone in its world
    c.build();
    EXPECT_EQ(MainName(), c.expected);
    // The name cannot tell two cameras on one object apart; comparing pointers with the engine's
    // choice can.
    EXPECT_EQ(VehicleSceneManager::ActiveMainCamera(), engine::Camera::Main());
  }
}

TEST_F(ActiveMainCameraTest, CameraSetIsUsedWhileItLives) {
  MakeCamera("Principal");
  // Untagged, so the fallback could not find it: the name "CameraCarro" can come only from the
  // camera set by hand.
  engine::Camera* carro = MakeCamera("CameraCarro", "Untagged");
  VehicleSceneManager::SetActiveMainCamera(carro);
  EXPECT_EQ(MainName(), "CameraCarro");
  world.DestroyImmediate(&carro->gameObject());
  EXPECT_EQ(MainName(), "Principal");
  // Setting null undoes the choice: "Outra" still lives, yet the tagged "Principal" is found
  // again.
  VehicleSceneManager::SetActiveMainCamera(MakeCamera("Outra", "Untagged"));
  VehicleSceneManager::SetActiveMainCamera(nullptr);
  EXPECT_EQ(MainName(), "Principal");
}

}  // namespace
}  // namespace platform
