#include "game/frontend/tilt_window.hpp"

#include <gtest/gtest.h>

#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"

namespace game {
namespace {

// An 800 x 600 screen; the window leans towards the pointer, easing there over about a second.
TEST(TiltWindowTest, LeansTowardsThePointerWithinItsRange) {
  engine::World world;
  engine::GameObject* canvas = world.CreateGameObject("Canvas");
  canvas->AddComponent<engine::Canvas>();
  engine::GameObject* janela = world.CreateGameObject("Janela", &canvas->transform());
  janela->AddComponent<engine::RectTransform>();
  auto* tilt = janela->AddComponent<TiltWindow>();
  engine::Input::SetMousePosition({800, 0});  // the lower-right corner, and past the clamp below
  world.Step(0.1f);
  const engine::Vector2 primeiro = tilt->Tilt();
  EXPECT_NEAR(primeiro.x, 0.5f, 1e-5);  // 5 x 0.1 s of the way from 0 to 1
  EXPECT_NEAR(primeiro.y, -0.5f, 1e-5);
  world.RunFor(3.0);
  EXPECT_NEAR(tilt->Tilt().x, 1.0f, 1e-3);
  EXPECT_NEAR(tilt->Tilt().y, -1.0f, 1e-3);
  const engine::Vector3 angulos = janela->transform().LocalEulerAngles();
  EXPECT_NEAR(angulos.x, 3.0f, 1e-2);  // -(-1) x 3 degrees about x
  EXPECT_NEAR(angulos.y, 5.0f, 1e-2);  // 1 x 5 degrees about y
}

}  // namespace
}  // namespace game
