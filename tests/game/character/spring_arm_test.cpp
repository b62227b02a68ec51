#include "game/character/spring_arm.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"

namespace game::NaltoCharacter {
namespace {

constexpr float kFrame = 0.02f;

// An arm at (0, 10, 0) looking along +z, its socket and camera; an optional wall behind it whose
// face is `parede` metres away.
struct CenaBraco {
  explicit CenaBraco(std::optional<float> parede, bool comCamera = false) {
    if (parede) {
      engine::GameObject* wall = world.CreateGameObject("Parede");
      wall->transform().SetPosition({0, 10, -*parede - 0.5f});
      wall->AddComponent<engine::BoxCollider>()->size = {10, 10, 1};
      wall->layer = 3;
    }
    engine::GameObject* armGo = world.CreateGameObject("Arm");
    armGo->transform().SetPosition({0, 10, 0});
    socket = world.CreateGameObject("Socket", &armGo->transform());
    arm = armGo->AddComponent<SpringArm>();
    arm->CollisionSocket = &socket->transform();
    arm->CollisionMask = 1 << 3;
    if (comCamera) {
      camera = world.CreateGameObject("Camera", &socket->transform())->AddComponent<engine::Camera>();
      camera->aspect = 1;
      arm->Camera = camera;
    }
  }
  float Comprimento() const { return -socket->transform().localPosition.z; }

  engine::World world;
  SpringArm* arm = nullptr;
  engine::GameObject* socket = nullptr;
  engine::Camera* camera = nullptr;
};

TEST(SpringArmTest, TheSocketGoesToTheLengthTheProbeLeaves) {
  struct Caso {
    const char* nome;
    std::optional<float> parede;  // distance from the arm to the wall's face
    float raio;
    float speedDamp;
    float depoisDeUmQuadro;  // boom length after one frame
  };
  // The probe's centre stops a radius short of the face.
  const std::vector<Caso> casos = {
      {"nothing in the way", std::nullopt, 0.25f, 0, 3.0f},
      {"a wall snaps the socket", 1.45f, 0.25f, 0, 1.2f},
      {"a zero radius still probes", 1.2f, 0, 0, 1.199f},
      {"wall beyond the target length", 5.0f, 0.25f, 0, 3.0f},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nome);
    CenaBraco c(k.parede);
    c.arm->CollisionRadius = k.raio;
    c.arm->SpeedDamp = k.speedDamp;
    c.world.Step(kFrame);
    EXPECT_NEAR(c.Comprimento(), k.depoisDeUmQuadro, 2e-3f);
    EXPECT_EQ(c.arm->CollisionRadius, k.raio);  // no camera: the scene's radius stays
  }
}

TEST(SpringArmTest, ASmoothingTimeGlidesTheSocketThere) {
  CenaBraco c(1.45f);
  c.arm->SpeedDamp = 0.3f;
  c.world.Step(kFrame);
  EXPECT_GT(c.Comprimento(), 0.0f);
  EXPECT_LT(c.Comprimento(), 0.5f);
  for (int i = 0; i < 150; ++i) c.world.Step(kFrame);
  EXPECT_NEAR(c.Comprimento(), 1.2f, 2e-3f);
}

TEST(SpringArmTest, ACameraSetsTheProbeRadiusFromItsNearPlaneAndSitsOnIt) {
  CenaBraco c(std::nullopt, true);
  c.camera->fieldOfView = 90;
  c.camera->nearClipPlane = 0.5f;
  c.arm->CameraViewportExtentsMultipllier = 2;
  c.world.Step(kFrame);
  // Half height tan(45°) x 0.5 x 2 = 1, half width 1 at aspect 1.
  EXPECT_NEAR(c.arm->CollisionRadius, 1.41421f, 1e-4f);
  EXPECT_EQ(c.camera->transform().localPosition, engine::Vector3(0, 0, -0.5f));
}

// Lent to another view, the camera stays where that view put it; back on the socket the arm places
// it again.
TEST(SpringArmTest, OnlyACameraOnTheSocketIsPlaced) {
  CenaBraco c(std::nullopt, true);
  engine::GameObject* outra = c.world.CreateGameObject("OutraVista");
  c.camera->transform().SetParent(&outra->transform(), false);
  c.camera->transform().localPosition = engine::Vector3::Zero();
  c.world.Step(kFrame);
  EXPECT_EQ(c.camera->transform().localPosition, engine::Vector3::Zero());
  c.camera->transform().SetParent(&c.socket->transform(), false);
  c.world.Step(kFrame);
  EXPECT_EQ(c.camera->transform().localPosition, engine::Vector3(0, 0, -0.3f));
}

}  // namespace
}  // namespace game::NaltoCharacter
