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
  const auto& [weights, sum] = WindowTable(window, n);
  thread_local std::vector<kiss_fft_scalar> in;
  thread_local std::vector<kiss_fft_cpx> out;
  in.resize(n);
  out.resize(n / 2 + 1);
  for (std::size_t i = 0; i < n; ++i) in[i] = samples[i] * weights[i];
  kiss_fftr(ConfigFor(n), in.data(), out.data());
  const double scale = sum > 0.0 ? 2.0 / sum : 0.0;
  for (std::size_t k = 0; k < bins.size(); ++k)
    bins[k] = static_cast<float>(std::hypot(out[k].r, out[k].i) * scale);
}

}  // namespace engine
