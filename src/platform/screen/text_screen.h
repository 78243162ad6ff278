#pragma once

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "platform/screen/framebuffer.h"

namespace zoret::platform {

inline constexpr int kTextRows = 43;
inline constexpr int kTextColumns = 80;
inline constexpr int kCellSize = 8;

enum class LineBreak { No, Yes };

// The 80x43 grid of opaque 8x8 text cells over the framebuffer: a character's pixels in the
// text attribute, the rest of its cell in attribute 0. Rows and columns count from 1. Text that
// passes column 80 goes on at column 1 of the next row; a line that passes row 43 moves the text
// rows up by one. With the framebuffer's drawing off nothing is printed, and the cursor stays
// where it is: nobody sees where the next character would have gone.
class TextScreen {
 public:
  explicit TextScreen(Framebuffer& framebuffer) : framebuffer_(framebuffer) {}

  // Every pixel to attribute 0, cursor home.
  void clearScreen();
  // Either coordinate may be left out to keep it; values are kept inside the grid.
  void moveCursor(std::optional<int> row, std::optional<int> column) {
    if (row) {
      row_ = std::clamp(*row, 1, kTextRows);
    }
    if (column) {
      column_ = std::clamp(*column, 1, kTextColumns);
    }
  }
  int cursorRow() const { return row_; }
  int cursorColumn() const { return column_; }
  // Right to that column of the current row, or of the next row when already past it.
  void tabTo(int column);
  void setTextColor(int attribute) { attribute_ = attribute; }
  int textColor() const { return attribute_; }
  void printText(std::string_view text, LineBreak lineBreak = LineBreak::No) {
    if (framebuffer_.drawing() == Drawing::On) {
      printShown(text, lineBreak);
    }
  }
  // The texts one after another, as printText prints each of them, then the line break:
  // joined, they are drawn a row's worth at a time instead of a piece at a time.
  void printTexts(std::initializer_list<std::string_view> texts,
                  LineBreak lineBreak = LineBreak::No) {
    if (framebuffer_.drawing() == Drawing::On) {
      printJoined(texts, lineBreak);
    }
  }
  void printNumber(float value, LineBreak lineBreak = LineBreak::No) {
    if (framebuffer_.drawing() == Drawing::On) {
      printNumberShown(value, lineBreak);
    }
  }
  // Ends the current line: the cursor goes to column 1 of the next row.
  void newLine();
  // Blanks the cells from the cursor to the end of its row; the cursor stays.
  void eraseToEndOfRow();
  // Moves the cursor one cell back (to the end of the row above from column 1) and blanks that
  // cell; used by line editing.
  void eraseBack();

  Framebuffer& framebuffer() { return framebuffer_; }

 private:
  void printShown(std::string_view text, LineBreak lineBreak);
  void printNumberShown(float value, LineBreak lineBreak);
  void printJoined(std::initializer_list<std::string_view> texts, LineBreak lineBreak);
  // Draws the characters from the cursor on and moves it past them; they end at column 80 at
  // the latest, and a run that fills that column ends the line.
  void putChars(std::string_view run);

  Framebuffer& framebuffer_;
  int row_ = 1;
  int column_ = 1;
  int attribute_ = 1;
};

}  // namespace zoret::platform
