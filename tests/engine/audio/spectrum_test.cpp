// The fast transform against a plain discrete Fourier transform in double precision: the real
// transform, its kept plans and windows, and the float magnitudes must read what the textbook sum
// reads, whatever the signal and window.
#include "engine/audio/spectrum.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <string>
#include <vector>

namespace engine {
namespace {

// Builds short test signals, computes their magnitudes twice, once by a slow direct sum and once
// by MagnitudeSpectrum, and compares them bin by bin. A table of cases picks the signal, length
// and window; the signal makers return twice as many samples as there are bins, since n real
// samples give n / 2 bins here. The direct sum weights the samples, correlates them with one
// turning phasor per bin and scales by 2 / (sum of weights), so a full-scale sine that falls on a
// bin reads about 1 under every window. It keeps nothing between calls, so a mismatch after a
// switch of length or window points at MagnitudeSpectrum.
std::vector<float> Reference(const std::vector<float>& samples, FFTWindow window) {
  const std::size_t n = samples.size();
  const double pi = std::numbers::pi;
  std::vector<double> w(n);
  double sum = 0.0;
  for (std::size_t i = 0; i < n; ++i) {
    // The divisor is n - 1, not n, so the window is symmetric: x runs from 0 to a full 2 pi, and
    // the Hann weight is 0 at both the first and the last sample. It needs at least two samples.
    const double x = 2.0 * pi * static_cast<double>(i) / static_cast<double>(n - 1);
    switch (window) {
      case FFTWindow::Rectangular: w[i] = 1.0; break;
      case FFTWindow::Hanning: w[i] = 0.5 - 0.5 * std::cos(x); break;
      case FFTWindow::BlackmanHarris:
        w[i] = 0.35875 - 0.48829 * std::cos(x) + 0.14128 * std::cos(2 * x) - 0.01168 * std::cos(3 * x);
        break;
      // The failure doesn't stop the loop, and the weight stays 0; a new window in the case table
      // needs its own formula here.
      default: ADD_FAILURE() << "no reference for this window"; break;
    }
    // Each weight is rounded to float before it is added, though the products below use the
    // double.
    sum += static_cast<float>(w[i]);
  }
  std::vector<float> bins(n / 2);
  for (std::size_t k = 0; k < n / 2; ++k) {
    // k * i is reduced modulo n before it becomes an angle. Whole turns don't change the phasor,
    // and a small angle keeps the sine and cosine accurate for high bins.
    std::complex<double> acc = 0.0;
    for (std::size_t i = 0; i < n; ++i)
      acc += static_cast<double>(samples[i]) * w[i] *
             std::polar(1.0, -2.0 * pi * static_cast<double>(k * i % n) / static_cast<double>(n));
    bins[k] = static_cast<float>(std::abs(acc) * 2.0 / sum);
  }
  return bins;
}

// One row of the table. The signal maker is called with 2 * bins, and the name becomes part of the
// test's name, so it has to be unique and made of letters, digits and underscores.
struct Case {
  std::string name;
  std::size_t bins;
  FFTWindow window;
  std::vector<float> (*signal)(std::size_t n);
};

// A loud low tone and a quiet high one. With 2048 samples a bin is 48000 / 2048 = 23.4 Hz wide, so
// 61 Hz falls at bin 2.6 and 3333.3 Hz at bin 142.2: neither sits on a bin, and both leak into
// their neighbours.
std::vector<float> TwoTones(std::size_t n) {
  std::vector<float> out(n);
  for (std::size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / 48000.0;
    out[i] = static_cast<float>(0.8 * std::sin(2 * std::numbers::pi * 61.0 * t) + 0.1 * std::cos(2 * std::numbers::pi * 3333.3 * t));
  }
  return out;
}

std::vector<float> Noise(std::size_t n) {
  std::vector<float> out(n);
  unsigned state = 11;
  // The state wraps at 32 bits, so the sequence is the same in every run. The top 24 bits divided
  // by 2^24 give 0 up to just below 1, shifted to -0.5 up to just below 0.5; the first value is
  // about -0.26.
  for (float& v : out) v = static_cast<float>((state = state * 1664525u + 1013904223u) >> 8) / 16777216.0f - 0.5f;
  return out;
}

std::vector<float> Impulse(std::size_t n) {
  std::vector<float> out(n, 0.0f);
  out[n / 3] = 1.0f;
  out[0] = 0.25f;  // the first and the last sample count as well
  out[n - 1] = -0.5f;
  return out;
}

std::vector<float> Steady(std::size_t n) { return std::vector<float>(n, 0.3f); }

class SpectrumTest : public ::testing::TestWithParam<Case> {};

TEST_P(SpectrumTest, AgreesWithTheDirectTransform) {
  const Case& c = GetParam();
  const std::vector<float> samples = c.signal(2 * c.bins);
  const std::vector<float> expected = Reference(samples, c.window);
  // A magnitude can't be negative, so a bin left unwritten by the first read fails the comparison.
  std::vector<float> bins(c.bins, -1.0f);
  // Twice: the second read runs on the plan and window kept from the first.
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass);
    MagnitudeSpectrum(samples, c.window, bins);
    float peak = 0.0f;
    for (float v : expected) peak = std::max(peak, v);
    // The tolerance grows with the strongest expected bin but never drops below 2e-5, so quiet
    // signals aren't held to less than float rounding allows.
    for (std::size_t k = 0; k < c.bins; ++k) ASSERT_NEAR(bins[k], expected[k], 2e-5f * std::max(peak, 1.0f)) << "bin " << k;
  }
}

INSTANTIATE_TEST_SUITE_P(Signals, SpectrumTest,
                         ::testing::Values(Case{"two_tones_rectangular_1024", 1024, FFTWindow::Rectangular, TwoTones},
                                           Case{"two_tones_hann_256", 256, FFTWindow::Hanning, TwoTones},
                                           Case{"noise_rectangular_64", 64, FFTWindow::Rectangular, Noise},
                                           Case{"noise_blackman_harris_512", 512, FFTWindow::BlackmanHarris, Noise},
                                           Case{"impulse_rectangular_128", 128, FFTWindow::Rectangular, Impulse},
                                           Case{"steady_rectangular_64", 64, FFTWindow::Rectangular, Steady}),
                         [](const ::testing::TestParamInfo<Case>& p) { return p.param.name; });

// Reads of different lengths and windows one after another must not answer from the last one's
// plan or weights.
TEST(SpectrumSwitchTest, ALengthOrWindowChangeIsHonoured) {
  const std::vector<float> longer = TwoTones(2048), shorter = TwoTones(128);
  std::vector<float> a(1024), b(64), c(64);
  // The second call changes both length and window; the third keeps the length and changes the
  // window alone, so weights remembered by length only would show up in c.
  MagnitudeSpectrum(longer, FFTWindow::Rectangular, a);
  MagnitudeSpectrum(shorter, FFTWindow::Hanning, b);
  MagnitudeSpectrum(shorter, FFTWindow::Rectangular, c);
  const std::vector<float> ea = Reference(longer, FFTWindow::Rectangular), eb = Reference(shorter, FFTWindow::Hanning),
                           ec = Reference(shorter, FFTWindow::Rectangular);
  for (std::size_t k = 0; k < a.size(); ++k) ASSERT_NEAR(a[k], ea[k], 2e-5f);
  for (std::size_t k = 0; k < b.size(); ++k) ASSERT_NEAR(b[k], eb[k], 2e-5f);
  for (std::size_t k = 0; k < c.size(); ++k) ASSERT_NEAR(c[k], ec[k], 2e-5f);
}

}  // namespace
}  // namespace engine
