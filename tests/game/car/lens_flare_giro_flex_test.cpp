/*
 * Checks how the brightness of the police light's two flares follows the camera in each frame. The
 * view from above gives 0.1 at whatever distance; otherwise the flares get 0.4 nearer than fifty
 * metres and 0.2 from there on. The camera comes from the vehicle package and is looked up again
 * once it is gone.
 */
#include "game/car/lens_flare_giro_flex.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "platform/vehicle/car_camera.hpp"
#include "platform/vehicle/vehicle_scene_manager.hpp"

namespace game {
namespace {

class LensFlareGiroFlexTest : public ::testing::Test {
 protected:
  LensFlareGiroFlexTest() {
    engine::GameObject* luz = world.CreateGameObject("GiroFlex");
    giro = luz->AddComponent<LensFlareGiroFlex>();
    giro->lensFlare01 = world.CreateGameObject("Flare01", &luz->transform())->AddComponent<engine::LensFlare>();
    giro->lensFlare02 = world.CreateGameObject("Flare02", &luz->transform())->AddComponent<engine::LensFlare>();
  }
  // The flag is static and outlives the world, so it is reset here even when a test ends early;
  // otherwise the next test would start in the top view.
  ~LensFlareGiroFlexTest() override { platform::CarCamera::isTopCamera = false; }

  engine::Camera* Camera(float z, const char* tag = "MainCamera") {
    engine::GameObject* go = world.CreateGameObject("Camera");
    go->tag = tag;
    // The light stays at the origin, so z alone is the distance.
    go->transform().localPosition = engine::Vector3(0, 0, z);
    return go->AddComponent<engine::Camera>();
  }
  void Brilhos(float esperado) {
    EXPECT_EQ(giro->lensFlare01->brightness, esperado);
    EXPECT_EQ(giro->lensFlare02->brightness, esperado);
  }

  engine::World world;
  LensFlareGiroFlex* giro = nullptr;
};

TEST_F(LensFlareGiroFlexTest, FlaresDimFromFiftyMetres) {
  struct Caso {
    float distancia;
    float brilho;
  };
  engine::Camera* camera = Camera(0);
  // The limit itself counts as far: 50 gives 0.2 and 49.9 gives 0.4.
  for (const Caso& caso : std::vector<Caso>{{50.0f, 0.2f}, {49.9f, 0.4f}, {0.0f, 0.4f}, {300.0f, 0.2f}}) {
    SCOPED_TRACE(caso.distancia);
    camera->transform().localPosition = engine::Vector3(0, 0, caso.distancia);
    world.Step(0.02f);
    Brilhos(caso.brilho);
  }
}

TEST_F(LensFlareGiroFlexTest, TheTopViewKeepsThemFaintAtAnyDistance) {
  Camera(10);
  platform::CarCamera::isTopCamera = true;
  world.Step(0.02f);
  Brilhos(0.1f);
  platform::CarCamera::isTopCamera = false;
  world.Step(0.02f);
  Brilhos(0.4f);
}

TEST_F(LensFlareGiroFlexTest, WithoutACameraNothingChangesAndAGoneCameraIsReplaced) {
  world.Step(0.02f);
  // With no camera the flares keep the brightness they were created with.
  Brilhos(1.0f);
  // Without the tag, this camera can only be found because it is set as the active one below.
  engine::Camera* perto = Camera(10, "Untagged");
  platform::VehicleSceneManager::SetActiveMainCamera(perto);
  world.Step(0.02f);
  Brilhos(0.4f);
  Camera(80);  // tagged: what the package offers once its own camera is gone
  world.Destroy(&perto->gameObject());
  world.Step(0.02f);
  // The first step carries out the destroy; the second gives the light a frame in which the old
  // camera is gone, and the one at 80 metres dims the flares.
  world.Step(0.02f);
  Brilhos(0.2f);
}

}  // namespace
}  // namespace game
