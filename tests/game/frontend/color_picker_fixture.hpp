#pragma once
// What the colour picker's control tests share: a world with a canvas (800 x 600, one pixel a unit)
// and a picker that edits no car, so only its own colour and its events are at stake.

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/frontend/color_picker.hpp"

namespace game::test {

class ColorPickerTeste : public ::testing::Test {
 protected:
  static constexpr float kPasso = 1.0f / 60.0f;

  ColorPickerTeste() {
    canvasObject = world.CreateGameObject("Canvas");
    canvasObject->AddComponent<engine::Canvas>();
    canvasObject->AddComponent<engine::RectTransform>();
    picker = Objeto("Picker", canvasObject, {400, 400})->AddComponent<ColorPicker>();
    picker->onValueChanged.AddListener([this](engine::Color c) { cores.push_back(c); });
    picker->onHSVChanged.AddListener([this](float h, float s, float v) { hsvs.push_back({h, s, v}); });
  }

  // An object with a rect of that size at its parent's centre.
  engine::GameObject* Objeto(const std::string& nome, engine::GameObject* pai, engine::Vector2 tamanho = {100, 100}) {
    engine::GameObject* go = world.CreateGameObject(nome, &pai->transform());
    go->AddComponent<engine::RectTransform>()->sizeDelta = tamanho;
    return go;
  }
  // The picker's start (it applies once), then the events are forgotten.
  void Iniciar() {
    world.Step(kPasso);
    cores.clear();
    hsvs.clear();
  }

  engine::World world;
  engine::GameObject* canvasObject = nullptr;
  ColorPicker* picker = nullptr;
  std::vector<engine::Color> cores;  // every onValueChanged
  struct Hsv {
    float h, s, v;
  };
  std::vector<Hsv> hsvs;  // every onHSVChanged
};

}  // namespace game::test
