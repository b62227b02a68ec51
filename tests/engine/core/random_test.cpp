/*
 * Pins down the random numbers a world hands out: which sequence a seed gives, who shares a
 * generator, and what ranges and unit values may contain. Each test makes a World first, since
 * Random::Current() reaches the generator of whichever world is current. Draws turns a run of
 * calls into a list, so two sequences compare as whole vectors. Every draw moves the generator on,
 * so a test that compares with recorded numbers must not draw anything beforehand.
 */
#include "engine/core/random.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/world.hpp"

namespace engine {
namespace {

std::vector<int> Draws(Random& random, int count, int maxExclusive = 1000) {
  std::vector<int> out;
  for (int i = 0; i < count; ++i) out.push_back(random.Range(0, maxExclusive));
  return out;
}

// A recorded session replays only if a seed keeps drawing these numbers.
TEST(RandomTest, TheDefaultSeedDrawsAFixedSequence) {
  World world;
  EXPECT_EQ(Random::Current().Seed(), Random::kDefaultSeed);
  EXPECT_EQ(Draws(Random::Current(), 3), (std::vector<int>{612, 302, 734}));
}

// Setting the same seed again must rewind fully, even after 20 draws. The last part uses 2^32 +
// 42, whose low 32 bits are 42, so a truncated seed would repeat the first list.
TEST(RandomTest, ASeedRestartsItsSequenceAndAnotherSeedDrawsAnother) {
  World world;
  Random& random = Random::Current();
  random.SetSeed(42);
  const std::vector<int> primeira = Draws(random, 20);
  random.SetSeed(42);
  EXPECT_EQ(Draws(random, 20), primeira);
  EXPECT_EQ(random.Seed(), 42u);
  random.SetSeed(43);
  EXPECT_NE(Draws(random, 20), primeira);
  // A seed wider than 32 bits is not cut down to its low half.
  random.SetSeed((std::uint64_t{1} << 32) + 42);
  const std::vector<int> largo = Draws(random, 20);
  EXPECT_NE(largo, primeira);
  random.SetSeed((std::uint64_t{1} << 32) + 42);
  EXPECT_EQ(Draws(random, 20), largo);
}

// The list drawn alone is the reference. The outer world then draws 5 numbers, and the inner one
// must still begin at the start of the sequence.
TEST(RandomTest, EachWorldDrawsOnItsOwn) {
  std::vector<int> sozinho;
  {
    World world;
    sozinho = Draws(Random::Current(), 10);
  }
  World fora;
  Draws(Random::Current(), 5);
  {
    World dentro;  // current until it ends
    EXPECT_EQ(Draws(Random::Current(), 10), sozinho);
  }
  // With the inner world ended, Current() is the outer generator again. Reseeding it through
  // GetSystem shows that both routes reach the same object.
  fora.GetSystem<Random>().SetSeed(Random::kDefaultSeed);
  EXPECT_EQ(Draws(Random::Current(), 10), sozinho);
}

TEST(RandomTest, RangesStayInsideAndComeUpEvenly) {
  World world;
  Random& random = Random::Current();
  struct Caso {
    int min, max;
  };
  const std::vector<Caso> casos = {{0, 3}, {-2, 2}, {7, 8}};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(std::to_string(caso.min) + ".." + std::to_string(caso.max));
    // Half-open range: {-2, 2} has span 4 and gives -2, -1, 0 and 1, counted at indexes 0 to 3
    // through v - min.
    const int span = caso.max - caso.min;
    const int porValor = 10000;
    std::vector<int> contagem(static_cast<std::size_t>(span), 0);
    for (int i = 0; i < span * porValor; ++i) {
      const int v = random.Range(caso.min, caso.max);
      ASSERT_GE(v, caso.min);
      ASSERT_LT(v, caso.max);
      ++contagem[static_cast<std::size_t>(v - caso.min)];
    }
    // Each value may miss its expected 10000 hits by 500.
    for (int c : contagem) EXPECT_NEAR(c, porValor, porValor / 20);
  }
  for (int i = 0; i < 1000; ++i) {
    // The width here is 2^32 - 1, too large for an int. No lower check is needed because every int
    // is at least INT_MIN.
    const int v = random.Range(INT_MIN, INT_MAX);
    ASSERT_LT(v, INT_MAX);
  }
}

TEST(RandomTest, AnEmptyRangeGivesItsMinimumWithoutDrawing) {
  World world;
  Random& random = Random::Current();
  EXPECT_EQ(random.Range(5, 5), 5);
  EXPECT_EQ(random.Range(5, 2), 5);
  // The recorded opening numbers still come first, which proves that the two empty ranges, equal
  // and reversed, consumed nothing.
  EXPECT_EQ(Draws(random, 3), (std::vector<int>{612, 302, 734}));
}

TEST(RandomTest, ValuesLieInTheUnitIntervalBelowOne) {
  World world;
  Random& random = Random::Current();
  double soma = 0;
  const int n = 20000;
  for (int i = 0; i < n; ++i) {
    const float v = random.Value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LT(v, 1.0f);
    soma += v;
  }
  // The mean of 20000 even draws strays by about 0.002, so 0.01 leaves ample room.
  EXPECT_NEAR(soma / n, 0.5, 0.01);
}

}  // namespace
}  // namespace engine
