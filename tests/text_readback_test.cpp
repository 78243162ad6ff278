/*
 * Checks that text can be read back from the pixels of a framebuffer alone. Each test prints
 * through a TextScreen and compares the rows or the dump with what was printed, covering several
 * attributes over a filled box, damaged cells, the printable characters and the line layout of the
 * dump.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/screen/framebuffer.h"
#include "platform/screen/text_readback.h"
#include "platform/screen/text_screen.h"
#include "support/drawing.h"

namespace zoret::platform {
namespace {

using zoret::testing::setPixel;

enum class Lit { No, Yes };

struct Point {
  int x;
  int y;
};

// The first pixel of a text cell that is lit (not attribute 0) or not.
Point firstPixel(const Framebuffer& screen, int row, int column, Lit lit) {
  // Rows and columns count from 1, so row 1, column 1 starts at pixel 0, 0.
  const int left = (column - 1) * kCellSize;
  const int top = (row - 1) * kCellSize;
  for (int y = top; y < top + kCellSize; ++y) {
    for (int x = left; x < left + kCellSize; ++x) {
      if ((screen.pixel(x, y) != 0) == (lit == Lit::Yes)) {
        return {x, y};
      }
    }
  }
  // Records the failure without stopping; the cell's corner still gives the caller valid
  // coordinates.
  ADD_FAILURE() << "no such pixel in the cell";
  return {left, top};
}

TEST(TextReadback, ReadsPrintedTextInAnyAttributeOverAPicture) {
  Framebuffer screen;
  TextScreen text(screen);
  // A pane over the first rows, partly printed over.
  screen.fillBox(0, 0, 200, 39, 10);
  text.moveCursor(2, 3);
  text.setTextColor(1);
  text.printText("Going on?");
  text.setTextColor(14);
  text.printText(" n   ");
  text.moveCursor(3, 1);
  text.setTextColor(6);
  text.printText("ABCDE");
  // A stray pixel in the background of B, and one pixel of D in another attribute.
  const Point stray = firstPixel(screen, 3, 2, Lit::No);
  setPixel(screen, stray.x, stray.y, 6);
  const Point changed = firstPixel(screen, 3, 4, Lit::Yes);
  setPixel(screen, changed.x, changed.y, 7);
  const auto rows = readTextRows(screen);
  EXPECT_EQ(rows[0], "");
  // Printing began at column 3, hence two leading blanks; the blanks printed after the n are cut.
  EXPECT_EQ(rows[1], "  Going on? n");
  // One wrong pixel is enough: B and D match no character in a single attribute and read as
  // blanks.
  EXPECT_EQ(rows[2], "A C E");
  EXPECT_EQ(rows[3], "");
}

TEST(TextReadback, ReadsEveryPrintableCharacter) {
  Framebuffer screen;
  TextScreen text(screen);
  std::string all;
  // Starts after the blank, which would be lost at the end of a row.
  for (char c = '!'; c <= '~'; ++c) {
    all += c;
  }
  text.moveCursor(42, 1);
  text.printText(all.substr(0, kTextColumns));
  text.moveCursor(43, 1);
  text.printText(all.substr(kTextColumns));
  const auto rows = readTextRows(screen);
  EXPECT_EQ(rows[41] + rows[42], all);
}

TEST(TextReadback, DumpHasOneLinePerRow) {
  Framebuffer screen;
  TextScreen text(screen);
  text.moveCursor(2, 1);
  text.printText("Action:");
  // The empty first row is a bare newline, and so is each of the kTextRows - 2 rows after the
  // second.
  EXPECT_EQ(readTextDump(screen), "\nAction:\n" + std::string(kTextRows - 2, '\n'));
}

}  // namespace
}  // namespace zoret::platform
