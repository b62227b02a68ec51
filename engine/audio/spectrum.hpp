#pragma once
// The magnitude spectrum of a block of samples, as audio sources report it (KissFFT underneath).

#include <cstddef>
#include <span>

#include "engine/audio/audio_source.hpp"

namespace engine {

// Powers of two from 64 to 8192.
bool SpectrumLengthAccepted(std::size_t bins);
// `samples` holds 2 x bins.size() samples, oldest first; bins[k] is the magnitude at
// k x rate / (2 x bins.size()), scaled so that a sine of amplitude A on a bin reads A.
void MagnitudeSpectrum(std::span<const float> samples, FFTWindow window, std::span<float> bins);

}  // namespace engine
