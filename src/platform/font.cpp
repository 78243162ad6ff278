/*
 * Looks up a character's glyph, falling back to the table's first for characters outside its
 * range.
 */
#include "platform/font.h"

namespace zoret::platform {

const Glyph& glyphFor(char c) {
  if (c < kFontFirstChar || c > kFontLastChar) {
    return kFontGlyphs[0];
  }
  return kFontGlyphs[static_cast<std::size_t>(c - kFontFirstChar)];
}

}  // namespace zoret::platform
