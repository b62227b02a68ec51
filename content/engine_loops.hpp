#pragma once
// The engine loops every roar variant is built from, generated when first asked for: each a
// believable engine tone recorded (so to speak) at its nominal engine speed, a four-cylinder
// firing twice per crank turn, with its harmonics, some combustion noise and a slight roughness
// from cycle to cycle. Every loop holds a whole number of engine cycles, so it repeats without a
// seam. Mono, 48 kHz.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/world.hpp"

namespace content {

enum class EngineLoop { Idle, LowOn, LowOff, MedOn, MedOff, HighOn, HighOff, MaxRpm, Reversing };
inline constexpr int kEngineLoopCount = 9;

// The clip's asset name ("MotorMarchaLenta", "MotorBaixaCarga"...).
std::string_view EngineLoopName(EngineLoop loop);
// The engine speed the loop sounds at when played at pitch 1. The reversing whine is the
// gearbox's, not the engine's: its figure is the road speed (km/h) it was taken at.
float EngineLoopRpm(EngineLoop loop);
// The samples, made once for the whole program and shared by every world's clip.
std::shared_ptr<const std::vector<float>> EngineLoopSamples(EngineLoop loop);
// The world's clip of the loop, made on first use (a clip of that name without samples is given
// the loop's).
engine::AudioClip* EngineLoopClip(engine::World& world, EngineLoop loop);

}  // namespace content
