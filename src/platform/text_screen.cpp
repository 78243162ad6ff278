/*
 * Draws text into the framebuffer one 8x8 cell at a time at a cursor whose row and column count
 * from 1. Printing, tabbing and erasing share that cursor; putChar and newLine keep it on the
 * screen, wrapping after the last column and scrolling at the last row.
 */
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

void TextScreen::tabTo(int column) {
  column = std::clamp(column, 1, kTextColumns);
  // From column 20, tabTo(10) lands on column 10 of the next row; a tab to the current column
  // stays put.
  if (column_ > column) {
    newLine();
  }
  column_ = column;
}

void TextScreen::printShown(std::string_view text, LineBreak lineBreak) {
  for (char c : text) {
    putChar(c);
  }
  if (lineBreak == LineBreak::Yes) {
    newLine();
  }
}

void TextScreen::printNumberShown(float value, LineBreak lineBreak) {
  printShown(formatNumber(value), lineBreak);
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
  // Drawing the blank moves the cursor on, even to the next row after the last column, so the
  // position is put back.
  putChar(' ');
  row_ = savedRow;
  column_ = savedColumn;
}

void TextScreen::putChar(char c) {
  static_assert(kCellSize == 8, "a text cell is one 8x8 glyph");
  framebuffer_.drawCell((column_ - 1) * kCellSize, (row_ - 1) * kCellSize, glyphFor(c).rows,
                        attribute_, 0);
  if (column_ < kTextColumns) {
    ++column_;
  } else {
    newLine();
  }
}

}  // namespace zoret::platform
