/*
 * Checks where the car camera stands and looks in each of its views, for a car that is turned and
 * moved. ChangeCamera picks the view and SetTarget the car; the camera is then placed in
 * LateUpdate, so each test steps the world or calls LateUpdate before it looks. The view callback
 * and the top-view flag are static, shared by all cameras in the process.
 */
#include "platform/vehicle/car_camera.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"

namespace platform {
namespace {

using engine::Quaternion;
using engine::Vector3;

void ExpectNear(const Vector3& a, const Vector3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-3f);
  EXPECT_NEAR(a.y, b.y, 1e-3f);
  EXPECT_NEAR(a.z, b.z, 1e-3f);
}

class CarCameraTest : public ::testing::Test {
 protected:
  CarCameraTest() {
    car = world.CreateGameObject("Carro");
    // Turned to face +x: a camera that ignores the car's heading ends up beside it, not behind.
    car->transform().SetPositionAndRotation({10, 0, 5}, Quaternion::Euler(0, 90, 0));
    camera = world.CreateGameObject("CameraCarro")->AddComponent<CarCamera>();
    camera->SetTarget(car);
  }
  ~CarCameraTest() override {
    // Statics outlive the fixture; left set, they would reach the next test.
    CarCamera::onViewChanged = nullptr;
    CarCamera::isTopCamera = false;
  }

  engine::World world;
  engine::GameObject* car = nullptr;
  CarCamera* camera = nullptr;
};

// Third person is 6 behind and 2.5 up: from (10, 0, 5) facing +x that is (4, 2.5, 5), aimed at a
// point 1 above the car's origin. The driver's eye is 0.37 to the car's left, which is world +z
// here.
TEST_F(CarCameraTest, EachViewSitsWhereItShouldAroundTheTurnedCar) {
  struct Caso {
    const char* nome;
    CarCamera::CameraMode modo;
    Vector3 posicao;
    Vector3 olhando;  // the camera's forward
  };
  // Car space x right, z forward; facing +x, the car's right is world -z.
  const std::vector<Caso> casos = {
      {"terceira pessoa", CarCamera::CameraMode::ThirdPerson, {10 - 6, 2.5f, 5},
       Vector3(6, -1.5f, 0).Normalized()},
      {"primeira pessoa", CarCamera::CameraMode::FirstPerson, {10 + 0.1f, 1.15f, 5 + 0.37f}, {1, 0, 0}},
      {"de cima", CarCamera::CameraMode::Top, {10, 25, 5}, {0, -1, 0}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    camera->ChangeCamera(caso.modo);
    world.Step(0.02f);
    ExpectNear(camera->transform().Position(), caso.posicao);
    ExpectNear(camera->transform().Forward(), caso.olhando);
  }
}

TEST_F(CarCameraTest, FollowsTheCarAsItMovesAndStaysPutWithoutOne) {
  world.Step(0.02f);
  car->transform().SetPosition({30, 0, 5});
  world.Step(0.02f);
  // One short step is enough to arrive: the camera doesn't trail behind the car.
  ExpectNear(camera->transform().Position(), {30 - 6, 2.5f, 5});

  camera->SetTarget(nullptr);
  car->transform().SetPosition({60, 0, 5});
  world.Step(0.02f);
  // Still 24, not 54: without a target it keeps its last place.
  ExpectNear(camera->transform().Position(), {30 - 6, 2.5f, 5});
}

TEST_F(CarCameraTest, TheThirdPersonViewTakesItsFieldOfViewAndLooksDownByItsPitch) {
  auto* lente = camera->gameObject().AddComponent<engine::Camera>();
  camera->ChangeCamera(CarCamera::CameraMode::ThirdPerson);
  // Called directly, so nothing else in the world moves between the two readings.
  camera->LateUpdate();
  const Vector3 semInclinacao = camera->transform().Forward();
  const Vector3 posicao = camera->transform().Position();
  camera->thirdPersonMinimumFov = 25;
  camera->thirdPersonPitch = 14;
  camera->LateUpdate();
  EXPECT_FLOAT_EQ(lente->fieldOfView, 25);
  // The same place, looking 14 degrees further down.
  ExpectNear(camera->transform().Position(), posicao);
  // The view already looks down about 14 degrees, as 1.5 over 6 gives. The pitch has to add to
  // that: if it replaced it, the angle between the two would be close to 0.
  EXPECT_NEAR(Vector3::Angle(semInclinacao, camera->transform().Forward()), 14, 0.05f);
  // The angle has no sign, so this tells down from up.
  EXPECT_LT(camera->transform().Forward().y, semInclinacao.y);
  // The other views keep their own.
  lente->fieldOfView = 60;
  camera->ChangeCamera(CarCamera::CameraMode::FirstPerson);
  camera->LateUpdate();
  // Neither the 25 nor the pitch, both still set, may reach this view.
  EXPECT_FLOAT_EQ(lente->fieldOfView, 60);
  ExpectNear(camera->transform().Forward(), car->transform().Forward());
}

}  // namespace
}  // namespace platform
