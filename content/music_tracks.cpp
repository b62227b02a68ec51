#include "content/music_tracks.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>

#include "content/assets.hpp"

namespace content {

namespace {

constexpr int kRate = 48000;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

struct Track {
  std::string_view name;
  int bpm;                      // 48000 x 60 / bpm is a whole number of samples
  std::array<int, 8> bassLine;  // semitones over the root, one per eighth of the first bar
  float root;                   // Hz
  std::uint32_t seed;
};

constexpr std::array<Track, kMusicTrackCount> kTracks{{
    {"MusicaBatida", 120, {0, 0, 12, 0, 3, 0, 12, 5}, 41.2f, 5u},
    {"MusicaGrave", 100, {0, 7, 0, 10, 0, 7, 12, 10}, 36.7f, 9u},
    {"MusicaRapida", 128, {0, 12, 0, 12, 5, 17, 3, 15}, 43.65f, 13u},
}};

int Index(int index) { return index >= 0 && index < kMusicTrackCount ? index : 0; }

std::vector<float> Render(const Track& t) {
  const int beat = kRate * 60 / t.bpm;
  const int eighth = beat / 2;
  const int n = beat * 8;  // two bars of four
  std::vector<float> out(static_cast<std::size_t>(n) * 2, 0.0f);
  auto add = [&](int at, float left, float right) {
    const std::size_t k = static_cast<std::size_t>(at % n) * 2;
    out[k] += left;
    out[k + 1] += right;
  };

  // Kick on every beat: a sine falling from 110 to 45 Hz, fading over a quarter of a second.
  for (int b = 0; b < 8; ++b) {
    double phase = 0.0;
    const int length = std::min(beat, kRate / 4);
    for (int i = 0; i < length; ++i) {
      const double time = static_cast<double>(i) / kRate;
      const double hz = 45.0 + 65.0 * std::exp(-time * 30.0);
      phase += kTwoPi * hz / kRate;
      const float v = static_cast<float>(0.9 * std::exp(-time * 9.0) * std::sin(phase));
      add(b * beat + i, v, v);
    }
  }
  // Bass: one note an eighth, the line played twice, a few harmonics with a plucked envelope that
  // is silent again before the next note (so no note runs over the loop point).
  for (int e = 0; e < 16; ++e) {
    const double hz = t.root * std::pow(2.0, t.bassLine[static_cast<std::size_t>(e % 8)] / 12.0);
    for (int i = 0; i < eighth; ++i) {
      const double time = static_cast<double>(i) / kRate;
      const double rest = static_cast<double>(eighth - i) / eighth;
      const double env = std::min(1.0, time * 400.0) * std::exp(-time * 5.0) * std::min(1.0, rest * 20.0);
      const double p = kTwoPi * hz * time;
      const float v = static_cast<float>(0.45 * env * (std::sin(p) + 0.5 * std::sin(2 * p) + 0.25 * std::sin(3 * p)));
      add(e * eighth + i, v, v);
    }
  }
  // Hats on the off-beats, and a quieter one on every sixteenth: bright noise, short, a little
  // to each side.
  std::uint32_t state = t.seed;
  auto noise = [&state] {
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(state >> 8) / 8388608.0f - 1.0f;
  };
  for (int s = 0; s < 32; ++s) {
    const bool offBeat = s % 4 == 2;
    const float level = offBeat ? 0.35f : 0.12f;
    const float pan = s % 2 == 0 ? 0.35f : -0.35f;
    float previous = 0.0f;
    const int length = kRate / 20;
    for (int i = 0; i < length; ++i) {
      const float white = noise();
      const float bright = white - previous;  // a first difference: the hiss, not the thump
      previous = white;
      const float v = level * std::exp(-static_cast<float>(i) / (kRate * 0.012f)) * bright;
      add(s * (beat / 4) + i, v * (1.0f - pan), v * (1.0f + pan));
    }
  }
  float peak = 0.0f;
  for (float v : out) peak = std::max(peak, std::abs(v));
  if (peak > 0.0f)
    for (float& v : out) v *= 0.8f / peak;
  return out;
}

}  // namespace

std::string_view MusicTrackName(int index) { return kTracks[static_cast<std::size_t>(Index(index))].name; }
float MusicTrackBpm(int index) { return static_cast<float>(kTracks[static_cast<std::size_t>(Index(index))].bpm); }

std::shared_ptr<const std::vector<float>> MusicTrackSamples(int index) {
  static std::array<std::shared_ptr<const std::vector<float>>, kMusicTrackCount> made;
  auto& slot = made[static_cast<std::size_t>(Index(index))];
  if (!slot) slot = std::make_shared<const std::vector<float>>(Render(kTracks[static_cast<std::size_t>(Index(index))]));
  return slot;
}

engine::AudioClip* MusicTrackClip(engine::World& world, int index) {
  return GeneratedClip(world, std::string(MusicTrackName(index)), 2, [index] { return MusicTrackSamples(index); });
}

}  // namespace content
