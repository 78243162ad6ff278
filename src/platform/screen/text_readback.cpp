/*
 * Recovers text from the framebuffer by packing each 8x8 cell into a 64-bit pattern and searching
 * for it among the font's glyphs, packed the same way. readTextRows builds the sorted table once
 * per call and shares it among all 43 * 80 cells; readTextDump joins its rows.
 */
#include "platform/screen/text_readback.h"

#include <algorithm>
#include <compare>
#include <cstdint>
#include <span>

#include "platform/screen/font.h"

namespace zoret::platform {

namespace {

// One cell's 64 pixels as bits, the top row in the highest byte, like a glyph's rows.
using CellBits = std::uint64_t;

// Ordered by `bits` first because it is declared first; the binary search in readCell depends on
// that.
struct GlyphEntry {
  CellBits bits;
  char character;
  friend auto operator<=>(const GlyphEntry&, const GlyphEntry&) = default;
};

using GlyphTable = std::array<GlyphEntry, kFontGlyphCount>;

// The font's glyphs sorted by their bits, to look a cell up quickly.
GlyphTable sortedGlyphs() {
  GlyphTable table{};
  for (std::size_t i = 0; i < kFontGlyphs.size(); ++i) {
    CellBits bits = 0;
    for (std::uint8_t row : kFontGlyphs[i].rows) {
      bits = (bits << 8) | row;
    }
    table[i] = GlyphEntry{bits, static_cast<char>(kFontFirstChar + static_cast<int>(i))};
  }
  std::sort(table.begin(), table.end());
  return table;
}

char readCell(std::span<const std::uint8_t> pixels, int left, int top, const GlyphTable& glyphs) {
  std::uint8_t attribute = 0;
  CellBits bits = 0;
  for (int y = top; y < top + kCellSize; ++y) {
    const std::uint8_t* row = pixels.data() + static_cast<std::size_t>(y) * kScreenWidth + left;
    for (int x = 0; x < kCellSize; ++x) {
      const std::uint8_t pixel = row[x];
      bits <<= 1;
      if (pixel == 0) {
        continue;
      }
      // A second nonzero attribute means the cell is not single-coloured text, so it reads as a
      // blank at once.
      if (attribute != 0 && pixel != attribute) {
        return ' ';
      }
      attribute = pixel;
      bits |= 1;
    }
  }
  if (bits == 0) {
    return ' ';
  }
  // lower_bound gives the next larger entry when the pattern is absent, so the bits must be
  // compared again.
  const auto found = std::lower_bound(glyphs.begin(), glyphs.end(), GlyphEntry{bits, '\0'});
  return found != glyphs.end() && found->bits == bits ? found->character : ' ';
}

}  // namespace

std::array<std::string, kTextRows> readTextRows(const Framebuffer& screen) {
  const GlyphTable glyphs = sortedGlyphs();
  std::array<std::string, kTextRows> rows;
  for (int row = 0; row < kTextRows; ++row) {
    std::string& text = rows[static_cast<std::size_t>(row)];
    for (int column = 0; column < kTextColumns; ++column) {
      text += readCell(screen.pixels(), column * kCellSize, row * kCellSize, glyphs);
    }
    // In a row of blanks nothing is found, and npos + 1 wraps to 0, which erases the whole row.
    text.erase(text.find_last_not_of(' ') + 1);
  }
  return rows;
}

std::string readTextDump(const Framebuffer& screen) {
  std::string dump;
  for (const std::string& row : readTextRows(screen)) {
    dump += row;
    dump += '\n';
  }
  return dump;
}

}  // namespace zoret::platform
