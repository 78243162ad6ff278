#include "display/cards.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/pixel_rows.h"
#include "support/test_game.h"

namespace zoret::display {
namespace {

using testing::countDrawn;
using testing::countPixels;
using testing::rowRuns;
using testing::shapeRows;
using testing::TestGame;

constexpr int kX = 100;
constexpr int kY = 60;
constexpr int kBlack = 2;

void placeOrigin(TestGame& t, int colour) {
  t.game.draw.drawX = kX;
  t.game.draw.drawY = kY;
  t.game.draw.drawColor = colour;
  t.game.draw.drawColor2 = 0;
}

// A shape's pixels of one attribute, rows 0..height-1 from the origin.
std::vector<std::string> rowsOf(const TestGame& t, int width, int height, int attribute) {
  return shapeRows(t.screen, kX, kY, width, height, attribute);
}

TEST(SmallCards, PlainDiscRows) {
  TestGame t;
  placeOrigin(t, 5);
  drawSmallDisc(t.game);
  const std::vector<std::string> disc{"",     "8-9",  "5-12", "3-14", "2-15", "1-16",
                                      "1-16", "1-16", "2-15", "3-14", "5-12", "8-9"};
  EXPECT_EQ(rowsOf(t, 20, 12, 5), disc);
  EXPECT_EQ(countDrawn(t.screen), countPixels(t.screen, 5));
}

struct SymbolRow {
  int row;
  std::string black;
};

struct SmallCase {
  int value;
  std::vector<SymbolRow> rows;  // a few rows of the black symbol, offsets from the first origin
  int originMove;               // 1 when the origin is left one pixel left and one down
};

const std::vector<SmallCase> kSmallCards{
    {1, {{6, ""}}, 0},
    // The bar runs two pixels past the disc's right edge.
    {3, {{5, ""}, {6, "1-18"}, {7, ""}}, 0},
    // A stem from the top that splits into two legs.
    {7, {{2, "8-9"}, {5, "8-9"}, {6, "7-10"}, {7, "5-6, 11-12"}, {8, "3-4, 13-14"}}, 1},
    // Bar and stem make a cross.
    {16, {{1, "8-9"}, {6, "1-18"}, {11, "8-9"}, {12, ""}}, 1},
    // The arms reach one pixel past the disc on each side.
    {36, {{2, "8-9"}, {5, "0-4, 8-9, 13-17"}, {6, "3-14"}, {9, "4-6, 11-13"}}, 1},
};

TEST(SmallCards, SymbolsAndTheOriginTheyLeave) {
  for (const SmallCase& c : kSmallCards) {
    TestGame t;
    placeOrigin(t, 0);
    t.game.draw.drawCardCode = "OQ16h";
    t.game.draw.drawCardValue = c.value;
    drawSmallCard(t.game);
    EXPECT_EQ(t.game.draw.drawColor, 6) << c.value;
    EXPECT_EQ(t.pixel(kX + 1, kY + 7), 6) << c.value;
    for (const SymbolRow& row : c.rows) {
      EXPECT_EQ(rowRuns(t.screen, kX, kY + row.row, 20, kBlack), row.black)
          << "value " << c.value << " row " << row.row;
    }
    EXPECT_EQ(t.game.draw.drawX, kX - c.originMove) << c.value;
    EXPECT_EQ(t.game.draw.drawY, kY + c.originMove) << c.value;
  }
}

TEST(SmallCards, CrossOnABCardAsInTheHand) {
  TestGame t;
  placeOrigin(t, 0);
  t.game.draw.drawCardCode = "BQ16c";
  t.game.draw.drawCardValue = 16;
  drawSmallCard(t.game);
  EXPECT_EQ(t.pixel(kX + 1, kY + 5), 3);
  EXPECT_EQ(t.pixel(kX + 8, kY + 11), kBlack);  // the stem crosses the bottom of the disc
  EXPECT_EQ(countPixels(t.screen, kBlack), 18 + 2 * 10);
}

TEST(SmallCards, ValueEightyDrawsNothing) {
  TestGame t;
  placeOrigin(t, 7);
  t.game.draw.drawCardCode = "BV36c";
  t.game.draw.drawCardValue = 80;
  drawSmallCard(t.game);
  EXPECT_EQ(countDrawn(t.screen), 0);
  EXPECT_EQ(t.game.draw.drawX, kX);
  EXPECT_EQ(t.game.draw.drawY, kY);
}

TEST(LargeCards, DiscRows) {
  TestGame t;
  placeOrigin(t, 4);
  drawLargeDisc(t.game);
  const std::vector<std::string> disc{"",     "",     "12-21", "9-24",  "7-26", "5-28",
                                      "4-29", "3-30", "2-31",  "2-31",  "1-32", "1-32",
                                      "1-32", "1-32", "2-31",  "2-31",  "3-30", "4-29",
                                      "5-28", "7-26", "9-24",  "12-21", ""};
  EXPECT_EQ(rowsOf(t, 34, 23, 4), disc);
  EXPECT_EQ(countDrawn(t.screen), countPixels(t.screen, 4));
}

struct LargeCase {
  int column;
  std::vector<SymbolRow> rows;
};

const std::vector<LargeCase> kLargeCards{
    // A bar two pixels high across the whole disc.
    {1, {{10, ""}, {11, "1-32"}, {12, "1-32"}, {13, ""}}},
    // The legs end at row 18 two pixels outside the disc.
    {2, {{2, "16-17"}, {11, "16-17"}, {12, "15-18"}, {13, "13-15, 18-20"}, {18, "3-5, 28-30"}}},
    // The stem reaches one pixel above and below the disc.
    {3, {{0, ""}, {1, "15-17"}, {11, "1-32"}, {22, "15-17"}, {23, ""}}},
    {4,
     {{2, "16-17"},
      {9, "2-6, 16-17, 27-31"},
      {10, "5-11, 16-17, 22-28"},
      {11, "10-23"},
      {12, "15-18"},
      {19, "8-9, 24-25"}}},
};

TEST(LargeCards, SymbolsOfTheFourColumns) {
  for (const LargeCase& c : kLargeCards) {
    TestGame t;
    placeOrigin(t, 5);
    drawLargeCardOfColumn(t.game, c.column);
    for (const SymbolRow& row : c.rows) {
      EXPECT_EQ(rowRuns(t.screen, kX, kY + row.row, 34, kBlack), row.black)
          << "column " << c.column << " row " << row.row;
    }
    EXPECT_EQ(t.game.draw.drawX, kX);
    EXPECT_EQ(t.game.draw.drawY, kY);
  }
}

TEST(LargeCards, ZoretEmblemHalves) {
  TestGame t;
  placeOrigin(t, 4);
  t.game.draw.drawColor2 = 3;
  drawZoretEmblem(t.game);
  // Rows 2 to 21 of the curved half.
  const std::vector<std::string> curve{
      "18-21", "15-24", "13-26", "12-28", "12-29", "11-30", "11-31", "12-31", "12-32", "15-32",
      "19-32", "22-32", "22-31", "23-31", "23-30", "22-29", "22-28", "21-26", "19-24", "16-21"};
  EXPECT_EQ(shapeRows(t.screen, kX, kY + 2, 34, 20, 3), curve);
  // The disc's colour keeps the left half: on row 7 it runs up to the curve's bulge.
  EXPECT_EQ(rowRuns(t.screen, kX, kY + 7, 34, 4), "3-10");
  EXPECT_EQ(rowRuns(t.screen, kX, kY + 15, 34, 4), "2-22");
}

TEST(CardBacks, EdgeFillAndCutCorners) {
  TestGame t;
  drawCardBack(t.game, kX, kY);
  const int right = kX + 12;
  const int bottom = kY + 11;
  for (auto [x, y] : {std::pair{kX, kY}, {right, kY}, {kX, bottom}, {right, bottom}}) {
    EXPECT_EQ(t.pixel(x, y), 12);
  }
  EXPECT_EQ(countPixels(t.screen, 1), 2 * 11 + 2 * 10);
  EXPECT_EQ(countPixels(t.screen, 11, kX + 1, kY + 1, kX + 11, kY + 10), 11 * 10);
  EXPECT_EQ(countDrawn(t.screen), 13 * 12);
}

TEST(Piles, EmptyDeckLeavesTheClearedStrip) {
  TestGame t;
  t.screen.fillBox(470, 260, 639, 290, 9);
  t.game.state.deckCount = 0;
  drawDeckPile(t.game);
  EXPECT_EQ(countPixels(t.screen, 12), 155 * 13);
  EXPECT_EQ(countPixels(t.screen, 12, 476, 268, 630, 280), 155 * 13);
}

TEST(Piles, FullDeckRunsTwoPixelsPastItsStrip) {
  TestGame t;
  t.game.state.deckCount = 24;
  drawDeckPile(t.game);
  // The last back spans x = 620..632, on top of the others.
  EXPECT_EQ(t.pixel(620, 270), 1);
  EXPECT_EQ(t.pixel(631, 270), 11);
  EXPECT_EQ(t.pixel(632, 270), 1);
  EXPECT_EQ(t.pixel(482, 270), 1);
  EXPECT_EQ(t.game.draw.drawX, 620);
  EXPECT_EQ(t.game.draw.drawY, 268);
  // A later, smaller deck clears only its strip: the two columns past it stay.
  t.game.state.deckCount = 0;
  drawDeckPile(t.game);
  EXPECT_EQ(t.pixel(630, 270), 12);
  EXPECT_EQ(t.pixel(631, 270), 11);
  EXPECT_EQ(t.pixel(632, 270), 1);
}

TEST(Piles, DiscardsAreDrawnOverWhatIsThere) {
  TestGame t;
  t.screen.fillBox(476, 300, 630, 312, 9);
  t.game.state.discardCount = 3;
  drawDiscardPile(t.game);
  EXPECT_EQ(t.pixel(482, 300), 12);  // cut corner of the first back
  EXPECT_EQ(t.pixel(483, 300), 1);
  EXPECT_EQ(t.pixel(494 + 12, 305), 1);  // right edge of the third, on top
  EXPECT_EQ(t.pixel(494 + 13, 305), 9);
  EXPECT_EQ(t.pixel(481, 305), 9);
}

}  // namespace
}  // namespace zoret::display
