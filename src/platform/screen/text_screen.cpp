/*
 * Prints text as 8x8 cells into the framebuffer and keeps a cursor that counts from 1. The print
 * methods cut their text into runs that fit the current row and pass them to putChars, which draws
 * a run, advances the cursor and calls newLine once column 80 is filled.
 */
#include "platform/screen/text_screen.h"

#include <algorithm>
#include <array>
#include <span>

#include "platform/screen/font.h"
#include "platform/screen/number_format.h"

namespace zoret::platform {

void TextScreen::clearScreen() {
  framebuffer_.clear(0);
  row_ = 1;
  column_ = 1;
}

void TextScreen::tabTo(int column) {
  column = std::clamp(column, 1, kTextColumns);
  // From column 20, tabbing to 10 goes to column 10 of the next row; tabbing to 20 stays put.
  if (column_ > column) {
    newLine();
  }
  column_ = column;
}

void TextScreen::printShown(std::string_view text, LineBreak lineBreak) {
  // A row's worth at a time, as one line of cells.
  while (!text.empty()) {
    // At column 75 there is room for 6 characters. putChars never leaves the cursor past column
    // 80, so the room is at least 1 and the loop always advances.
    const auto room = static_cast<std::size_t>(kTextColumns - column_ + 1);
    const std::string_view run = text.substr(0, room);
    putChars(run);
    text.remove_prefix(run.size());
  }
  if (lineBreak == LineBreak::Yes) {
    newLine();
  }
}

void TextScreen::printJoined(std::initializer_list<std::string_view> texts, LineBreak lineBreak) {
  std::array<char, kTextColumns> joined;
  std::size_t size = 0;
  for (std::string_view text : texts) {
    while (!text.empty()) {
      // Flushed only when more text follows, so the last piece is left for the final call, which
      // carries the line break.
      if (size == joined.size()) {
        printShown({joined.data(), size}, LineBreak::No);
        size = 0;
      }
      const std::size_t taken = std::min(text.size(), joined.size() - size);
      std::copy_n(text.data(), taken, joined.data() + size);
      size += taken;
      text.remove_prefix(taken);
    }
  }
  printShown({joined.data(), size}, lineBreak);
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
  // On the last row the cursor row stays at 43 and pixel rows 0 to 343 scroll up by one cell.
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
  // putChars advances the cursor, and after column 80 it even starts a new row, so the position is
  // put back afterwards.
  const int savedRow = row_;
  const int savedColumn = column_;
  putChars(" ");
  row_ = savedRow;
  column_ = savedColumn;
}

void TextScreen::putChars(std::string_view run) {
  static_assert(kCellSize == 8, "a text cell is one 8x8 glyph");
  // Holds one row of cells, so a run must fit between the cursor and column 80.
  std::array<Framebuffer::CellRows, kTextColumns> cells;
  for (std::size_t i = 0; i < run.size(); ++i) {
    cells[i] = glyphFor(run[i]).rows;
  }
  framebuffer_.drawCells((column_ - 1) * kCellSize, (row_ - 1) * kCellSize,
                         std::span(cells.data(), run.size()), attribute_, 0);
  column_ += static_cast<int>(run.size());
  if (column_ > kTextColumns) {
    newLine();
  }
}

}  // namespace zoret::platform
