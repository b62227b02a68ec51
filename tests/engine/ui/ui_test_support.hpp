#pragma once
// A world with one canvas for the user interface tests, and a helper that adds widgets to it.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/pointer_events.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {

// Answers every pointer event and writes "<name> <event>" into a shared list; with `fingers` set,
// "<name> <event> <pointer id>", then the x of the delta when it moved.
class PointerRecorder final : public Component,
                       public PointerDownHandler,
                       public PointerUpHandler,
                       public PointerClickHandler,
                       public InitializePotentialDragHandler,
                       public BeginDragHandler,
                       public DragHandler,
                       public EndDragHandler {
 public:
  explicit PointerRecorder(std::vector<std::string>& log, std::string recorderName = "") : out(log), label(std::move(recorderName)) {}
  std::vector<std::string>& out;
  std::string label;  // the object's name when empty
  std::vector<PointerEventData> received;
  std::function<void()> onDown;
  bool fingers = false;

  void Note(const char* what, const PointerEventData& d) {
    std::string line = (label.empty() ? gameObject().name : label) + " " + what;
    if (fingers) {
      line += " " + std::to_string(d.pointerId);
      if (d.delta != Vector2{}) line += " " + std::to_string(static_cast<int>(d.delta.x));
    }
    out.push_back(std::move(line));
    received.push_back(d);
  }
  void OnPointerDown(const PointerEventData& d) override {
    Note("down", d);
    if (onDown) onDown();
  }
  void OnPointerUp(const PointerEventData& d) override { Note("up", d); }
  void OnPointerClick(const PointerEventData& d) override { Note("click", d); }
  void OnInitializePotentialDrag(const PointerEventData& d) override { Note("potential", d); }
  void OnBeginDrag(const PointerEventData& d) override { Note("begin", d); }
  void OnDrag(const PointerEventData& d) override { Note("drag", d); }
  void OnEndDrag(const PointerEventData& d) override { Note("end", d); }
};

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
