#pragma once

#include <array>
#include <string>

#include "platform/screen/framebuffer.h"
#include "platform/screen/text_screen.h"

namespace zoret::platform {

// The text rows read back from the pixels. A cell reads as a character when its 8x8 pixels are
// exactly that character's glyph in one attribute other than 0 on attribute 0; every other cell
// (a picture, a pane colour, a glyph with a stray pixel) reads as a blank. Trailing blanks are
// removed from each row.
std::array<std::string, kTextRows> readTextRows(const Framebuffer& screen);

// The same rows, each ended by a newline: 43 lines, empty rows as empty lines.
std::string readTextDump(const Framebuffer& screen);

}  // namespace zoret::platform
