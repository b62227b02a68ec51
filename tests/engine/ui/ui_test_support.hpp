#pragma once
// A world with one canvas for the user interface tests, and a helper that adds widgets to it.

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/world.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {

class UiTest : public ::testing::Test {
 protected:
  UiTest() {
    canvasObject = world.CreateGameObject("Canvas");
    canvas = canvasObject->AddComponent<Canvas>();
    canvasObject->AddComponent<RectTransform>();
  }

  // An object with a RectTransform of the given size under `parent` (the canvas by default),
  // carrying a T made from args.
  template <class T, class... Args>
  T* Add(const std::string& name, GameObject* parent = nullptr, Vector2 size = {100, 100}, Args&&... args) {
    GameObject* go = world.CreateGameObject(name, &(parent ? parent : canvasObject)->transform());
    RectTransform* rt = go->AddComponent<RectTransform>();
    rt->sizeDelta = size;
    if constexpr (std::is_same_v<T, RectTransform>) return rt;
    else return go->AddComponent<T>(std::forward<Args>(args)...);
  }

  World world;
  GameObject* canvasObject = nullptr;
  Canvas* canvas = nullptr;
};

}  // namespace engine
