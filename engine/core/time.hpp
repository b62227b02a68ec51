#pragma once
// Game time. All virtual: the world advances it by the step it is given, never by a clock.

#include <cstdint>

namespace engine {

struct TimeState {
  double time = 0.0;             // scaled seconds since start
  double unscaledTime = 0.0;     // real seconds since start
  double fixedTime = 0.0;        // scaled time of the last fixed step
  float deltaTime = 0.0f;        // scaled length of this frame (the fixed step inside fixed updates)
  float unscaledDeltaTime = 0.0f;
  float timeScale = 1.0f;
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 1.0f / 3.0f;  // a longer frame is cut to this much game time
  std::uint64_t frameCount = 0;
  std::uint64_t fixedStepCount = 0;
  int targetFrameRate = -1;
  bool inFixedStep = false;
};

// Static view of the current world's time, for game code.
class Time {
 public:
  static float DeltaTime();
  static float UnscaledDeltaTime();
  static float FixedDeltaTime();
  static double CurrentTime();
  static double UnscaledTime();
  static double RealtimeSinceStartup() { return UnscaledTime(); }
  static float TimeScale();
  static void SetTimeScale(float scale);
  static std::uint64_t FrameCount();
  static int TargetFrameRate();
  static void SetTargetFrameRate(int fps);
};

}  // namespace engine
