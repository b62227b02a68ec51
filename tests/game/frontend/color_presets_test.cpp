/*
 * Checks how preset buttons mirror a colour list that is looked up by id in a registry. Each test
 * sets the picker's defaults and, where needed, the stored list, then builds controls with Novo
 * and lets Iniciar run their start. That order matters, because the start decides whether the list
 * is refilled and which buttons show.
 */
#include "game/frontend/color_presets.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "color_picker_fixture.hpp"
#include "engine/ui/image.hpp"
#include "game/frontend/preset_list.hpp"

namespace game::test {
namespace {

// Tests count on there being three entries, with black at index 1 and blue at index 2.
const std::vector<engine::Color> kPadrao = {engine::Color::White(), engine::Color::Black(), engine::Color::Blue()};

class ColorPresetsTest : public ColorPickerTeste {
 protected:
  // A control with `botoes` preset buttons and its add button, under the picker's list id.
  ColorPresets* Novo(int botoes) {
    engine::GameObject* go = Objeto("Presets", canvasObject);
    auto* presets = go->AddComponent<ColorPresets>();
    presets->picker = picker;
    // Each button needs an Image, because its colour is shown and read back through that
    // component.
    for (int i = 0; i < botoes; ++i) {
      engine::GameObject* b = Objeto("Preset" + std::to_string(i), go, {20, 20});
      b->AddComponent<engine::Image>();
      presets->presets.emplace_back(b);
    }
    presets->createPresetImage = Objeto("Novo", go, {20, 20})->AddComponent<engine::Image>();
    return presets;
  }
  static std::vector<bool> Mostrados(const ColorPresets& p) {
    std::vector<bool> out;
    for (const auto& b : p.presets) out.push_back(b->ActiveSelf());
    return out;
  }
  static engine::Color CorDoBotao(const ColorPresets& p, int i) {
    return p.presets[static_cast<std::size_t>(i)]->GetComponent<engine::Image>()->color;
  }
};

// One stored colour against three defaults is too short, so the list is replaced, not topped up:
// red is gone. Three of the five buttons then show, and the add button stays because two are free.
TEST_F(ColorPresetsTest, TheStartFillsAShortListFromTheDefaultsAndShowsIt) {
  picker->Setup.PresetColorsId = "curta";
  picker->Setup.DefaultPresetColors = kPadrao;
  PresetListRegistry::Get("curta")->SetColors({engine::Color::Red()});
  ColorPresets* presets = Novo(5);
  Iniciar();
  EXPECT_EQ(PresetListRegistry::Get("curta")->colors, kPadrao);
  EXPECT_EQ(Mostrados(*presets), (std::vector<bool>{true, true, true, false, false}));
  EXPECT_EQ(CorDoBotao(*presets, 2), engine::Color::Blue());
  EXPECT_TRUE(presets->createPresetImage->gameObject().ActiveSelf());
}

// Three stored colours against three defaults: an equal count is already enough, so nothing is
// overwritten.
TEST_F(ColorPresetsTest, AListHoldingEnoughIsLeftAsItIs) {
  const std::vector<engine::Color> guardadas = {engine::Color::Red(), engine::Color::Green(), engine::Color::Gray()};
  picker->Setup.PresetColorsId = "cheia";
  picker->Setup.DefaultPresetColors = kPadrao;
  PresetListRegistry::Get("cheia")->SetColors(guardadas);
  Novo(4);
  Iniciar();
  EXPECT_EQ(PresetListRegistry::Get("cheia")->colors, guardadas);
}

// Four colours on three buttons leave no free button for a new preset, so the add button goes
// away.
TEST_F(ColorPresetsTest, MoreColoursThanButtonsShowsOnlyTheButtonsAndHidesTheAddButton) {
  picker->Setup.DefaultPresetColors = {engine::Color::Red(), engine::Color::Green(), engine::Color::Blue(), engine::Color::White()};
  ColorPresets* presets = Novo(3);
  Iniciar();
  EXPECT_EQ(Mostrados(*presets), (std::vector<bool>{true, true, true}));
  EXPECT_FALSE(presets->createPresetImage->gameObject().ActiveSelf());
}

TEST_F(ColorPresetsTest, ControlsWithOneIdShareTheListAndAnAddedColourShowsOnBoth) {
  picker->Setup.DefaultPresetColors = kPadrao;
  ColorPresets* um = Novo(5);
  ColorPresets* outro = Novo(5);
  Iniciar();
  // The add button previews the colour that CreatePresetButton would store.
  picker->SetCurrentColor(engine::Color(0.1f, 0.2f, 0.3f, 1));
  EXPECT_EQ(um->createPresetImage->color, engine::Color(0.1f, 0.2f, 0.3f, 1));
  um->CreatePresetButton();
  EXPECT_EQ(PresetListRegistry::Get("default")->colors.size(), 4u);
  // The new colour follows the three defaults, so it sits at index 3, and the other control shows
  // it without being told directly.
  EXPECT_EQ(CorDoBotao(*outro, 3), engine::Color(0.1f, 0.2f, 0.3f, 1));
  EXPECT_EQ(Mostrados(*outro), (std::vector<bool>{true, true, true, true, false}));
  // Choosing a preset sets the picker's colour.
  outro->PresetSelect(*outro->presets[1]->GetComponent<engine::Image>());
  EXPECT_EQ(picker->CurrentColor(), engine::Color::Black());
}

TEST_F(ColorPresetsTest, EachWorldHasItsOwnLists) {
  PresetListRegistry::Get("default")->AddColor(engine::Color::Red());
  {
    // While this inner world lives, the registry answers with its lists; once it is destroyed, the
    // outer world's list is found again with its one colour.
    engine::World outro;
    EXPECT_TRUE(PresetListRegistry::Get("default")->colors.empty());
  }
  EXPECT_EQ(PresetListRegistry::Get("default")->colors.size(), 1u);
}

}  // namespace
}  // namespace game::test
