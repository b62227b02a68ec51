/*
 * Checks the cinematic camera rig and the interpolation fix of two camera mounts by stepping a
 * small world by hand. The rig tests register a car controller as the player's vehicle, step the
 * world and compare the rig's place and heading with a point raised above the car. That
 * registration is static and does not belong to the world, so the fixture clears it after each
 * test. The mount tests reach their physics steps through the frame times they pass, so the size
 * and order of those steps matter.
 */
#include "game/play/vexo_cinematic_camera.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/world.hpp"
#include "engine/log/log.hpp"
#include "engine/physics/rigidbody.hpp"
#include "platform/vehicle/car_controller.hpp"
#include "platform/vehicle/vehicle_scene_manager.hpp"

namespace game {
namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

constexpr float kPasso = 1.0f / 60.0f;

bool Perto(const Vector3& a, const Vector3& b, float tolerancia = 1e-3f) { return Vector3::Distance(a, b) < tolerancia; }

// A rig at the origin and a vehicle (a bare car controller) that is not the player's yet.
class CinematicaTest : public ::testing::Test {
 protected:
  CinematicaTest() {
    rig = world.CreateGameObject("Rig")->AddComponent<Vexo_CinematicCamera>();
    GameObject* go = world.CreateGameObject("Carro");
    go->transform().SetPosition({20, 0, 30});
    carro = go->AddComponent<platform::CarController>();
  }
  // The destructor body runs before the members are destroyed, so the registration is cleared
  // while the car still exists. Otherwise the next test would begin with a dead car as the
  // player's.
  ~CinematicaTest() override { platform::VehicleSceneManager::RegisterPlayer(nullptr); }

  engine::World world;
  Vexo_CinematicCamera* rig = nullptr;
  platform::CarController* carro = nullptr;
};

TEST_F(CinematicaTest, StartMakesAPivotUnderTheRigUnlessTheSceneSetOne) {
  world.Step(kPasso);
  GameObject* pivot = rig->pivot.Get();
  ASSERT_NE(pivot, nullptr);
  EXPECT_EQ(pivot->name, "Pivot");
  EXPECT_EQ(pivot->transform().Parent(), &rig->transform());
  EXPECT_EQ(pivot->transform().localPosition, Vector3::Zero());

  GameObject* dado = world.CreateGameObject("MeuPivot");
  auto* outro = world.CreateGameObject("Rig2")->AddComponent<Vexo_CinematicCamera>();
  // Set before the next step, so the rig already has a pivot when it starts; the empty child list
  // below shows that it made none of its own.
  outro->pivot = dado;
  world.Step(kPasso);
  EXPECT_EQ(outro->pivot.Get(), dado);
  EXPECT_TRUE(outro->transform().Children().empty());
}

TEST_F(CinematicaTest, WithoutAPlayerVehicleTheRigStaysPut) {
  rig->transform().SetPosition({1, 2, 3});
  world.RunFrames(10);
  EXPECT_EQ(rig->transform().Position(), (Vector3{1, 2, 3}));
}

TEST_F(CinematicaTest, ItSitsTenMetresInFrontOfTheVehicleLookingBackAtTheRaisedAimPoint) {
  platform::VehicleSceneManager::RegisterPlayer(carro);
  rig->transform().SetRotation(Quaternion::Euler(0, 180, 0));  // already facing the car's front
  for (float altura : {1.0f, 0.0f, 2.5f}) {
    SCOPED_TRACE(altura);
    // Changed on a living rig, so the height has to be read again each frame. With 2.5 the aim
    // point is (20, 2.5, 30) and the rig belongs at (20, 2.5, 40).
    rig->alturaCam = altura;
    rig->targetFOV = 20.0f;  // read by nothing
    world.Step(kPasso);
    const Vector3 mira = carro->transform().Position() + Vector3(0, altura, 0);
    EXPECT_TRUE(Perto(rig->transform().Position(), mira + Vector3(0, 0, 10)));
    EXPECT_TRUE(Perto(rig->CameraTargetPosition(), rig->transform().Position()));
    EXPECT_TRUE(Perto(rig->transform().Forward(), {0, 0, -1}));
  }
}

// The turn lags (frame time x 3 of what is left each frame); the place follows the turn at once.
TEST_F(CinematicaTest, AfterTheVehicleTurnsTheRigSwingsRoundWithALag) {
  platform::VehicleSceneManager::RegisterPlayer(carro);
  rig->transform().SetRotation(Quaternion::Euler(0, 180, 0));
  world.Step(kPasso);
  carro->transform().SetRotation(Quaternion::Euler(0, 90, 0));  // now facing +x
  const Vector3 mira = carro->transform().Position() + Vector3(0, 1, 0);
  world.Step(kPasso);
  const float primeiro = rig->transform().EulerAngles().y;
  // The car's new front asks for a heading of 270, so 90 degrees are left. One frame covers 1/60 x
  // 3 = 5 % of them, 4.5 degrees, which gives about 184.5, between the bounds of 181 and 185.
  EXPECT_GT(primeiro, 180.0f + 1.0f);
  EXPECT_LT(primeiro, 180.0f + 90.0f * 3 * kPasso + 0.5f);
  for (int i = 0; i < 10; ++i) {
    world.Step(kPasso);
    EXPECT_NEAR(Vector3::Distance(rig->transform().Position(), mira), 10.0f, 1e-3f) << "frame " << i;
    EXPECT_TRUE(Perto(rig->transform().Position() + rig->transform().Forward() * 10.0f, mira));
  }
  // Each frame leaves about 95 % of the turn, so after some 300 frames practically nothing of it
  // remains.
  world.RunFor(5.0);
  EXPECT_TRUE(Perto(rig->transform().Position(), mira + Vector3(10, 0, 0), 0.01f)) << "in front of the car again";
}

// Each mount's fix: interpolation off after the next physics step, on again after the one after.
TEST(CamFixShakeTest, TheInterpolationIsOffForOnePhysicsStepThenOnAgain) {
  const std::function<void(GameObject&)> montagens[] = {
      [](GameObject& go) { go.AddComponent<Cam1>()->FixShake(); },
      [](GameObject& go) { go.AddComponent<Cam2>()->FixShake(); },
  };
  int n = 1;
  for (const auto& montar : montagens) {
    SCOPED_TRACE("Cam" + std::to_string(n++));
    // A new world for each mount, so that physics time gathered for one does not shift the steps
    // of the next.
    engine::World world;
    GameObject* go = world.CreateGameObject("Montagem");
    auto* corpo = go->AddComponent<engine::Rigidbody>();
    corpo->isKinematic = true;
    corpo->interpolation = engine::RigidbodyInterpolation::Interpolate;
    world.Step(0.0f);
    montar(*go);
    world.Step(0.01f);  // too short for a step
    EXPECT_EQ(corpo->interpolation, engine::RigidbodyInterpolation::Interpolate);
    world.Step(0.01f);  // the first step
    EXPECT_EQ(corpo->interpolation, engine::RigidbodyInterpolation::None);
    world.Step(0.02f);  // the second
    EXPECT_EQ(corpo->interpolation, engine::RigidbodyInterpolation::Interpolate);
  }
}

TEST(CamFixShakeTest, AMountWithoutABodyOrThatLosesItDoesNothing) {
  engine::LogCapture log;
  engine::World world;
  auto* sem = world.CreateGameObject("SemCorpo")->AddComponent<Cam1>();
  GameObject* go = world.CreateGameObject("Montagem");
  auto* corpo = go->AddComponent<engine::Rigidbody>();
  auto* cam = go->AddComponent<Cam2>();
  world.Step(0.0f);
  sem->FixShake();
  cam->FixShake();
  cam->FixShake();  // a second fix alongside the first
  // Both fixes are still waiting when the body goes, so they have to finish on an object without
  // one and log no error.
  world.Destroy(corpo);
  world.RunFrames(5);
  EXPECT_EQ(go->GetComponent<engine::Rigidbody>(), nullptr);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace game
