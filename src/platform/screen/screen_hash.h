#pragma once

#include <cstdint>

#include "platform/screen/framebuffer.h"

namespace zoret::platform {

// A value of the whole screen, its pixels and its palette, the same on every build: FNV-1a over
// 64-bit words, in fixed-width unsigned arithmetic only. A kept game holds the value of the
// screen it was left at, and the replay corpus the running value of its screens.
inline constexpr std::uint64_t kScreenHashStart = 0xcbf29ce484222325ULL;
constexpr std::uint64_t mixIntoHash(std::uint64_t hash, std::uint64_t word) {
  constexpr std::uint64_t kPrime = 0x100000001b3ULL;
  return (hash ^ word) * kPrime;
}
std::uint64_t screenHash(const Framebuffer& screen, std::uint64_t start = kScreenHashStart);

}  // namespace zoret::platform
