/*
 * Drives the static Input calls inside a World and compares what they return with literal values.
 * A test sets input through the Input setters or through the touch calls on Input::State(), steps
 * frames, then reads it back. Small reader components sample input during Update or LateUpdate and
 * keep one entry per frame, which shows what game code saw and not only what is left between
 * frames. The Input calls take no world, so one must be built first, and a LogCapture must stand
 * before the calls whose messages it counts.
 */
#include "engine/input/input_state.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/log/log.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"

namespace engine {
namespace {

// Reads the button in each frame's Update, so the test sees what game code sees.
class JumpReader final : public Component {
 public:
  std::vector<std::string> frames;
  void Update() override {
    // The std::string around the first part makes each + join text; two plain string literals
    // cannot be added.
    frames.push_back(std::string(Input::GetButton("Jump") ? "held" : "-") + (Input::GetButtonDown("Jump") ? " down" : "") +
                     (Input::GetButtonUp("Jump") ? " up" : ""));
  }
};

TEST(InputStateTest, AxisHoldsItsValueAcrossFramesUntilChanged) {
  World world;
  Input::SetAxis("Horizontal", -0.75f);
  world.RunFrames(3);
  // -0.75 has an exact binary form, so exact comparison holds. Both reads agree after three
  // frames, so nothing is smoothed or decays.
  EXPECT_EQ(Input::GetAxis("Horizontal"), -0.75f);
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), -0.75f);
  EXPECT_EQ(Input::GetAxis("Vertical"), 0.0f);
  Input::SetAxis("Horizontal", 0.0f);
  world.RunFrames(1);
  EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
}

TEST(InputStateTest, AxisRefusesNaN) {
  World world;
  LogCapture log;
  Input::SetAxis("Mouse X", 3.5f);
  Input::SetAxis("Mouse X", std::numeric_limits<float>::quiet_NaN());
  // The refused write leaves the earlier 3.5 in place, and no frame has to run before it reads
  // back.
  EXPECT_EQ(Input::GetAxis("Mouse X"), 3.5f);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

// A change made between frames belongs to the next frame; down and up are true only in it.
TEST(InputStateTest, ButtonDownAndUpLastOneFrameEach) {
  World world;
  auto* reader = world.CreateGameObject("Leitor")->AddComponent<JumpReader>();
  world.Step(1.0f / 60);
  Input::SetButton("Jump", true);
  EXPECT_FALSE(Input::GetButtonDown("Jump")) << "the press belongs to the frame about to run";
  world.Step(1.0f / 60);
  EXPECT_TRUE(Input::GetButtonDown("Jump")) << "between frames, reads describe the frame just run";
  world.Step(1.0f / 60);
  Input::SetButton("Jump", true);  // already held: no new press
  world.Step(1.0f / 60);
  Input::SetButton("Jump", false);
  world.Step(1.0f / 60);
  world.Step(1.0f / 60);
  // One entry per Step. The press made after step 1 shows in step 2, the repeated press before
  // step 4 adds no second "down", and in step 5 the button is already not held while "up" is true.
  EXPECT_EQ(reader->frames, (std::vector<std::string>{"-", "held down", "held", "held", "- up", "-"}));
}

TEST(InputStateTest, PressAndReleaseInOneFrameReadAsDownAndUp) {
  World world;
  auto* reader = world.CreateGameObject("Leitor")->AddComponent<JumpReader>();
  Input::SetButton("Jump", true);
  Input::SetButton("Jump", false);
  world.RunFrames(2);
  // The last state wins for "held", but the release must not cancel the press: both edges show in
  // frame 1 and are gone in frame 2.
  EXPECT_EQ(reader->frames, (std::vector<std::string>{"- down up", "-"}));
}

class EscapeLateReader final : public Component {
 public:
  std::vector<bool> downs;
  void LateUpdate() override { downs.push_back(Input::GetKeyDown("escape")); }
};

// A change made during a frame belongs to that frame: readers later in it see it.
TEST(InputStateTest, ChangeDuringAFrameBelongsToThatFrame) {
  World world;
  auto* reader = world.CreateGameObject("Leitor")->AddComponent<EscapeLateReader>();
  world.AddPhaseHook(FramePhase::Animation, [] {
    // True in the second of the three frames. The key is not released, so GetKey still holds at
    // the end although GetKeyDown lasted one frame.
    if (Time::FrameCount() == 2) Input::SetKey("escape", true);
  });
  world.RunFrames(3);
  EXPECT_EQ(reader->downs, (std::vector<bool>{false, true, false}));
  EXPECT_TRUE(Input::GetKey("escape"));
}

TEST(InputStateTest, EachWorldHasItsOwnInput) {
  World outer;
  Input::SetAxis("Vertical", 1.0f);
  Input::SetButton("Jump", true);
  {
    // While this world lives, the static calls reach it and not the outer one. Its end must hand
    // them back with the outer values untouched, so 1 is read below and not -1.
    World inner;
    EXPECT_EQ(Input::GetAxis("Vertical"), 0.0f);
    EXPECT_FALSE(Input::GetButton("Jump"));
    Input::SetAxis("Vertical", -1.0f);
  }
  EXPECT_EQ(Input::GetAxis("Vertical"), 1.0f);
  EXPECT_TRUE(Input::GetButton("Jump"));
}

TEST(InputStateTest, UndefinedNamesReadZeroAndAreLoggedOncePerName) {
  World world;
  LogCapture log;
  EXPECT_EQ(Input::GetAxis("Acelerador"), 0.0f);
  Input::SetAxis("Acelerador", 1.0f);
  EXPECT_EQ(Input::GetAxis("Acelerador"), 0.0f);
  EXPECT_FALSE(Input::GetButtonDown("Buzina"));
  EXPECT_FALSE(Input::GetButton("Buzina"));
  // Five calls use two undefined names, which makes two errors: getters and setters of one name
  // share a single report.
  EXPECT_EQ(log.Count(LogLevel::Error), 2);
  EXPECT_TRUE(log.Contains("Input: axis \"Acelerador\" is not defined"));

  // An earlier report does not block a later definition; the value set before it was dropped, so
  // it is set again.
  Input::State().DefineAxis("Acelerador");
  Input::SetAxis("Acelerador", 1.0f);
  EXPECT_EQ(Input::GetAxis("Acelerador"), 1.0f);
}

TEST(InputStateTest, MouseButtonsAndPosition) {
  World world;
  LogCapture log;
  Input::SetMousePosition({120, 40});
  Input::SetMouseButton(1, true);
  world.Step(1.0f / 60);
  EXPECT_EQ(Input::MousePosition(), Vector3(120, 40, 0));
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::GetMouseButton(3));
  // Only button 3 logs: it is out of range and reads as not pressed, while button 0 is valid and
  // merely up.
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

std::vector<TouchPhase> Phases() {
  std::vector<TouchPhase> out;
  for (const Touch& t : Input::Touches()) out.push_back(t.phase);
  return out;
}

TEST(InputStateTest, TouchGoesThroughItsPhasesFrameByFrame) {
  World world;
  Input::State().BeginTouch(0, {10, 10});
  world.Step(1.0f / 60);
  EXPECT_EQ(Phases(), std::vector<TouchPhase>{TouchPhase::Began});
  world.Step(1.0f / 60);
  EXPECT_EQ(Phases(), std::vector<TouchPhase>{TouchPhase::Stationary});

  Input::State().MoveTouch(0, {14, 10});
  Input::State().MoveTouch(0, {15, 12});
  world.Step(1.0f / 60);
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  // From (10, 10) through (14, 10) to (15, 12): (4, 0) + (1, 2) = (5, 2), counted from the
  // previous frame's position.
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(5, 2)) << "moves within a frame add up";
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(15, 12));

  Input::State().EndTouch(0);
  world.Step(1.0f / 60);
  EXPECT_EQ(Phases(), std::vector<TouchPhase>{TouchPhase::Ended});
  world.Step(1.0f / 60);
  EXPECT_EQ(Input::TouchCount(), 0);
}

TEST(InputStateTest, TouchThatBeganAndMovedInOneFrameReadsBegan) {
  World world;
  LogCapture log;
  Input::State().BeginTouch(3, {0, 0});
  Input::State().MoveTouch(3, {5, 0});
  Input::State().BeginTouch(4, {50, 50});
  world.Step(1.0f / 60);
  // A move in the first frame must not replace Began, or game code would miss the start of the
  // touch.
  EXPECT_EQ(Phases(), (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Began}));
  EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
  EXPECT_EQ(Input::GetTouch(1).fingerId, 4);

  Input::State().MoveTouch(9, {1, 1});
  // Index 2 is past the two touches and gives a touch with fingerId 0. This read and the move of
  // unknown finger 9 together log one warning and one error.
  EXPECT_EQ(Input::GetTouch(2).fingerId, 0);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST(InputStateTest, AFingerIsFoundByItsIdWhileOthersComeAndGo) {
  World world;
  Input::State().BeginTouch(0, {1, 1});
  Input::State().BeginTouch(5, {50, 50});
  world.Step(1.0f / 60);
  Input::State().EndTouch(0);
  world.Step(1.0f / 60);
  world.Step(1.0f / 60);
  // Finger 5 is now first in the list, where finger 0 was.
  ASSERT_EQ(Input::TouchCount(), 1);
  Touch t;
  ASSERT_TRUE(Input::FindTouchById(5, &t));
  EXPECT_EQ(t.position, Vector2(50, 50));
  EXPECT_FALSE(Input::FindTouchById(0, &t));
  // Lifted: still found in its last frame, with its last place.
  Input::State().MoveTouch(5, {60, 50});
  // Moved and lifted before the same step: Ended wins over Moved, but the moved position is kept.
  Input::State().EndTouch(5);
  world.Step(1.0f / 60);
  ASSERT_TRUE(Input::FindTouchById(5, &t));
  EXPECT_EQ(t.phase, TouchPhase::Ended);
  EXPECT_EQ(t.position, Vector2(60, 50));
  world.Step(1.0f / 60);
  EXPECT_FALSE(Input::FindTouchById(5, nullptr));
}

}  // namespace
}  // namespace engine
