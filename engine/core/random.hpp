#pragma once
// The world's source of chance: one seeded generator per world (World::GetSystem<Random>()), so a
// run started with the same seed draws the same numbers on every machine, and no test disturbs
// another's draws. The program seeds it from its --seed option.

#include <cstdint>
#include <random>

#include "engine/core/world.hpp"

namespace engine {

class Random final : public WorldSystem {
 public:
  static constexpr std::uint32_t kDefaultSeed = 5489u;

  explicit Random(World& world);

  // The current world's generator.
  static Random& Current() { return World::Current().GetSystem<Random>(); }

  // Starts the sequence again from this seed. The generator takes 32 bits: a wider seed has its
  // high half folded into the low one, so seeds below 2^32 are used as they are.
  void SetSeed(std::uint64_t seed);
  std::uint64_t Seed() const { return seed_; }

  // An integer drawn evenly from [minInclusive, maxExclusive); minInclusive when the range is
  // empty (nothing is drawn then).
  int Range(int minInclusive, int maxExclusive);
  // A float drawn evenly from [0, 1).
  float Value();

 private:
  // The 32-bit Mersenne Twister's output is fixed by the language standard, and the mapping onto
  // a range is ours, so the draws do not depend on the standard library's distributions.
  std::mt19937 generator_;
  std::uint64_t seed_ = kDefaultSeed;
};

}  // namespace engine
