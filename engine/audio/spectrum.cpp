#include "engine/audio/spectrum.hpp"

#include <kiss_fftr.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <numbers>
#include <utility>
#include <vector>

namespace engine {

namespace {

struct ConfigFree {
  void operator()(kiss_fftr_cfg cfg) const { kiss_fftr_free(cfg); }
};
using Config = std::unique_ptr<std::remove_pointer_t<kiss_fftr_cfg>, ConfigFree>;

// Made once per length and kept: a speaker reads the same length every frame.
kiss_fftr_cfg ConfigFor(std::size_t n) {
  static std::map<std::size_t, Config> configs;
  Config& c = configs[n];
  if (!c) c.reset(kiss_fftr_alloc(static_cast<int>(n), 0, nullptr, nullptr));
  return c.get();
}

double WindowAt(FFTWindow window, std::size_t i, std::size_t n) {
  const double x = 2.0 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(n - 1);
  switch (window) {
    case FFTWindow::Rectangular: return 1.0;
    case FFTWindow::Triangle: return 1.0 - std::abs(2.0 * static_cast<double>(i) / static_cast<double>(n - 1) - 1.0);
    case FFTWindow::Hamming: return 0.54 - 0.46 * std::cos(x);
    case FFTWindow::Hanning: return 0.5 - 0.5 * std::cos(x);
    case FFTWindow::Blackman: return 0.42 - 0.5 * std::cos(x) + 0.08 * std::cos(2 * x);
    case FFTWindow::BlackmanHarris:
      return 0.35875 - 0.48829 * std::cos(x) + 0.14128 * std::cos(2 * x) - 0.01168 * std::cos(3 * x);
  }
  return 1.0;
}

// The weights of one window at one length, and their sum (for the scaling).
const std::pair<std::vector<float>, double>& WindowTable(FFTWindow window, std::size_t n) {
  static std::map<std::pair<int, std::size_t>, std::pair<std::vector<float>, double>> tables;
  auto& t = tables[{static_cast<int>(window), n}];
  if (t.first.empty()) {
    t.first.resize(n);
    double sum = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
      t.first[i] = static_cast<float>(WindowAt(window, i, n));
      sum += t.first[i];
    }
    t.second = sum;
  }
  return t;
}

}  // namespace

bool SpectrumLengthAccepted(std::size_t bins) { return bins >= 64 && bins <= 8192 && (bins & (bins - 1)) == 0; }

void MagnitudeSpectrum(std::span<const float> samples, FFTWindow window, std::span<float> bins) {
  const std::size_t n = bins.size() * 2;
  if (!SpectrumLengthAccepted(bins.size()) || samples.size() != n) return;
  // A speaker asks for the same length and window every frame: the last ones are kept at hand.
  thread_local const std::pair<std::vector<float>, double>* table = nullptr;
  thread_local kiss_fftr_cfg config = nullptr;
  thread_local std::size_t tableLength = 0;
  thread_local FFTWindow tableWindow = FFTWindow::Rectangular;
  if (!table || tableLength != n || tableWindow != window) {
    table = &WindowTable(window, n);
    config = ConfigFor(n);
    tableLength = n;
    tableWindow = window;
  }
  const auto& [weights, sum] = *table;
  thread_local std::vector<kiss_fft_scalar> in;
  thread_local std::vector<kiss_fft_cpx> out;
  out.resize(n / 2 + 1);
  // The rectangular window weighs every sample 1: the samples go to the transform as they are.
  const kiss_fft_scalar* input = samples.data();
  if (window != FFTWindow::Rectangular) {
    in.resize(n);
    for (std::size_t i = 0; i < n; ++i) in[i] = samples[i] * weights[i];
    input = in.data();
  }
  kiss_fftr(config, input, out.data());
  // Float magnitudes: a bin never comes near the float range, so the plain square root (which
  // the compiler widens) loses nothing a slower overflow-safe one would keep.
  const float scale = sum > 0.0 ? static_cast<float>(2.0 / sum) : 0.0f;
  const kiss_fft_cpx* o = out.data();
  float* b = bins.data();
  for (std::size_t k = 0; k < bins.size(); ++k) b[k] = std::sqrt(o[k].r * o[k].r + o[k].i * o[k].i) * scale;
}

}  // namespace engine
