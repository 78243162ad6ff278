#include "platform/text_screen.h"

#include <algorithm>

#include "platform/font.h"
#include "platform/number_format.h"

namespace zoret::platform {

void TextScreen::clearScreen() {
  framebuffer_.clear(0);
  row_ = 1;
  column_ = 1;
}

void TextScreen::moveCursor(std::optional<int> row, std::optional<int> column) {
  if (row) {
    row_ = std::clamp(*row, 1, kTextRows);
  }
  if (column) {
    column_ = std::clamp(*column, 1, kTextColumns);
  }
}

void TextScreen::tabTo(int column) {
  column = std::clamp(column, 1, kTextColumns);
  if (column_ > column) {
    newLine();
  }
  column_ = column;
}

void TextScreen::printText(std::string_view text, LineBreak lineBreak) {
  for (char c : text) {
    putChar(c);
  }
  if (lineBreak == LineBreak::Yes) {
    newLine();
  }
}

void TextScreen::printNumber(float value, LineBreak lineBreak) {
  printText(formatNumber(value), lineBreak);
}

void TextScreen::newLine() {
  column_ = 1;
  if (row_ < kTextRows) {
    ++row_;
    return;
  }
  framebuffer_.scrollUp(0, kTextRows * kCellSize - 1, kCellSize, 0);
}

void TextScreen::eraseToEndOfRow() {
  framebuffer_.fillBox((column_ - 1) * kCellSize, (row_ - 1) * kCellSize,
                       kTextColumns * kCellSize - 1, row_ * kCellSize - 1, 0);
}

void TextScreen::eraseBack() {
  if (column_ > 1) {
    --column_;
  } else if (row_ > 1) {
    --row_;
    column_ = kTextColumns;
  } else {
    return;
  }
  const int savedRow = row_;
  const int savedColumn = column_;
  putChar(' ');
  row_ = savedRow;
  column_ = savedColumn;
}

void TextScreen::putChar(char c) {
  const Glyph& glyph = glyphFor(c);
  const int left = (column_ - 1) * kCellSize;
  const int top = (row_ - 1) * kCellSize;
  for (int y = 0; y < kCellSize; ++y) {
    const int bits = glyph.rows[static_cast<std::size_t>(y)];
    for (int x = 0; x < kCellSize; ++x) {
      const bool on = (bits & (0x80 >> x)) != 0;
      framebuffer_.setPixel(left + x, top + y, on ? attribute_ : 0);
    }
  }
  if (column_ < kTextColumns) {
    ++column_;
  } else {
    newLine();
  }
}

}  // namespace zoret::platform
