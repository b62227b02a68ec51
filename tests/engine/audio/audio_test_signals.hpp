#pragma once
// Signals and measurements for the mixer's tests: test clips, and what a listener would measure
// in the output (its strongest frequency, its energy above a frequency, its largest step).

#include <cmath>
#include <numbers>
#include <span>
#include <vector>

#include "engine/audio/audio_system.hpp"
#include "engine/audio/spectrum.hpp"

namespace engine::audio_test {

inline std::vector<float> Sine(double hz, int frames, int rate = AudioSystem::kSampleRate, float amplitude = 1.0f) {
  std::vector<float> out(static_cast<std::size_t>(frames));
  for (int i = 0; i < frames; ++i)
    out[static_cast<std::size_t>(i)] = amplitude * static_cast<float>(std::sin(2.0 * std::numbers::pi * hz * i / rate));
  return out;
}

// One channel of interleaved stereo.
inline std::vector<float> Channel(std::span<const float> stereo, int channel) {
  std::vector<float> out;
  out.reserve(stereo.size() / 2);
  for (std::size_t i = static_cast<std::size_t>(channel); i < stereo.size(); i += 2) out.push_back(stereo[i]);
  return out;
}

// Magnitudes of the last 16384 samples (8192 bins of 48000 / 16384 Hz), Hann window.
inline std::vector<float> Bins(std::span<const float> mono) {
  std::vector<float> bins(8192, 0.0f);
  if (mono.size() < 16384) return bins;
  MagnitudeSpectrum(mono.subspan(mono.size() - 16384), FFTWindow::Hanning, bins);
  return bins;
}

// Magnitudes of 8192 samples (4096 bins of 48000 / 8192 Hz), Hann window.
inline std::vector<float> Bins8192(std::span<const float> mono) {
  std::vector<float> bins(4096, 0.0f);
  if (mono.size() >= 8192) MagnitudeSpectrum(mono.first(8192), FFTWindow::Hanning, bins);
  return bins;
}

inline double BinHz() { return AudioSystem::kSampleRate / 16384.0; }

inline double PeakHz(std::span<const float> mono) {
  const std::vector<float> b = Bins(mono);
  std::size_t best = 1;
  for (std::size_t k = 1; k < b.size(); ++k)
    if (b[k] > b[best]) best = k;
  return static_cast<double>(best) * BinHz();
}

// Energy of every bin at or above `hz`, over blocks of the signal.
inline double EnergyAbove(std::span<const float> mono, double hz) {
  double e = 0.0;
  for (std::size_t at = 0; at + 16384 <= mono.size(); at += 16384) {
    std::vector<float> b(8192);
    MagnitudeSpectrum(mono.subspan(at, 16384), FFTWindow::Hanning, b);
    for (std::size_t k = static_cast<std::size_t>(hz / BinHz()); k < b.size(); ++k) e += double(b[k]) * b[k];
  }
  return e;
}

inline float LargestStep(std::span<const float> mono, float before = 0.0f) {
  float worst = 0.0f;
  for (float v : mono) {
    worst = std::max(worst, std::abs(v - before));
    before = v;
  }
  return worst;
}

inline float Rms(std::span<const float> mono) {
  double s = 0.0;
  for (float v : mono) s += double(v) * v;
  return mono.empty() ? 0.0f : static_cast<float>(std::sqrt(s / static_cast<double>(mono.size())));
}

}  // namespace engine::audio_test
