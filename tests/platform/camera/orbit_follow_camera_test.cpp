/*
 * Drives an orbit-follow camera through whole world steps and checks where it ends up and which
 * way it faces. The fixture builds a target to follow, a separate target to look at and the camera
 * that refers to both; each test moves those transforms, steps the world and reads the camera's
 * transform. Either reference may be empty, and the last two tests fix what the camera does then.
 */
#include "platform/camera/orbit_follow_camera.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.hpp"

namespace platform {
namespace {

using engine::Quaternion;
using engine::Vector3;

constexpr float kPasso = 1.0f / 60.0f;

class OrbitFollowCameraTest : public ::testing::Test {
 protected:
  OrbitFollowCameraTest() {
    alvo = world.CreateGameObject("Seguir01");
    foco = world.CreateGameObject("Focus01");
    camera = world.CreateGameObject("VisaoCam01")->AddComponent<OrbitFollowCamera>();
    camera->follow = &alvo->transform();
    camera->lookAt = &foco->transform();
  }

  // Compares by distance, since the rotations leave small rounding errors that exact equality
  // would reject.
  void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_LT(Vector3::Distance(actual, expected), 1e-4f) << actual << " != " << expected;
  }

  engine::World world;
  engine::GameObject* alvo = nullptr;
  engine::GameObject* foco = nullptr;
  OrbitFollowCamera* camera = nullptr;
};

TEST_F(OrbitFollowCameraTest, SitsBehindAndAboveTheFollowTargetLookingAtTheLookAtTarget) {
  struct Caso {
    const char* nome;
    Vector3 posicaoAlvo;
    float guinadaAlvo;  // degrees about the vertical axis
    Vector3 posicaoEsperada;
  };
  // distance 4, height 1.5 (the defaults)
  const std::vector<Caso> casos = {
      {"facing +z", {0, 1, 0}, 0.0f, {0, 2.5f, -4}},
      {"facing +x", {0, 1, 0}, 90.0f, {-4, 2.5f, 0}},
      {"facing -z, elsewhere", {10, 0, 5}, 180.0f, {10, 1.5f, 9}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    alvo->transform().SetPositionAndRotation(caso.posicaoAlvo, Quaternion::Euler(0, caso.guinadaAlvo, 0));
    foco->transform().SetPosition(caso.posicaoAlvo + Vector3(0, 0.5f, 0));
    world.Step(kPasso);
    const engine::Transform& t = camera->transform();
    ExpectNear(t.Position(), caso.posicaoEsperada);
    ExpectNear(t.Forward(), (foco->transform().Position() - t.Position()).Normalized());
  }
}

TEST_F(OrbitFollowCameraTest, FollowsTheTargetInTheFrameItMoved) {
  world.Step(kPasso);
  // Moved between two steps; the single step that follows must already bring the camera to x = 3,
  // with no lag or smoothing.
  alvo->transform().SetPosition({3, 0, 0});
  world.Step(kPasso);
  ExpectNear(camera->transform().Position(), {3, 1.5f, -4});
}

TEST_F(OrbitFollowCameraTest, WithoutALookAtTargetFacesTheWayTheFollowTargetFaces) {
  camera->lookAt.Reset();
  alvo->transform().SetRotation(Quaternion::Euler(0, 90, 0));
  world.Step(kPasso);
  ExpectNear(camera->transform().Forward(), Vector3::Right());
}

TEST_F(OrbitFollowCameraTest, WithoutAFollowTargetStaysWhereItIs) {
  // Destruction is deferred, so the flush is needed before the step. The camera still had this
  // transform as its follow target and must now treat it as gone.
  world.Destroy(alvo);
  world.FlushDestroyed();
  camera->transform().SetPosition({7, 7, 7});
  world.Step(kPasso);
  ExpectNear(camera->transform().Position(), {7, 7, 7});
}

}  // namespace
}  // namespace platform
