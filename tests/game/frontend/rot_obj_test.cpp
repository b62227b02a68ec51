/*
 * Checks the yaw that a rotObj on one object gives to another object's transform, adding up the
 * angle step by step. The same axis value is held through idle, dragging and released steps, so
 * only the BeginDrag and EndDrag events decide whether it counts.
 */
#include "game/frontend/rot_obj.hpp"

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/ui_events.hpp"

namespace game {
namespace {

TEST(RotObjTest, KeepsTurningAndADragToTheRightTurnsItBack) {
  engine::World world;
  engine::GameObject* preview = world.CreateGameObject("Personagem");
  engine::GameObject* area = world.CreateGameObject("AreaGirar");
  auto* rot = area->AddComponent<rotObj>();
  rot->personagemtransform = &preview->transform();
  world.Step(0);
  // 0.1 s for 20 degrees is a steady 200 degrees a second.
  world.Step(0.1f);
  EXPECT_NEAR(preview->transform().EulerAngles().y, 20.0f, 1e-3f);

  engine::Input::SetAxis("Mouse X", 10.0f);  // not dragging: the axis does nothing
  world.Step(0.1f);
  EXPECT_NEAR(preview->transform().EulerAngles().y, 40.0f, 1e-3f);

  engine::PointerEventData data;
  engine::UiEvents::Send(engine::PointerEventKind::BeginDrag, *area, data);
  world.Step(0.1f);
  // 20 degrees of steady turn less 10 x 200 x 0.017453292 (34.9) against the drag.
  EXPECT_NEAR(preview->transform().EulerAngles().y, 40.0f + 20.0f - 34.906584f, 1e-3f);
  engine::UiEvents::Send(engine::PointerEventKind::EndDrag, *area, data);
  // The axis still reads 10, so a full step again (25.093416 + 20) shows that EndDrag stopped the
  // pull.
  world.Step(0.1f);
  EXPECT_NEAR(preview->transform().EulerAngles().y, 45.093416f, 1e-3f);
}

}  // namespace
}  // namespace game
