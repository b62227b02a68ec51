#include "engine/core/random.hpp"

#include <cstdint>

namespace engine {

Random::Random(World&) : generator_(kDefaultSeed) {}

void Random::SetSeed(std::uint64_t seed) {
  seed_ = seed;
  generator_.seed(static_cast<std::uint32_t>(seed ^ (seed >> 32)));
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  // Draws at or above the last whole multiple of the span are thrown back, so that no value of the
  // range comes up more often than another.
  const std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % span);
  std::uint64_t draw = generator_();
  while (draw >= limit) draw = generator_();
  return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(draw % span));
}

float Random::Value() {
  // The top 24 bits: every float of this form is exact, and 1 is never reached.
  return static_cast<float>(generator_() >> 8) * (1.0f / 16777216.0f);
}

}  // namespace engine
