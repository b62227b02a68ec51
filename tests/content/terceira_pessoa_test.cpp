// The scenes of the alternative on-foot scripts as a player meets them, fingers by id.
#include "content/terceira_pessoa.hpp"

#include <gtest/gtest.h>

#include "content/content.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/touch_screen.hpp"
#include "game/character/third_person_input.hpp"

namespace content {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// Screen point at the middle of the named control, where a finger would press it. Neither lookup
// is checked, so the scene must be loaded first and hold that object with a RectTransform.
engine::Vector2 Centro(const char* nome) {
  return GameObject::Find(nome)->GetComponent<engine::RectTransform>()->ScreenRect().Center();
}

TEST(TerceiraPessoa, TheJoystickWalksTheDragOrbitsAndTheButtonJumps) {
  engine::World world;
  RegisterAll(world);
  ASSERT_TRUE(world.LoadScene(kCenaTerceiraPessoa));
  world.RunFor(0.5f, 60.0f);
  EXPECT_EQ(engine::Time::TargetFrameRate(), 60);
  const engine::Transform& player = GameObject::Find("Player")->transform();
  const engine::Transform& camera = engine::Camera::Main()->transform();
  const Vector3 inicio = player.Position();
  // The camera stands 4 units from the player on the +z side, so walking away from it lowers z.
  EXPECT_NEAR(camera.Position().z - inicio.z, 4.0f, 1e-3f);

  engine::TouchScreen& tela = engine::TouchScreen::Current();
  // Stick pushed up: away from the camera, along -z.
  tela.Down(0, Centro("Joystick"));
  // Finger 0 stays down here until Up(0), so the player keeps walking through the whole orbit
  // part.
  tela.Move(0, Centro("Joystick") + Vector2{0, 150});
  world.RunFor(1.0f, 60.0f);
  EXPECT_LT(player.Position().z, inicio.z - 2.0f);
  // A second finger orbits the camera by 50 pixels (10 degrees) while the first still walks.
  GameObject* olhar = tela.Down(1, Centro("AreaOlhar"));
  ASSERT_NE(olhar, nullptr);
  EXPECT_EQ(olhar->name, "AreaOlhar");
  // A frame between the press and the move makes the 50 pixels a drag from a point already seen,
  // at 0.2 degrees a pixel.
  world.Step(1.0f / 60);
  tela.Move(1, Centro("AreaOlhar") + Vector2{50, 0});
  world.Step(1.0f / 60);
  tela.Up(1);
  auto* input = GameObject::Find("Player")->GetComponent<game::ThirdPersonInput>();
  EXPECT_NEAR(input->CameraAngle, 10.0f, 1e-3f);
  const Vector3 antes = player.Position();
  world.RunFor(0.5f, 60.0f);
  // Lifting finger 1 must not release the stick that finger 0 still holds.
  EXPECT_LT(player.Position().z, antes.z - 0.5f);
  tela.Up(0);
  world.RunFor(0.5f, 60.0f);
  // The ground height is read only after the stick is let go and half a second has passed, so the
  // jump is measured from a standing player.
  const float chao = player.Position().y;
  tela.Down(2, Centro("BntPular"));
  world.RunFor(0.2f, 60.0f);
  EXPECT_GT(player.Position().y, chao + 0.2f);
  tela.Up(2);
}

TEST(OlharLivre, StartsTenDegreesUpAndTurnsByTheLookAxes) {
  engine::World world;
  RegisterAll(world);
  ASSERT_TRUE(world.LoadScene(kCenaOlharLivre));
  world.Step(1.0f / 60);
  const engine::Transform& camera = engine::Camera::Main()->transform();
  // The sine of 10 degrees is 0.17365, the height of a unit forward vector tilted up by that
  // angle.
  EXPECT_NEAR(camera.Forward().y, 0.17365f, 1e-4f);
  engine::Input::SetAxis("Mouse X", 0.9f);
  world.RunFor(1.0f, 60.0f);
  // An axis of 0.9 held for a second gives 90 degrees, about 1.5 per frame, so the tolerance of 2
  // allows one frame more or less.
  EXPECT_NEAR(camera.EulerAngles().y, 90.0f, 2.0f);
  EXPECT_NEAR(camera.Forward().y, 0.17365f, 1e-4f);
}

}  // namespace
}  // namespace content
