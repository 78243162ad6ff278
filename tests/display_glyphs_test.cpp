#include "display/glyphs.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "support/pixel_rows.h"
#include "support/test_game.h"

namespace zoret::display {
namespace {

using testing::countDrawn;
using testing::shapeRows;
using testing::TestGame;

constexpr int kX = 100;
constexpr int kY = 50;
constexpr int kInk = 1;

struct GlyphCase {
  int n;  // 0 stands for the ring alone
  std::vector<std::string> rows;
};

// Row by row from the top, columns counted from the cell's left edge. "?" marks the rows of the
// two diagonal strokes of 2, whose pixels depend on the line drawing's half-way choice.
const std::vector<GlyphCase> kGlyphs{
    {1, {"3-4", "3-4", "3-4", "3-4", "3-4", "3-4", "3-4"}},
    {2, {"2-5", "0-1, 6-7", "0-1, 6-7", "?", "?", "?", "0-7"}},
    {3, {"1-5", "0-1, 6-7", "6-7", "3-5", "6-7", "0-1, 6-7", "1-5"}},
    {4, {"4-5", "3-5", "2-5", "1-2, 4-5", "0-7", "4-5", "4-5"}},
    {5, {"0-6", "0-1", "0-5", "5-6", "6-7", "0-1, 5-6", "1-5"}},
    {6, {"4-6", "2-4", "1-3", "0-6", "0-1, 6-7", "0-1, 6-7", "2-5"}},
    {7, {"0-7", "6-7", "5-6", "4-5", "3-4", "2-3", "1-2"}},
    {8, {"2-5", "0-1, 6-7", "0-1, 6-7", "2-5", "0-1, 6-7", "0-1, 6-7", "2-5"}},
    {9, {"2-5", "0-1, 6-7", "0-1, 6-7", "1-7", "4-6", "3-5", "1-3"}},
    {10,
     {"0-1, 5-6", "0-1, 4-7", "0-1, 3-4, 7-8", "0-1, 3-4, 7-8", "0-1, 3-4, 7-8", "0-1, 4-7",
      "0-1, 5-6"}},
    {11, {"1-2, 5-6", "1-2, 5-6", "1-2, 5-6", "1-2, 5-6", "1-2, 5-6", "1-2, 5-6", "1-2, 5-6"}},
    {12, {"0-1, 4-6", "0-1, 3-4, 6-7", "0-1, 6-7", "0-1, 5-6", "0-1, 4-5", "0-1, 3-4", "0-1, 3-7"}},
    {0, {"5-6", "4-7", "3-4, 7-8", "3-4, 7-8", "3-4, 7-8", "4-7", "5-6"}},
};

TEST(NumberGlyphs, DrawTheirRowsAndNothingOutsideTheCell) {
  for (const GlyphCase& glyph : kGlyphs) {
    TestGame t;
    t.game.draw = DrawValues{kX, kY, kInk, 9, "BC 1c", 1};
    if (glyph.n == 0) {
      drawZeroGlyph(t.game);
    } else {
      drawNumberGlyph(t.game, glyph.n);
    }
    const auto rows = shapeRows(t.screen, kX, kY, 10, 7, kInk);
    for (std::size_t r = 0; r < rows.size(); ++r) {
      if (glyph.rows[r] != "?") {
        EXPECT_EQ(rows[r], glyph.rows[r]) << "glyph " << glyph.n << " row " << r;
      }
    }
    // Everything drawn lies in the cell (nine columns wide at most) and in the ink.
    EXPECT_EQ(testing::countPixels(t.screen, kInk, kX, kY, kX + 8, kY + 6), countDrawn(t.screen))
        << "glyph " << glyph.n;
    // The drawing values are left as they were.
    EXPECT_EQ(t.game.draw.drawX, kX);
    EXPECT_EQ(t.game.draw.drawY, kY);
    EXPECT_EQ(t.game.draw.drawColor, kInk);
  }
}

TEST(NumberGlyphs, TwoHasItsDiagonalBetweenTheTopAndTheFoot) {
  TestGame t;
  t.game.draw = DrawValues{kX, kY, kInk, 0, "", 0};
  drawNumberGlyph(t.game, 2);
  // The two diagonal strokes fall from columns 5 and 6 on row 3 to columns 1 and 2 on row 5,
  // ends included, and stay between them.
  for (int y = kY + 3; y <= kY + 5; ++y) {
    EXPECT_GT(testing::countPixels(t.screen, kInk, kX + 1, y, kX + 6, y), 0) << y - kY;
    EXPECT_EQ(testing::countPixels(t.screen, kInk, kX, y, kX + 8, y),
              testing::countPixels(t.screen, kInk, kX + 1, y, kX + 6, y));
  }
  EXPECT_EQ(t.pixel(kX + 5, kY + 3), kInk);
  EXPECT_EQ(t.pixel(kX + 6, kY + 3), kInk);
  EXPECT_EQ(t.pixel(kX + 1, kY + 5), kInk);
  EXPECT_EQ(t.pixel(kX + 2, kY + 5), kInk);
}

TEST(NumberGlyphs, OneIsFourteenPixels) {
  TestGame t;
  t.game.draw.drawX = 10;
  t.game.draw.drawY = 10;
  t.game.draw.drawColor = 1;
  drawNumberGlyph(t.game, 1);
  EXPECT_EQ(countDrawn(t.screen), 14);
  EXPECT_EQ(testing::countPixels(t.screen, 1, 13, 10, 14, 16), 14);
}

TEST(NumberGlyphs, NumbersOutsideOneToTwelveDrawNothing) {
  for (int n : {0, 13, -1}) {
    TestGame t;
    t.game.draw.drawColor = 1;
    t.game.draw.drawX = kX;
    t.game.draw.drawY = kY;
    drawNumberGlyph(t.game, n);
    EXPECT_EQ(countDrawn(t.screen), 0) << n;
  }
}

TEST(NumberGlyphs, OnlyTheStrokesCoverWhatLiesBeneath) {
  TestGame t;
  t.screen.fillBox(kX, kY, kX + 8, kY + 6, 5);
  t.game.draw.drawX = kX;
  t.game.draw.drawY = kY;
  t.game.draw.drawColor = 2;
  drawNumberGlyph(t.game, 1);
  EXPECT_EQ(testing::countPixels(t.screen, 2), 14);
  EXPECT_EQ(testing::countPixels(t.screen, 5), 9 * 7 - 14);
}

}  // namespace
}  // namespace zoret::display
