/*
 * Checks text printed as 8 by 8 pixel character cells into a framebuffer. The screen tests follow
 * one path: make a framebuffer, put a text screen over it, place the cursor, print, then read back
 * pixels or the cursor position. Expected cells are rebuilt from the font's glyphs, while joined
 * printing is checked against a second screen that gets the same pieces one by one. Each test
 * builds its own screens, so the tests can run in any order. The last test needs no screen and
 * checks only how floats become text.
 */
#include "platform/screen/text_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/screen/font.h"
#include "platform/screen/number_format.h"
#include "support/pixel_rows.h"

namespace zoret::platform {
namespace {

// Whether the cell at (row, column) shows exactly the glyph of c in the attribute.
bool cellShows(const Framebuffer& screen, int row, int column, char c, int attribute) {
  const Glyph& glyph = glyphFor(c);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      // The high bit of a glyph row is its leftmost pixel: x = 0 tests 0x80 and x = 7 tests 0x01.
      const bool on = (glyph.rows[static_cast<std::size_t>(y)] & (0x80 >> x)) != 0;
      // Rows and columns count from 1, so row 3, column 5 starts at pixel (32, 16). Unlit pixels
      // must be 0, so a background showing through fails the check.
      if (screen.pixel((column - 1) * 8 + x, (row - 1) * 8 + y) != (on ? attribute : 0)) {
        return false;
      }
    }
  }
  return true;
}

TEST(TextScreen, CellsAreOpaqueOverPanes) {
  Framebuffer screen;
  // A nonzero fill under the text makes any pixel the printing leaves alone stand out as 10.
  screen.fillBox(0, 0, 639, 349, 10);
  TextScreen text(screen);
  text.moveCursor(3, 5);
  text.setTextColor(6);
  text.printText("A   ");
  EXPECT_TRUE(cellShows(screen, 3, 5, 'A', 6));
  for (int column = 6; column <= 8; ++column) {
    EXPECT_TRUE(cellShows(screen, 3, column, ' ', 6)) << column;  // erased to attribute 0
  }
  // Pixel (64, 16) is the top left corner of row 3, column 9, just past the four printed
  // characters.
  EXPECT_EQ(screen.pixel(8 * 8, 2 * 8), 10);  // the cell after the text is untouched
  EXPECT_EQ(text.cursorColumn(), 9);
}

TEST(TextScreen, LineBreakAndWrap) {
  Framebuffer screen;
  TextScreen text(screen);
  // Column 79 leaves room for two characters in the 80 columns, so the third has to wrap.
  text.moveCursor(2, 79);
  text.printText("xyz");
  EXPECT_TRUE(cellShows(screen, 2, 80, 'y', 1));
  EXPECT_TRUE(cellShows(screen, 3, 1, 'z', 1));
  text.printText("!", LineBreak::Yes);
  EXPECT_EQ(text.cursorRow(), 4);
  EXPECT_EQ(text.cursorColumn(), 1);
}

TEST(TextScreen, JoinedTextsPrintAsTheirPieces) {
  // Short pieces, pieces that wrap past column 80 and past the bottom row, more than a row's
  // worth in all, and empty ones; with and without the line break at the end.
  const std::string longPiece(150, 'x');
  // The views point into longPiece, which therefore has to outlive this table.
  const std::vector<std::vector<std::string_view>> cases{
      {"Player", " 2 ", " (", "9", " Cards)"},
      {"", "abc", "", ""},
      {"0123456789", longPiece, "tail"},
      {},
  };
  for (const auto& pieces : cases) {
    // From (10, 75) six cells are left, so "Player" just fills the row. From (43, 70) eleven are
    // left on the bottom row, so the 164 characters of the third case also scroll the screen.
    for (const auto& [row, column] : {std::pair{3, 5}, std::pair{10, 75}, std::pair{43, 70}}) {
      for (const LineBreak lineBreak : {LineBreak::No, LineBreak::Yes}) {
        Framebuffer joinedScreen;
        Framebuffer piecesScreen;
        TextScreen joined(joinedScreen);
        TextScreen separate(piecesScreen);
        for (TextScreen* text : {&joined, &separate}) {
          text->moveCursor(row, column);
          text->setTextColor(5);
        }
        std::string_view list[5];
        std::copy(pieces.begin(), pieces.end(), list);
        // The braced lists have their length fixed in the source, hence one branch per length. A
        // new case of another length needs its own branch, and more than five pieces would overrun
        // the array above.
        switch (pieces.size()) {
          case 5:
            joined.printTexts({list[0], list[1], list[2], list[3], list[4]}, lineBreak);
            break;
          case 4:
            joined.printTexts({list[0], list[1], list[2], list[3]}, lineBreak);
            break;
          case 3:
            joined.printTexts({list[0], list[1], list[2]}, lineBreak);
            break;
          default:
            joined.printTexts({}, lineBreak);
            break;
        }
        for (const std::string_view piece : pieces) {
          separate.printText(piece);
        }
        // The break is printed by itself after the last piece, so that a case without pieces gets
        // it too.
        separate.printText("", lineBreak);
        EXPECT_TRUE(zoret::testing::sameScreens(joinedScreen, piecesScreen))
            << pieces.size() << " pieces from " << row << "," << column;
        EXPECT_EQ(joined.cursorRow(), separate.cursorRow());
        EXPECT_EQ(joined.cursorColumn(), separate.cursorColumn());
      }
    }
  }
}

TEST(TextScreen, MoveCursorKeepsAnOmittedCoordinate) {
  Framebuffer screen;
  TextScreen text(screen);
  text.moveCursor(10, 20);
  text.moveCursor(std::nullopt, 5);
  EXPECT_EQ(text.cursorRow(), 10);
  EXPECT_EQ(text.cursorColumn(), 5);
  text.moveCursor(12, std::nullopt);
  EXPECT_EQ(text.cursorRow(), 12);
  EXPECT_EQ(text.cursorColumn(), 5);
}

TEST(TextScreen, TabToMovesRightOrToTheNextRow) {
  Framebuffer screen;
  TextScreen text(screen);
  text.moveCursor(5, 10);
  text.tabTo(20);
  EXPECT_EQ(text.cursorRow(), 5);
  EXPECT_EQ(text.cursorColumn(), 20);
  text.tabTo(20);
  EXPECT_EQ(text.cursorRow(), 5);
  // Column 3 lies left of the cursor at 20, so it can only be reached on the next row.
  text.tabTo(3);
  EXPECT_EQ(text.cursorRow(), 6);
  EXPECT_EQ(text.cursorColumn(), 3);
}

TEST(TextScreen, PassingTheBottomRowScrollsByOneRow) {
  Framebuffer screen;
  TextScreen text(screen);
  text.moveCursor(43, 1);
  // The break would put the cursor on row 44. Instead the text moves up to row 42 and the cursor
  // stays on an emptied row 43.
  text.printText("last", LineBreak::Yes);
  EXPECT_EQ(text.cursorRow(), 43);
  EXPECT_TRUE(cellShows(screen, 42, 1, 'l', 1));
  EXPECT_TRUE(cellShows(screen, 43, 1, ' ', 1));
}

TEST(TextScreen, ClearScreenHomesTheCursor) {
  Framebuffer screen;
  TextScreen text(screen);
  screen.fillBox(0, 0, 639, 349, 4);
  text.moveCursor(9, 9);
  text.clearScreen();
  EXPECT_EQ(screen.pixel(320, 200), 0);
  EXPECT_EQ(text.cursorRow(), 1);
  EXPECT_EQ(text.cursorColumn(), 1);
}

TEST(NumberFormat, SignDigitsAndTrailingBlank) {
  // A blank stands where a minus would. Seven significant digits are kept, so 12345678 rounds to
  // 1.234568e+07, and the exponent form starts at 1e7 and is used for 1e-5 but not for 0.0001.
  const std::pair<float, const char*> cases[] = {
      {12, " 12 "},
      {4, " 4 "},
      {0, " 0 "},
      {-3, "-3 "},
      {9999, " 9999 "},
      {1.5f, " 1.5 "},
      {-0.25f, "-0.25 "},
      {1.0f / 3.0f, " 0.3333333 "},
      {1e7f, " 1e+07 "},
      {12345678.0f, " 1.234568e+07 "},
      {0.0001f, " 0.0001 "},
      {1e-5f, " 1e-05 "},
  };
  for (auto [value, expected] : cases) {
    EXPECT_EQ(formatNumber(value), expected) << value;
  }
}

}  // namespace
}  // namespace zoret::platform
