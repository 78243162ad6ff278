#pragma once

#include <cstdint>

namespace zoret {

// The game's random numbers. The generator is a 64-bit
// xorshift* generator seeded through splitmix64 from the seed value's bit pattern, so a seed
// gives the same sequence on every platform and standard library. Negative seeds are allowed.
class Random {
 public:
  Random() { seed(0.0f); }

  void seed(float value);
  // Uniform in [0, 1), single precision: the top 24 bits of the next output.
  float next();
  // A whole number from 1 to n with equal chances: INT(random() x n) + 1.
  int upTo(int n);

 private:
  std::uint64_t state_ = 0;
};

}  // namespace zoret
