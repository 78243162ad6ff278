/*
 * Draws colour letters and help pages over an RGB picture of the game's screen, and decides which
 * keys go on to the game. Key handling changes only the open page, the letters' switch and the
 * generation counter; the drawing methods are const and read that state, so a key shows its effect
 * at the next drawing. A drawing starts from the framebuffer's picture, then paints the letters,
 * then the help. All painting is clipped to the picture, so labels near an edge need no check by
 * the caller.
 */
#include "platform/screen/overlay.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/screen/font.h"

namespace zoret::platform {

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;
// The help's panel: dark blue like the PLAY pane, framed in white, its footer in light grey.
constexpr std::uint32_t kPanelColour = 0x000055;
constexpr std::uint32_t kFooterColour = 0xAAAAAA;
// The corners are inclusive: in a 640x350 picture, 12 to 627 and 6 to 343 leave margins of 12
// pixels at the sides and 6 above and below.
constexpr int kPanelLeft = 12;
constexpr int kPanelTop = 6;
constexpr int kPanelRight = 627;
constexpr int kPanelBottom = 343;
constexpr int kTextLeft = 24;
constexpr int kTextTop = 14;
constexpr int kFooterTop = 326;

bool inside(const RgbImage& picture, int x, int y) {
  return x >= 0 && y >= 0 && x < picture.width && y < picture.height;
}

// Both corners belong to the rectangle. Clamping the loop bounds clips it, and a rectangle wholly
// outside the picture paints nothing.
void fill(RgbImage& picture, int x1, int y1, int x2, int y2, std::uint32_t colour) {
  for (int y = std::max(y1, 0); y <= std::min(y2, picture.height - 1); ++y) {
    for (int x = std::max(x1, 0); x <= std::min(x2, picture.width - 1); ++x) {
      picture.at(x, y) = colour;
    }
  }
}

bool glyphPixel(const Glyph& glyph, int column, int row) {
  if (column < 0 || column > 7 || row < 0 || row > 7) {
    return false;
  }
  // The top bit is the leftmost pixel: column 0 tests 0x80, column 7 tests 0x01.
  return (glyph.rows[static_cast<std::size_t>(row)] & (0x80 >> column)) != 0;
}

// The six colour letters in a face of 3x5 pixels, for the narrow gaps beside small cards: each
// row's three pixels from the left in bits 2, 1 and 0.
struct SmallLetter {
  char letter;
  std::array<std::uint8_t, kSmallFaceHeight> rows;
};
constexpr std::array<SmallLetter, 6> kSmallFace{{
    {'B', {0b110, 0b101, 0b110, 0b101, 0b110}},
    {'R', {0b110, 0b101, 0b110, 0b101, 0b101}},
    {'T', {0b111, 0b010, 0b010, 0b010, 0b010}},
    {'O', {0b111, 0b101, 0b101, 0b101, 0b111}},
    {'G', {0b111, 0b100, 0b101, 0b101, 0b111}},
    {'Y', {0b101, 0b101, 0b010, 0b010, 0b010}},
}};

// The letters stand on the dark colour of a pane, beside their cards, so they are white.
constexpr std::uint32_t kLabelColour = kWhite;

// A letter missing from the small face draws nothing. The mask 4 >> column tests bits 2, 1 and 0
// in turn, so 0b110 sets the left and middle pixels.
void drawSmallLetter(RgbImage& picture, const ColourLabel& label) {
  const auto found =
      std::find_if(kSmallFace.begin(), kSmallFace.end(),
                   [&](const SmallLetter& small) { return small.letter == label.letter; });
  if (found == kSmallFace.end()) {
    return;
  }
  for (int row = 0; row < kSmallFaceHeight; ++row) {
    for (int column = 0; column < kSmallFaceWidth; ++column) {
      const bool set = (found->rows[static_cast<std::size_t>(row)] & (4 >> column)) != 0;
      if (set && inside(picture, label.x + column, label.y + row)) {
        picture.at(label.x + column, label.y + row) = kLabelColour;
      }
    }
  }
}

}  // namespace

// The open help is tested first, so F1 and F2 then turn the page like other keys instead of doing
// their own work.
bool Overlay::passesToGame(const Key& key) {
  if (helpOpen()) {
    const bool lastPage = helpPage_ + 1 >= helpPageCount();
    // With three pages, successive keys take the index from 0 to 1, to 2, then to -1, which means
    // closed.
    helpPage_ = (key == kEscapeKey || lastPage) ? -1 : helpPage_ + 1;
    ++generation_;
    return false;
  }
  if (key == kHelpKey) {
    // Without pages the key is still swallowed, but the index stays -1, so composeHelp is not
    // reached with nothing to show.
    if (!pages_.empty()) {
      helpPage_ = 0;
      ++generation_;
    }
    return false;
  }
  if (key == kColourLettersKey) {
    labelsShown_ = !labelsShown_;
    ++generation_;
    return false;
  }
  return true;
}

void Overlay::compose(RgbImage& picture, const std::vector<ColourLabel>& labels) const {
  if (labelsShown_) {
    composeLabels(picture, labels);
  }
  if (helpOpen()) {
    composeHelp(picture);
  }
}

void Overlay::drawPicture(const Framebuffer& screen, const ColourLabelSource& labelSource,
                          RgbImage& picture) const {
  screenToRgb(screen, picture);
  // The label source may be empty, and calling an empty std::function would throw, hence the test
  // before the call.
  compose(picture, labelsShown_ && labelSource ? labelSource() : std::vector<ColourLabel>{});
}

void Overlay::composeLabels(RgbImage& picture, const std::vector<ColourLabel>& labels) const {
  for (const ColourLabel& label : labels) {
    if (label.face == LabelFace::Small) {
      drawSmallLetter(picture, label);
    } else {
      drawOverlayText(picture, label.x, label.y, std::string(1, label.letter), kLabelColour);
    }
  }
}

// Call this only while the help is open: an index of -1 would become a huge subscript.
void Overlay::composeHelp(RgbImage& picture) const {
  fill(picture, kPanelLeft, kPanelTop, kPanelRight, kPanelBottom, kWhite);
  fill(picture, kPanelLeft + 2, kPanelTop + 2, kPanelRight - 2, kPanelBottom - 2, kPanelColour);
  const std::vector<std::string>& page = pages_[static_cast<std::size_t>(helpPage_)];
  const int shown = std::min(static_cast<int>(page.size()), kHelpLinesPerPage);
  for (int i = 0; i < shown; ++i) {
    std::string line = page[static_cast<std::size_t>(i)];
    // Taking the smaller size means resize only cuts; it would otherwise pad short lines with NUL
    // characters.
    line.resize(std::min(line.size(), static_cast<std::size_t>(kHelpLineLength)));
    drawOverlayText(picture, kTextLeft, kTextTop + 8 * i, line, kWhite);
  }
  const bool lastPage = helpPage_ + 1 >= helpPageCount();
  std::string footer =
      "Page " + std::to_string(helpPage_ + 1) + " of " + std::to_string(helpPageCount()) + ".  " +
      (lastPage ? "Any key: back to the game." : "Any key: next page.  Escape: back to the game.");
  drawOverlayText(picture, kTextLeft, kFooterTop, footer, kFooterColour);
}

void drawOverlayText(RgbImage& picture, int x, int y, const std::string& text,
                     std::uint32_t colour) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const Glyph& glyph = glyphFor(text[i]);
    const int left = x + 8 * static_cast<int>(i);
    for (int row = 0; row < 8; ++row) {
      for (int column = 0; column < 8; ++column) {
        // Clipping is per pixel, so a letter partly over the edge keeps its visible part.
        if (glyphPixel(glyph, column, row) && inside(picture, left + column, y + row)) {
          picture.at(left + column, y + row) = colour;
        }
      }
    }
  }
}

}  // namespace zoret::platform
