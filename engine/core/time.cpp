/*
 * Forwards to the TimeState of the current world, so these calls abort when no world exists.
 */
#include "engine/core/time.hpp"

#include "engine/core/world.hpp"

namespace engine {
namespace {
TimeState& T() { return World::Current().GetTime(); }
}  // namespace

float Time::DeltaTime() { return T().deltaTime; }
float Time::UnscaledDeltaTime() { return T().unscaledDeltaTime; }
float Time::FixedDeltaTime() { return T().fixedDeltaTime; }
// Inside a fixed step this reads fixedTime, which moves by fixedDeltaTime per step, not the
// frame's time.
double Time::CurrentTime() { return T().inFixedStep ? T().fixedTime : T().time; }
double Time::UnscaledTime() { return T().unscaledTime; }
float Time::TimeScale() { return T().timeScale; }
// A negative scale becomes 0, which halts game time.
void Time::SetTimeScale(float scale) { T().timeScale = scale < 0.0f ? 0.0f : scale; }
std::uint64_t Time::FrameCount() { return T().frameCount; }
int Time::TargetFrameRate() { return T().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { T().targetFrameRate = fps; }

}  // namespace engine
