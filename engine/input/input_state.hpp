#pragma once
// One world's input: named axes and buttons, keys, mouse buttons, mouse position and
// touches, all injected by the program or a test. It lives on the world
// (World::GetSystem<InputState>()), so each world starts with nothing held.

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/world.hpp"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position;       // screen pixels, origin at the bottom left
  Vector2 deltaPosition;  // pixels moved during the touch's frame
  TouchPhase phase = TouchPhase::Began;
};

class InputState final : public WorldSystem {
 public:
  explicit InputState(World& world);

  // Names the game may read. The usual axes and buttons are defined from the start; reading
  // or setting another name logs one error per name and reads 0 / false.
  void DefineAxis(std::string name);
  void DefineButton(std::string name);
  bool HasAxis(std::string_view name) const;
  bool HasButton(std::string_view name) const;

  // An axis holds the value it was given until it is given another. There is no smoothing:
  // the raw and the smoothed reading are the same number.
  void SetAxis(std::string_view name, float value);
  float GetAxis(std::string_view name);

  // Down and up read true only in the frame a change belongs to: the frame running when it
  // was made, or the next frame when made between frames. Between frames, reads describe the
  // frame that just ran. A press and a release in one frame read as both down and up.
  void SetButton(std::string_view name, bool down);
  bool GetButton(std::string_view name);
  bool GetButtonDown(std::string_view name);
  bool GetButtonUp(std::string_view name);

  // Keys by name ("escape", "space"): any name, no definition needed.
  void SetKey(std::string_view name, bool down);
  bool GetKey(std::string_view name) const;
  bool GetKeyDown(std::string_view name) const;
  bool GetKeyUp(std::string_view name) const;

  // 0 left, 1 right, 2 middle; other numbers log an error and read false.
  void SetMouseButton(int button, bool down);
  bool GetMouseButton(int button) const;
  bool GetMouseButtonDown(int button) const;
  bool GetMouseButtonUp(int button) const;

  void SetMousePosition(Vector2 screenPixels) { mousePosition_ = screenPixels; }
  Vector2 MousePosition() const { return mousePosition_; }

  // The device's accelerometer in g, held in landscape: x to the right edge, y to the top edge,
  // z out of the back. It keeps the reading it was given; a device lying flat on its back reads
  // (0, 0, -1), the reading it starts with. A non-finite part is read as 0.
  void SetAcceleration(Vector3 g);
  Vector3 Acceleration() const { return acceleration_; }

  // A touch begins in one frame (Began), then reads Stationary, or Moved in a frame it moved;
  // a touch that began and moved in one frame still reads Began. It reads Ended (or Canceled)
  // in the frame it was lifted and is gone from the next frame. Unknown fingers log a warning.
  void BeginTouch(int fingerId, Vector2 position);
  void MoveTouch(int fingerId, Vector2 position);
  void EndTouch(int fingerId);
  void CancelTouch(int fingerId);
  std::vector<Touch> Touches();
  int TouchCount();
  // Out of range logs an error and gives a default touch.
  Touch GetTouch(int index);
  // The touch of this finger, also in the frame it was lifted; false when the finger is not on
  // the screen. A finger's place in the list changes as others come and go: follow it by id.
  bool FindTouchById(int fingerId, Touch* out);

 private:
  static constexpr std::uint64_t kNever = ~std::uint64_t{0};
  struct ButtonState {
    bool held = false;
    std::uint64_t downFrame = kNever;
    std::uint64_t upFrame = kNever;
  };
  struct TouchRecord {
    Touch touch;
    std::uint64_t frame;  // frame of its last change
  };

  std::uint64_t ChangeFrame() const;
  std::uint64_t Frame() const;
  void Press(ButtonState& state, bool down) const;
  ButtonState* DefinedButton(std::string_view name);  // null (and one error) when undefined
  void ReportUnknown(std::string_view kind, std::string_view name);
  void AgeTouches();
  TouchRecord* FindTouch(int fingerId, std::string_view action);
  const ButtonState* KeyState(std::string_view name) const;
  const ButtonState* MouseState(int button) const;

  World& world_;
  std::unordered_map<std::string, float> axes_;
  std::unordered_map<std::string, ButtonState> buttons_;
  std::unordered_map<std::string, ButtonState> keys_;
  ButtonState mouseButtons_[3];
  Vector2 mousePosition_;
  Vector3 acceleration_{0.0f, 0.0f, -1.0f};
  std::vector<TouchRecord> touches_;
  std::set<std::string> reported_;  // "kind:name" of unknown names already logged
};

}  // namespace engine
