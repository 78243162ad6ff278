#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/screen/colour_label.h"
#include "platform/screen/framebuffer.h"
#include "platform/screen/rgb_image.h"

namespace zoret::platform {

// The help the game hands to the window: pages of lines of plain text. A line may show a disc
// in a colour of the game's palette: kHelpDiscMark followed by the attribute as a hexadecimal
// digit stands for a disc two characters wide.
using HelpPages = std::vector<std::vector<std::string>>;
inline constexpr char kHelpDiscMark = '\x1f';

// How much of a page the help overlay shows: lines beyond these are cut off. The lines stand
// this many pixels apart, two more than the font's height, so that the rows do not touch.
inline constexpr int kHelpLinesPerPage = 30;
inline constexpr int kHelpLineLength = 74;
inline constexpr int kHelpLinePitch = 10;

// A help line as plain text, for a terminal: its discs left out.
std::string plainHelpLine(std::string_view line);

// The small face of the colour letters beside small cards.
inline constexpr int kSmallFaceWidth = 3;
inline constexpr int kSmallFaceHeight = 5;

// What the window shows over the game's screen at one moment, as the overlay's keys left it.
struct OverlayView {
  bool labelsShown = false;
  // The hint line over the ACTION CODES row; none when empty.
  std::string_view hint;
  // The help page open (nullptr: the help is closed), its number from 0 and the count of pages.
  const std::vector<std::string>* helpPage = nullptr;
  int helpPageNumber = 0;
  int helpPageCount = 0;
  // Where things stand, the page open over the game (nullptr: closed).
  const std::vector<std::string>* standing = nullptr;
  // The name of the pace just set, shown for a moment over the top of the picture; none when
  // empty.
  std::string_view pace;
};

// Draws `view` over a 640x350 picture of the screen: the colour letters when they are shown,
// the hint line, the pace just set, then the open page over everything, the help's discs in the
// colours of `palette` (without one, the discs are left out).
void composeOverlay(RgbImage& picture, const OverlayView& view,
                    const std::vector<ColourLabel>& labels, const Palette* palette = nullptr);

// `line` cut into lines of at most `width` characters at its blanks, after a comma where one
// comes in the second half of a line, each line after the first indented by two blanks.
std::vector<std::string> wrappedLines(const std::string& line, std::size_t width);

// Writes `text` into the picture with the 8x8 font, its top-left corner at (x, y), clipped to
// the picture; only the letters' own pixels are set.
void drawOverlayText(RgbImage& picture, int x, int y, const std::string& text,
                     std::uint32_t colour);

}  // namespace zoret::platform
