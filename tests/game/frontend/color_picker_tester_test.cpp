/*
 * Checks that the colour set on a tester reaches the picker at the start, and that later picker
 * changes are painted on the renderer's own material.
 */
#include "game/frontend/color_picker_tester.hpp"

#include <gtest/gtest.h>

#include "color_picker_fixture.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"

namespace game::test {
namespace {

using ColorPickerTesterTest = ColorPickerTeste;

TEST_F(ColorPickerTesterTest, ThePaintFollowsThePickerFromItsOwnStartingColour) {
  auto* material = world.CreateAsset<engine::Material>();
  material->name = "Amostra";
  engine::GameObject* amostra = world.CreateGameObject("Amostra");
  auto* renderer = amostra->AddComponent<engine::MeshRenderer>();
  renderer->sharedMaterials.emplace_back(material);
  auto* tester = amostra->AddComponent<ColorPickerTester>();
  tester->renderer = renderer;
  tester->picker = picker;
  // Set before the first step, since the start hands it to the picker, which would otherwise stay
  // red.
  tester->Color = engine::Color(0, 0.5f, 1, 1);
  world.Step(kPasso);
  EXPECT_EQ(picker->CurrentColor(), engine::Color(0, 0.5f, 1, 1));
  EXPECT_EQ(renderer->Materials().front()->color, engine::Color(0, 0.5f, 1, 1));
  picker->SetR(1);
  EXPECT_EQ(renderer->Materials().front()->color, engine::Color(1, 0.5f, 1, 1));
  // Materials() gives the renderer its own instances, so painting them leaves the asset white.
  EXPECT_EQ(material->color, engine::Color::White()) << "the shared material stays as it was";
}

}  // namespace
}  // namespace game::test
