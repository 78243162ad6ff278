#include "game/random.h"

#include <cmath>
#include <cstring>

namespace zoret {

namespace {

std::uint64_t splitmix64(std::uint64_t x) {
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

}  // namespace

void Random::seed(float value) {
  if (value == 0.0f) {
    value = 0.0f;  // -0 and +0 seed alike
  }
  // The seed's bit pattern, copied rather than cast so that every compiler reads it alike.
  std::uint32_t bits = 0;
  static_assert(sizeof bits == sizeof value);
  std::memcpy(&bits, &value, sizeof bits);
  state_ = splitmix64(bits);
  if (state_ == 0) {
    state_ = 0x9E3779B97F4A7C15ull;  // xorshift never leaves the all-zero state
  }
}

float Random::next() {
  state_ ^= state_ >> 12;
  state_ ^= state_ << 25;
  state_ ^= state_ >> 27;
  const std::uint64_t output = state_ * 0x2545F4914F6CDD1Dull;
  return static_cast<float>(output >> 40) / 16777216.0f;
}

int Random::upTo(int n) {
  // In double, so that x n can never round up to n itself.
  return static_cast<int>(std::floor(static_cast<double>(next()) * n)) + 1;
}

}  // namespace zoret
