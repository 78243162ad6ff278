#include "game/random.h"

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

}  // namespace zoret
