// The program's state on the play map: the camera the player looks through.
#include "app/game_state.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "content/content.hpp"
#include "content/mapa_novo.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "game/play/game_controller.hpp"
#include "platform/vehicle/car_camera.hpp"

namespace app {
namespace {

std::string Valor(engine::World& world, const std::string& chave) {
  for (const auto& [k, v] : GameState(world))
    if (k == chave) return v;
  return "(missing)";
}

std::string Trio(const engine::Vector3& v) {
  char texto[96];
  std::snprintf(texto, sizeof texto, "%.3f,%.3f,%.3f", v.x, v.y, v.z);
  return texto;
}

TEST(GameStateTest, CameraShowsWhereTheSeenCameraIsAndWhichWayItFaces) {
  engine::World world;
  EXPECT_EQ(Valor(world, "camera"), "none");

  content::RegisterAll(world);
  ASSERT_TRUE(world.LoadScene(content::kMapaNovo));
  world.RunFor(0.5);
  game::GameController* hub = game::GameController::Instance();
  ASSERT_NE(hub, nullptr);
  const engine::Camera* vista = engine::Camera::Main();
  ASSERT_NE(vista, nullptr);
  const std::string visao1 = Valor(world, "camera");
  EXPECT_EQ(visao1, Trio(vista->transform().Position()) + " facing " + Trio(vista->transform().Forward()));
  // Behind the character, which stands at (0, 0, -3), looking along +z.
  EXPECT_EQ(visao1.substr(visao1.find(" facing ")), " facing 0.000,0.000,1.000");

  hub->PlayerMudarCamera(2);
  world.RunFrames(2);
  EXPECT_NE(Valor(world, "camera"), visao1);
  EXPECT_EQ(Valor(world, "camera"),
            Trio(vista->transform().Position()) + " facing " + Trio(vista->transform().Forward()));

  platform::CarCamera::onViewChanged = nullptr;
  platform::CarCamera::isTopCamera = false;
}

}  // namespace
}  // namespace app
