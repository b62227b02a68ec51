/*
 * Gives game code its input without a world in hand: each call fetches the InputState of the world
 * that is current at that moment and passes its arguments on. Nothing is stored here, so once
 * another world becomes current the same calls read and change that world's input. The first call
 * in a world makes its InputState, with the default names defined and nothing held.
 */
#pragma once
// Static view of the current world's input for game code (see InputState for the rules).

#include <string_view>

#include "engine/input/input_state.hpp"

namespace engine {

class Input {
 public:
  // The state itself: touches are injected and new names defined there.
  static InputState& State() { return World::Current().GetSystem<InputState>(); }

  static float GetAxis(std::string_view name) { return State().GetAxis(name); }
  // Same call as GetAxis, since the state keeps one value per axis.
  static float GetAxisRaw(std::string_view name) { return State().GetAxis(name); }
  static void SetAxis(std::string_view name, float value) { State().SetAxis(name, value); }

  static bool GetButton(std::string_view name) { return State().GetButton(name); }
  static bool GetButtonDown(std::string_view name) { return State().GetButtonDown(name); }
  static bool GetButtonUp(std::string_view name) { return State().GetButtonUp(name); }
  static void SetButton(std::string_view name, bool down) { State().SetButton(name, down); }

  // A key that was never set reads false and logs nothing, unlike an undefined button name.
  static bool GetKey(std::string_view name) { return State().GetKey(name); }
  static bool GetKeyDown(std::string_view name) { return State().GetKeyDown(name); }
  static bool GetKeyUp(std::string_view name) { return State().GetKeyUp(name); }
  static void SetKey(std::string_view name, bool down) { State().SetKey(name, down); }

  static bool GetMouseButton(int button) { return State().GetMouseButton(button); }
  static bool GetMouseButtonDown(int button) { return State().GetMouseButtonDown(button); }
  static bool GetMouseButtonUp(int button) { return State().GetMouseButtonUp(button); }
  static void SetMouseButton(int button, bool down) { State().SetMouseButton(button, down); }
  // Screen pixels, z always 0.
  static Vector3 MousePosition() {
    Vector2 p = State().MousePosition();
    return {p.x, p.y, 0.0f};
  }
  static void SetMousePosition(Vector2 screenPixels) { State().SetMousePosition(screenPixels); }

  static Vector3 Acceleration() { return State().Acceleration(); }
  static void SetAcceleration(Vector3 g) { State().SetAcceleration(g); }

  static int TouchCount() { return State().TouchCount(); }
  static Touch GetTouch(int index) { return State().GetTouch(index); }
  static std::vector<Touch> Touches() { return State().Touches(); }
  // Pass null for out to ask only whether the finger is listed; out is written only when the
  // result is true.
  static bool FindTouchById(int fingerId, Touch* out) { return State().FindTouchById(fingerId, out); }
};

}  // namespace engine
