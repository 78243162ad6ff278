/*
 * Pins down the generator: equal seeds repeat, known seeds give known draws, and upTo follows from
 * next by a fixed formula.
 */
#include "game/random.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace zoret {
namespace {

std::vector<int> draws(float seed, int n, int count) {
  Random random;
  random.seed(seed);
  std::vector<int> out;
  for (int i = 0; i < count; ++i) {
    out.push_back(random.upTo(n));
  }
  return out;
}

TEST(Random, SameSeedSameSequence) {
  EXPECT_EQ(draws(-42, 48, 100), draws(-42, 48, 100));
  EXPECT_NE(draws(-42, 48, 100), draws(-43, 48, 100));
  EXPECT_NE(draws(-42, 48, 100), draws(42, 48, 100));
}

TEST(Random, PinnedSequence) {
  // A change to the generator changes every fixed-seed game; it must be seen here.
  EXPECT_EQ(draws(-1, 6, 12), (std::vector<int>{3, 6, 4, 3, 5, 6, 5, 5, 1, 1, 2, 3}));
  EXPECT_EQ(draws(-9999, 48, 8), (std::vector<int>{34, 47, 45, 4, 42, 1, 43, 15}));
}

TEST(Random, UpToIsTheNextNumberScaledAndRoundedDown) {
  // Zero and negative ranges are covered too: 0 gives 1 each time, and -5 with a draw of 0.5 gives
  // floor(-2.5) + 1 = -2, where truncation would give -1.
  for (int n : {-5, 0, 1, 7, 48}) {
    Random drawn;
    Random reference;
    drawn.seed(7.0f);
    reference.seed(7.0f);
    for (int i = 0; i < 1000; ++i) {
      // The product is taken in double because a float product could round up to n and yield n +
      // 1.
      const double scaled = static_cast<double>(reference.next()) * n;
      ASSERT_EQ(drawn.upTo(n), static_cast<int>(std::floor(scaled)) + 1) << n;
    }
  }
}

TEST(Random, UniformInTheUnitInterval) {
  Random random;
  random.seed(12345.0f);
  std::array<int, 6> counts{};
  for (int i = 0; i < 60000; ++i) {
    const float r = random.next();
    ASSERT_GE(r, 0.0f);
    ASSERT_LT(r, 1.0f);
    // upTo draws a number of its own, so the counts do not describe the r checked above.
    ++counts[static_cast<std::size_t>(random.upTo(6) - 1)];
  }
  for (int c : counts) {
    // The standard deviation of a count is about 91, so 500 is a wide margin.
    EXPECT_NEAR(c, 10000, 500);
  }
}

}  // namespace
}  // namespace zoret
