// The map's edges: driving flat out or walking for a long time in any direction ends at a wall,
// on the ground, never off the map.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "content/content.hpp"
#include "content/mapa_novo.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/car/carro.hpp"
#include "game/character/personagem_controller.hpp"
#include "game/play/game_controller.hpp"
#include "platform/vehicle/car_camera.hpp"
#include "platform/vehicle/car_controller.hpp"

namespace content {
namespace {

using engine::Vector3;

constexpr float kPasso = 1.0f / 30.0f;
// The walls' inner faces stand this far from the centre along x and z.
constexpr float kDentroDasBordas = 246.0f;

class BordasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterAll(world);
    ASSERT_TRUE(world.LoadScene(kMapaNovo));
    world.Step(0.0f);
    ASSERT_NE(game::GameController::Instance(), nullptr);
  }
  void TearDown() override {
    engine::Input::SetAxis("Vertical", 0);
    engine::Input::SetAxis("Horizontal", 0);
    platform::CarCamera::onViewChanged = nullptr;
    platform::CarCamera::isTopCamera = false;
  }

  // Frames of `segundos` with the stick held; checks `objeto` at every frame and returns the
  // farthest it got from the centre along x or z.
  float Segurar(engine::Transform& objeto, float vertical, float horizontal, float segundos, float alturaMin,
                float alturaMax) {
    float longe = 0;
    for (int i = 0; i < static_cast<int>(segundos / kPasso); ++i) {
      engine::Input::SetAxis("Vertical", vertical);
      engine::Input::SetAxis("Horizontal", horizontal);
      world.Step(kPasso);
      const Vector3 p = objeto.Position();
      const float fora = std::max(std::fabs(p.x), std::fabs(p.z));
      longe = std::max(longe, fora);
      if (fora >= kDentroDasBordas || p.y < alturaMin || p.y > alturaMax) {
        ADD_FAILURE() << "off the ground or past the walls at frame " << i << ": " << p.x << ", " << p.y << ", " << p.z;
        break;
      }
    }
    return longe;
  }

  engine::World world;
};

TEST_F(BordasTest, EachEdgeHasANamedWallOfTheGroundsWholeLength) {
  for (const char* nome : {"MuroBordaNorte", "MuroBordaSul", "MuroBordaLeste", "MuroBordaOeste"}) {
    SCOPED_TRACE(nome);
    engine::GameObject* muro = engine::GameObject::Find(nome);
    ASSERT_NE(muro, nullptr);
    const auto* colisor = muro->GetComponent<engine::BoxCollider>();
    ASSERT_NE(colisor, nullptr);
    EXPECT_FALSE(colisor->isTrigger);
    EXPECT_EQ(muro->layer, 0) << "scenery: the camera boom stops on it too";
    EXPECT_FLOAT_EQ(colisor->size.x, 500);
  }
}

struct Rumo {
  const char* nome;
  float vertical, horizontal;  // the stick, on foot
  float guinada;               // the car's heading, degrees about the vertical axis
  Vector3 partidaCarro;        // clear of the map's objects along the heading
};

const std::vector<Rumo>& Rumos() {
  static const std::vector<Rumo> rumos = {
      {"north", 1, 0, 0, {100, 0, 0}},
      {"south", -1, 0, 180, {100, 0, 0}},
      {"east", 0, 1, 90, {0, 0, -100}},
      {"west", 0, -1, 270, {0, 0, -100}},
      {"northeast", 1, 1, 45, {0, 0, -100}},
  };
  return rumos;
}

void PrintTo(const Rumo& rumo, std::ostream* os) { *os << rumo.nome; }

class BordasRumoTest : public BordasTest, public ::testing::WithParamInterface<Rumo> {};

TEST_P(BordasRumoTest, TheCarAtFullThrottleStaysOnTheGroundInsideTheWalls) {
  game::Carro* carro = game::Carro::Instance();
  ASSERT_NE(carro, nullptr);
  auto* controle = carro->gameObject().GetComponent<platform::CarController>();
  ASSERT_NE(controle, nullptr);
  world.RunFor(1.0);
  carro->transform().SetPositionAndRotation(GetParam().partidaCarro + Vector3(0, 0.3f, 0),
                                            engine::Quaternion::Euler(0, GetParam().guinada, 0));
  world.RunFor(1.0);
  controle->canControl = true;
  controle->StartEngine();
  // On its wheels (its origin rides about 0.2 m up), at the wall after some 15 s and pressed on it
  // for the rest.
  const float longe = Segurar(carro->transform(), 1, 0, 60, -0.1f, 2.0f);
  EXPECT_GT(longe, kDentroDasBordas - 5) << "reached the wall";
  EXPECT_GT((carro->transform().Rotation() * Vector3::Up()).y, 0.9f) << "upright";
}

TEST_P(BordasRumoTest, TheWalkerStaysOnTheGroundInsideTheWalls) {
  game::PersonagemController* personagem = game::PersonagemController::Instance();
  ASSERT_NE(personagem, nullptr);
  personagem->transform().SetPosition({0, 0, -50});
  world.RunFor(0.5);
  const float longe = Segurar(personagem->transform(), GetParam().vertical, GetParam().horizontal, 90, -0.05f, 0.5f);
  EXPECT_GT(longe, kDentroDasBordas - 2) << "reached the wall";
}

INSTANTIATE_TEST_SUITE_P(Bordas, BordasRumoTest, ::testing::ValuesIn(Rumos()),
                         [](const ::testing::TestParamInfo<Rumo>& caso) { return std::string(caso.param.nome); });

}  // namespace
}  // namespace content
