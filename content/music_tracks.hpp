#pragma once
// The music the car's sound system plays: a few short loops with a clear beat (a kick on every
// beat, a bass line, hats on the off-beats) for the speaker cone to follow. Each is two bars long
// and ends where it began, so it loops without a seam. Stereo, 48 kHz, generated when first asked
// for.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/world.hpp"

namespace content {

inline constexpr int kMusicTrackCount = 3;

// Out-of-range indices read as track 0.
std::string_view MusicTrackName(int index);
float MusicTrackBpm(int index);
// Interleaved stereo samples, made once for the whole program.
std::shared_ptr<const std::vector<float>> MusicTrackSamples(int index);
// The world's clip of the track, made on first use (as the engine loops are).
engine::AudioClip* MusicTrackClip(engine::World& world, int index);

}  // namespace content
