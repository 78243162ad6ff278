/*
 * Folds the pixels, then the palette, into one running hash; a result passed back as `start`
 * chains several screens.
 */
#include "platform/screen/screen_hash.h"

namespace zoret::platform {

std::uint64_t screenHash(const Framebuffer& screen, std::uint64_t start) {
  std::uint64_t hash = start;
  const auto pixels = screen.pixels();
  std::size_t i = 0;
  for (; i + 8 <= pixels.size(); i += 8) {
    std::uint64_t word = 0;
    for (std::size_t b = 0; b < 8; ++b) {
      // Shifts put the first pixel lowest whatever the machine's byte order: 1, 2 and six zeros
      // give 0x0201.
      word |= static_cast<std::uint64_t>(pixels[i + b]) << (8 * b);
    }
    hash = mixIntoHash(hash, word);
  }
  // At most seven pixels remain, each mixed as its own word without padding.
  for (; i < pixels.size(); ++i) {
    hash = mixIntoHash(hash, pixels[i]);
  }
  for (const Rgb& colour : screen.palette()) {
    hash = mixIntoHash(hash, static_cast<std::uint64_t>(colour.red) << 16 |
                                 static_cast<std::uint64_t>(colour.green) << 8 | colour.blue);
  }
  return hash;
}

}  // namespace zoret::platform
