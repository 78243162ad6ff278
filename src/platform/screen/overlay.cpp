#include "platform/screen/overlay.h"

#include <algorithm>
#include <string>

#include "platform/screen/font.h"

namespace zoret::platform {

namespace {

constexpr std::uint32_t kBlack = 0x000000;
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
constexpr int kFooterTop = 326;
// The hint line lies over the ACTION CODES row, text row 42, on a strip of its own.
constexpr int kHintRowTop = 8 * 41;
constexpr int kHintLeft = 16;
constexpr std::size_t kHintLength = 76;
constexpr std::uint32_t kHintStripColour = 0x000000;
constexpr std::uint32_t kHintColour = 0xFFFF55;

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

// How bright a colour looks, 0 to 255.
int brightness(std::uint32_t colour) {
  const Rgb rgb = unpackRgb(colour);
  return (299 * rgb.red + 587 * rgb.green + 114 * rgb.blue) / 1000;
}

// One letter with a one-pixel outline, so it reads on any colour: dark on a light card, light
// on a dark one.
void drawOutlinedLetter(RgbImage& picture, const ColourLabel& label) {
  const int sampleX = std::clamp(label.x + 3, 0, picture.width - 1);
  const int sampleY = std::clamp(label.y + 4, 0, picture.height - 1);
  const bool lightBehind = brightness(picture.at(sampleX, sampleY)) >= 110;
  const std::uint32_t letter = lightBehind ? kBlack : kWhite;
  const std::uint32_t outline = lightBehind ? kWhite : kBlack;
  const Glyph& glyph = glyphFor(label.letter);
  for (int row = -1; row <= 8; ++row) {
    for (int column = -1; column <= 8; ++column) {
      const int x = label.x + column;
      const int y = label.y + row;
      if (!inside(picture, x, y)) {
        continue;
      }
      if (glyphPixel(glyph, column, row)) {
        picture.at(x, y) = letter;
        continue;
      }
      bool touches = false;
      for (int dy = -1; dy <= 1 && !touches; ++dy) {
        for (int dx = -1; dx <= 1 && !touches; ++dx) {
          touches = glyphPixel(glyph, column + dx, row + dy);
        }
      }
      if (touches) {
        picture.at(x, y) = outline;
      }
    }
  }
}

}  // namespace

bool Overlay::passesToGame(const Key& key) {
  if (helpOpen()) {
    const bool lastPage = helpPage_ + 1 >= helpPageCount();
    showHelpPage((key == kEscapeKey || lastPage) ? -1 : helpPage_ + 1);
    return false;
  }
  if (standingOpen_) {
    standingOpen_ = false;
    ++generation_;
    return false;
  }
  if (key == kHelpKey) {
    if (!pages_.empty()) {
      showHelpPage(0);
    }
    return false;
  }
  if (key == kColourLettersKey) {
    labelsShown_ = !labelsShown_;
    ++generation_;
    return false;
  }
  if (key == kStandingKey) {
    standingOpen_ = true;
    standing_ = words_.standing;
    say(standing_);
    ++generation_;
    return false;
  }
  if (key == kHintKey) {
    if (!hintShown_.empty()) {
      hintShown_.clear();
      ++generation_;
    } else if (!words_.hint.empty()) {
      hintShown_ = words_.hint;
      hintQuestion_ = words_.question;
      say({hintShown_});
      ++generation_;
    }
    return false;
  }
  return true;
}

void Overlay::showHelpPage(int page) {
  helpPage_ = page;
  ++generation_;
  if (page < 0) {
    return;
  }
  std::vector<std::string> lines;
  for (const std::string& line : pages_[static_cast<std::size_t>(page)]) {
    if (line.find_first_not_of(' ') != std::string::npos) {
      lines.push_back(line);
    }
  }
  lines.push_back("Page " + std::to_string(page + 1) + " of " + std::to_string(helpPageCount()) +
                  ".");
  say(lines);
}

void Overlay::setWords(WaitWords words) {
  if (!hintShown_.empty() && words.question != Question::None && words.question != hintQuestion_) {
    hintShown_.clear();
    ++generation_;
  }
  // The same question asked again keeps its hint line, brought up to date.
  if (!hintShown_.empty() && !words.hint.empty() && words.hint != hintShown_) {
    hintShown_ = words.hint;
    ++generation_;
  }
  say(words.happened);
  words_ = std::move(words);
}

void Overlay::say(const std::vector<std::string>& lines) {
  said_.insert(said_.end(), lines.begin(), lines.end());
}

std::vector<std::string> Overlay::takeSaid() {
  std::vector<std::string> said;
  said.swap(said_);
  return said;
}

void Overlay::compose(RgbImage& picture, const std::vector<ColourLabel>& labels) const {
  if (labelsShown_) {
    composeLabels(picture, labels);
  }
  if (!hintShown_.empty()) {
    composeHint(picture);
  }
  if (helpOpen()) {
    composeHelp(picture);
  }
  if (standingOpen_) {
    composeStanding(picture);
  }
}

void Overlay::drawPicture(const Framebuffer& screen, const ColourLabelSource& labelSource,
                          RgbImage& picture) const {
  screenToRgb(screen, picture);
  compose(picture, labelsShown_ && labelSource ? labelSource() : std::vector<ColourLabel>{});
}

void Overlay::composeLabels(RgbImage& picture, const std::vector<ColourLabel>& labels) const {
  for (const ColourLabel& label : labels) {
    drawOutlinedLetter(picture, label);
  }
}

void Overlay::composeHelp(RgbImage& picture) const {
  fill(picture, kPanelLeft, kPanelTop, kPanelRight, kPanelBottom, kWhite);
  fill(picture, kPanelLeft + 2, kPanelTop + 2, kPanelRight - 2, kPanelBottom - 2, kPanelColour);
  const std::vector<std::string>& page = pages_[static_cast<std::size_t>(helpPage_)];
  const int shown = std::min(static_cast<int>(page.size()), kHelpLinesPerPage);
  for (int i = 0; i < shown; ++i) {
    std::string line = page[static_cast<std::size_t>(i)];
    line.resize(std::min(line.size(), static_cast<std::size_t>(kHelpLineLength)));
    drawOverlayText(picture, kTextLeft, kTextTop + 8 * i, line, kWhite);
  }
  const bool lastPage = helpPage_ + 1 >= helpPageCount();
  std::string footer =
      "Page " + std::to_string(helpPage_ + 1) + " of " + std::to_string(helpPageCount()) + ".  " +
      (lastPage ? "Any key: back to the game." : "Any key: next page.  Escape: back to the game.");
  drawOverlayText(picture, kTextLeft, kFooterTop, footer, kFooterColour);
}

void Overlay::composeStanding(RgbImage& picture) const {
  fill(picture, kPanelLeft, kPanelTop, kPanelRight, kPanelBottom, kWhite);
  fill(picture, kPanelLeft + 2, kPanelTop + 2, kPanelRight - 2, kPanelBottom - 2, kPanelColour);
  std::vector<std::string> lines{"Where things stand", ""};
  for (const std::string& line : standing_) {
    for (std::string& part : wrappedLines(line, static_cast<std::size_t>(kHelpLineLength))) {
      lines.push_back(std::move(part));
    }
  }
  const int shown = std::min(static_cast<int>(lines.size()), kHelpLinesPerPage);
  for (int i = 0; i < shown; ++i) {
    drawOverlayText(picture, kTextLeft, kTextTop + 8 * i, lines[static_cast<std::size_t>(i)],
                    kWhite);
  }
  drawOverlayText(picture, kTextLeft, kFooterTop, "Any key: back to the game.", kFooterColour);
}

void Overlay::composeHint(RgbImage& picture) const {
  fill(picture, kPanelLeft, kHintRowTop - 1, kPanelRight, kHintRowTop + 8, kHintStripColour);
  drawOverlayText(picture, kHintLeft, kHintRowTop, hintShown_.substr(0, kHintLength), kHintColour);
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
