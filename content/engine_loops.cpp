#include "content/engine_loops.hpp"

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
// A loop lasts at least this many samples (two seconds), rounded up to whole engine cycles.
constexpr int kMinLoop = 2 * kRate;

// How one loop is voiced. The engine cycle (two crank turns) is the period everything repeats on:
// order 0.5 is the cycle itself, order 2 the firing.
struct Voicing {
  std::string_view name;
  float rpm;             // nominal engine speed; 5 760 000 / rpm samples (rounded) make one cycle
  float firingTilt;      // how fast the firing harmonics fall off (higher: darker)
  int firingOrders;      // firing harmonics kept (orders 2, 4, 6...)
  float roughness;       // level of the half and odd orders against the firing ones
  float noise;           // combustion noise, against the tone
  float jitter;          // cycle-to-cycle level change (0.1 = 10 %)
  int cutEvery;          // the limiter: of every cutEvery cycles, the last is cut (0: none)
  std::uint32_t seed;
};

constexpr std::array<Voicing, kEngineLoopCount - 1> kVoicings{{
    {"MotorMarchaLenta", 900.0f, 1.3f, 10, 0.35f, 0.05f, 0.12f, 0, 11u},
    {"MotorBaixaCarga", 2200.0f, 0.9f, 18, 0.22f, 0.08f, 0.07f, 0, 23u},
    {"MotorBaixaSemCarga", 2200.0f, 1.5f, 10, 0.40f, 0.05f, 0.10f, 0, 37u},
    {"MotorMediaCarga", 3800.0f, 0.8f, 16, 0.18f, 0.09f, 0.05f, 0, 41u},
    {"MotorMediaSemCarga", 3800.0f, 1.4f, 9, 0.35f, 0.06f, 0.08f, 0, 53u},
    {"MotorAltaCarga", 5600.0f, 0.7f, 12, 0.14f, 0.10f, 0.04f, 0, 67u},
    {"MotorAltaSemCarga", 5600.0f, 1.3f, 8, 0.30f, 0.07f, 0.06f, 0, 71u},
    {"MotorLimitador", 7000.0f, 0.7f, 11, 0.15f, 0.12f, 0.05f, 4, 83u},
}};

constexpr std::string_view kReversingName = "MotorRe";
constexpr float kReversingSpeed = 20.0f;  // km/h the whine was taken at
constexpr int kWhinePeriod = 60;          // samples: 800 Hz

// A small deterministic generator: the loops are the same on every run and machine.
struct Noise {
  std::uint32_t state;
  float Next() {
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(state >> 8) / 8388608.0f - 1.0f;  // -1..1
  }
};

// Filters `x` with a one-pole low-pass circularly: a first pass over the loop warms the filter up,
// so the second pass ends where it began and the loop point has no step.
void CircularLowPass(std::vector<float>& x, float a) {
  float y = 0.0f;
  for (float v : x) y += a * (v - y);
  for (float& v : x) v = y += a * (v - y);
}

void Normalise(std::vector<float>& x, float peak) {
  float m = 0.0f;
  for (float v : x) m = std::max(m, std::abs(v));
  if (m > 0.0f)
    for (float& v : x) v *= peak / m;
}

std::vector<float> EngineTone(const Voicing& vo) {
  const int cycle = static_cast<int>(std::lround(5760000.0 / vo.rpm));
  const int cycles = (kMinLoop + cycle - 1) / cycle;
  const int n = cycle * cycles;
  Noise rng{vo.seed};

  // One engine cycle of tone: the firing orders strong, the half orders (a cylinder a little off
  // the others) weaker, with fixed random phases so that the wave is not a plain pulse.
  std::vector<float> shape(static_cast<std::size_t>(cycle), 0.0f);
  const int harmonics = vo.firingOrders * 4;  // in half orders
  for (int h = 1; h <= harmonics; ++h) {
    const double hz = static_cast<double>(h) * vo.rpm / 120.0;
    if (hz > 9000.0) break;
    const bool firing = h % 4 == 0;
    const double amp = firing ? std::pow(static_cast<double>(h / 4), -vo.firingTilt)
                              : vo.roughness / std::sqrt(static_cast<double>(h));
    const double phase = kTwoPi * (0.5 + 0.5 * rng.Next());
    for (int i = 0; i < cycle; ++i)
      shape[static_cast<std::size_t>(i)] +=
          static_cast<float>(amp * std::sin(kTwoPi * h * i / cycle + phase));
  }

  // The level of each cycle wanders a little (raised-cosine steps between random levels, round
  // the loop), and the firing pulses carry a burst of noise each.
  std::vector<float> level(static_cast<std::size_t>(cycles));
  for (float& l : level) l = 1.0f + vo.jitter * rng.Next();
  if (vo.cutEvery > 0)
    for (int c = vo.cutEvery - 1; c < cycles; c += vo.cutEvery) level[static_cast<std::size_t>(c)] = 0.05f;
  std::vector<float> noise(static_cast<std::size_t>(n));
  for (float& v : noise) v = rng.Next();
  CircularLowPass(noise, 0.35f);

  std::vector<float> out(static_cast<std::size_t>(n));
  for (int c = 0; c < cycles; ++c) {
    const float from = level[static_cast<std::size_t>(c)];
    const float to = level[static_cast<std::size_t>((c + 1) % cycles)];
    for (int i = 0; i < cycle; ++i) {
      const std::size_t k = static_cast<std::size_t>(c * cycle + i);
      const float t = static_cast<float>(i) / static_cast<float>(cycle);
      // The limiter's cut is quick; the wander is slow.
      const float w = vo.cutEvery > 0 ? std::clamp((t - 0.85f) / 0.15f, 0.0f, 1.0f) : t;
      const float g = from + (to - from) * 0.5f * (1.0f - std::cos(static_cast<float>(std::numbers::pi) * w));
      const float firingPhase = std::fmod(4.0f * t, 1.0f);  // four firings a cycle
      const float burst = std::exp(-6.0f * firingPhase);
      out[k] = g * (shape[static_cast<std::size_t>(i)] + vo.noise * 6.0f * burst * noise[k]);
    }
  }
  Normalise(out, 0.7f);
  return out;
}

// The gearbox's whine in reverse: a straight-cut gear's tone with its second harmonic and a
// little hiss.
std::vector<float> ReversingWhine() {
  const int n = kMinLoop;  // a whole number of periods
  Noise rng{97u};
  std::vector<float> noise(static_cast<std::size_t>(n));
  for (float& v : noise) v = rng.Next();
  CircularLowPass(noise, 0.5f);
  std::vector<float> out(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    const double p = kTwoPi * (i % kWhinePeriod) / kWhinePeriod;
    // A slow wobble of the mesh, four times round the loop.
    const double wobble = 1.0 + 0.15 * std::sin(kTwoPi * 4.0 * i / n);
    out[static_cast<std::size_t>(i)] =
        static_cast<float>(wobble * (std::sin(p) + 0.3 * std::sin(2.0 * p + 0.7)) + 0.08 * noise[static_cast<std::size_t>(i)]);
  }
  Normalise(out, 0.5f);
  return out;
}

}  // namespace

std::string_view EngineLoopName(EngineLoop loop) {
  const int i = static_cast<int>(loop);
  return loop == EngineLoop::Reversing ? kReversingName : kVoicings[static_cast<std::size_t>(i)].name;
}

float EngineLoopRpm(EngineLoop loop) {
  return loop == EngineLoop::Reversing ? kReversingSpeed : kVoicings[static_cast<std::size_t>(loop)].rpm;
}

std::shared_ptr<const std::vector<float>> EngineLoopSamples(EngineLoop loop) {
  static std::array<std::shared_ptr<const std::vector<float>>, kEngineLoopCount> made;
  auto& slot = made[static_cast<std::size_t>(loop)];
  if (!slot)
    slot = std::make_shared<const std::vector<float>>(
        loop == EngineLoop::Reversing ? ReversingWhine() : EngineTone(kVoicings[static_cast<std::size_t>(loop)]));
  return slot;
}

engine::AudioClip* EngineLoopClip(engine::World& world, EngineLoop loop) {
  return GeneratedClip(world, std::string(EngineLoopName(loop)), 1, [loop] { return EngineLoopSamples(loop); });
}

}  // namespace content
