#include "platform/screen/overlay_picture.h"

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
constexpr int kPanelLeft = 12;
constexpr int kPanelTop = 6;
constexpr int kPanelRight = 627;
constexpr int kPanelBottom = 343;
constexpr int kTextLeft = 24;
constexpr int kTextTop = 14;
// The footer's two lines: where the help is, and the keys that turn it back.
constexpr int kFooterTop = 318;
constexpr int kFooterSecondTop = 330;
// A disc of the help, two characters wide and one high: the row spans of a flattened circle, as
// the game's small cards are.
constexpr std::array<std::pair<int, int>, 8> kHelpDiscRows{
    {{4, 11}, {2, 13}, {1, 14}, {0, 15}, {0, 15}, {1, 14}, {2, 13}, {4, 11}}};
// The hint line lies over the ACTION CODES row, text row 42, on a strip of its own.
constexpr int kHintRowTop = 8 * 41;
constexpr int kHintLeft = 16;
constexpr std::size_t kHintLength = 76;
constexpr std::uint32_t kHintStripColour = 0x000000;
constexpr std::uint32_t kHintColour = 0xFFFF55;
// The pace just set: "Pace: quick" in a framed box at the top of the picture, in the middle.
constexpr int kPaceTop = 8;
constexpr int kPaceMargin = 6;

bool inside(const RgbImage& picture, int x, int y) {
  return x >= 0 && y >= 0 && x < picture.width && y < picture.height;
}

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

// The attribute a disc mark names by its hexadecimal digit, or -1.
int discAttribute(char digit) {
  if (digit >= '0' && digit <= '9') {
    return digit - '0';
  }
  if (digit >= 'a' && digit <= 'f') {
    return digit - 'a' + 10;
  }
  return -1;
}

void drawHelpDisc(RgbImage& picture, int x, int y, std::uint32_t colour) {
  for (int row = 0; row < static_cast<int>(kHelpDiscRows.size()); ++row) {
    const auto [from, to] = kHelpDiscRows[static_cast<std::size_t>(row)];
    fill(picture, x + from, y + row, x + to, y + row, colour);
  }
}

}  // namespace

std::string plainHelpLine(std::string_view line) {
  std::string plain;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == kHelpDiscMark && i + 1 < line.size()) {
      ++i;
      continue;
    }
    plain += line[i];
  }
  return plain;
}

namespace {

void composeLabels(RgbImage& picture, const std::vector<ColourLabel>& labels) {
  for (const ColourLabel& label : labels) {
    if (label.face == LabelFace::Small) {
      drawSmallLetter(picture, label);
    } else {
      drawOverlayText(picture, label.x, label.y, std::string(1, label.letter), kLabelColour);
    }
  }
}

void composeHelp(RgbImage& picture, const OverlayView& view, const Palette* palette) {
  fill(picture, kPanelLeft, kPanelTop, kPanelRight, kPanelBottom, kWhite);
  fill(picture, kPanelLeft + 2, kPanelTop + 2, kPanelRight - 2, kPanelBottom - 2, kPanelColour);
  const std::vector<std::string>& page = *view.helpPage;
  const int shown = std::min(static_cast<int>(page.size()), kHelpLinesPerPage);
  for (int i = 0; i < shown; ++i) {
    std::string line = page[static_cast<std::size_t>(i)];
    line.resize(std::min(line.size(), static_cast<std::size_t>(kHelpLineLength)));
    const int y = kTextTop + kHelpLinePitch * i;
    // The discs, each in the place of its mark and digit; the rest of the line as text.
    for (std::size_t column = 0; column + 1 < line.size(); ++column) {
      if (line[column] != kHelpDiscMark) {
        continue;
      }
      const int attribute = discAttribute(line[column + 1]);
      if (palette != nullptr && attribute >= 0) {
        drawHelpDisc(picture, kTextLeft + 8 * static_cast<int>(column), y,
                     packRgb((*palette)[static_cast<std::size_t>(attribute)]));
      }
      line[column] = ' ';
      line[column + 1] = ' ';
    }
    drawOverlayText(picture, kTextLeft, y, line, kWhite);
  }
  const bool firstPage = view.helpPageNumber == 0;
  const bool lastPage = view.helpPageNumber + 1 >= view.helpPageCount;
  const std::string footer =
      "Page " + std::to_string(view.helpPageNumber + 1) + " of " +
      std::to_string(view.helpPageCount) + ".  " +
      (lastPage ? "Any key: back to the game." : "Any key: next page.  Escape: back to the game.");
  drawOverlayText(picture, kTextLeft, kFooterTop, footer, kFooterColour);
  if (!firstPage) {
    drawOverlayText(picture, kTextLeft, kFooterSecondTop,
                    "Backspace, Page Up or the left arrow: the page before.", kFooterColour);
  }
}

void composeStanding(RgbImage& picture, const std::vector<std::string>& standing) {
  fill(picture, kPanelLeft, kPanelTop, kPanelRight, kPanelBottom, kWhite);
  fill(picture, kPanelLeft + 2, kPanelTop + 2, kPanelRight - 2, kPanelBottom - 2, kPanelColour);
  std::vector<std::string> lines{"Where things stand", ""};
  for (const std::string& line : standing) {
    for (std::string& part : wrappedLines(line, static_cast<std::size_t>(kHelpLineLength))) {
      lines.push_back(std::move(part));
    }
  }
  const int shown = std::min(static_cast<int>(lines.size()), kHelpLinesPerPage);
  for (int i = 0; i < shown; ++i) {
    drawOverlayText(picture, kTextLeft, kTextTop + kHelpLinePitch * i,
                    lines[static_cast<std::size_t>(i)], kWhite);
  }
  drawOverlayText(picture, kTextLeft, kFooterTop, "Any key: back to the game.", kFooterColour);
}

void composeHint(RgbImage& picture, std::string_view hint) {
  fill(picture, kPanelLeft, kHintRowTop - 1, kPanelRight, kHintRowTop + 8, kHintStripColour);
  drawOverlayText(picture, kHintLeft, kHintRowTop, std::string(hint.substr(0, kHintLength)),
                  kHintColour);
}

void composePace(RgbImage& picture, std::string_view pace) {
  const std::string text = "Pace: " + std::string(pace);
  const int width = static_cast<int>(text.size()) * 8 + 2 * kPaceMargin;
  const int left = (picture.width - width) / 2;
  const int bottom = kPaceTop + 8 + 2 * kPaceMargin - 1;
  fill(picture, left, kPaceTop, left + width - 1, bottom, kWhite);
  fill(picture, left + 1, kPaceTop + 1, left + width - 2, bottom - 1, kPanelColour);
  drawOverlayText(picture, left + kPaceMargin, kPaceTop + kPaceMargin, text, kWhite);
}

}  // namespace

void composeOverlay(RgbImage& picture, const OverlayView& view,
                    const std::vector<ColourLabel>& labels, const Palette* palette) {
  if (view.labelsShown) {
    composeLabels(picture, labels);
  }
  if (!view.hint.empty()) {
    composeHint(picture, view.hint);
  }
  if (!view.pace.empty()) {
    composePace(picture, view.pace);
  }
  if (view.helpPage != nullptr) {
    composeHelp(picture, view, palette);
  }
  if (view.standing != nullptr) {
    composeStanding(picture, *view.standing);
  }
}

std::vector<std::string> wrappedLines(const std::string& line, std::size_t width) {
  std::vector<std::string> lines;
  std::string rest = line;
  std::string indent;
  while (indent.size() + rest.size() > width) {
    const std::size_t room = width - indent.size();
    // The items of a list stay whole: a line ends after a comma where one comes late enough.
    const std::size_t comma = rest.rfind(", ", room - 1);
    std::size_t cut =
        comma != std::string::npos && comma >= room / 2 ? comma + 1 : rest.rfind(' ', room);
    if (cut == std::string::npos || cut == 0) {
      cut = room;
    }
    lines.push_back(indent + rest.substr(0, cut));
    rest.erase(0, cut);
    rest.erase(0, rest.find_first_not_of(' '));
    indent = "  ";
  }
  lines.push_back(indent + rest);
  return lines;
}

void drawOverlayText(RgbImage& picture, int x, int y, const std::string& text,
                     std::uint32_t colour) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const Glyph& glyph = glyphFor(text[i]);
    const int left = x + 8 * static_cast<int>(i);
    for (int row = 0; row < 8; ++row) {
      for (int column = 0; column < 8; ++column) {
        if (glyphPixel(glyph, column, row) && inside(picture, left + column, y + row)) {
          picture.at(left + column, y + row) = colour;
        }
      }
    }
  }
}

}  // namespace zoret::platform
