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
  float next() {
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    const std::uint64_t output = state_ * 0x2545F4914F6CDD1Dull;
    return static_cast<float>(output >> 40) / 16777216.0f;
  }
  // A whole number from 1 to n with equal chances: INT(random() x n) + 1.
  int upTo(int n) {
    // In double, so that x n can never round up to n itself; INT rounds down, below 0 too.
    const double scaled = static_cast<double>(next()) * n;
    int whole = static_cast<int>(scaled);
    if (whole > scaled) {
      --whole;
    }
    return whole + 1;
  }

  friend bool operator==(const Random&, const Random&) = default;

 private:
  std::uint64_t state_ = 0;
};

}  // namespace zoret
