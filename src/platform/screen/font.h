#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace zoret::platform {

// One 8x8 glyph: eight rows, the leftmost pixel in the row's highest bit.
struct Glyph {
  std::array<std::uint8_t, 8> rows;
};

inline constexpr char kFontFirstChar = ' ';
inline constexpr char kFontLastChar = '~';
inline constexpr int kFontGlyphCount = kFontLastChar - kFontFirstChar + 1;

// The printable ASCII characters, ' ' to '~', embedded from the console font at build time.
extern const std::array<Glyph, kFontGlyphCount> kFontGlyphs;

// The glyph of a character; characters outside printable ASCII show as a blank.
inline const Glyph& glyphFor(char c) {
  if (c < kFontFirstChar || c > kFontLastChar) {
    return kFontGlyphs[0];
  }
  return kFontGlyphs[static_cast<std::size_t>(c - kFontFirstChar)];
}

}  // namespace zoret::platform
