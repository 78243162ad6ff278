#include "display/title_picture.h"

#include <gtest/gtest.h>

#include "support/pixel_rows.h"
#include "support/test_game.h"

namespace zoret::display {
namespace {

using testing::countPixels;
using testing::rowRuns;
using testing::TestGame;

constexpr int kLight = 1;
constexpr int kDark = 2;
constexpr int kName = 6;

class TitlePicture : public ::testing::Test {
 protected:
  void SetUp() override { drawTitlePicture(t.game); }
  TestGame t;
};

TEST_F(TitlePicture, DarkHalfStartsAtItsBandEdge) {
  EXPECT_EQ(t.pixel(150, 81), kDark);
  EXPECT_EQ(t.pixel(149, 81), kLight);
}

TEST_F(TitlePicture, EmblemLiesBetweenRowsThirtyOneAndTwoHundredThirty) {
  EXPECT_EQ(countPixels(t.screen, 0, 50, 21, 370, 30), 321 * 10);
  EXPECT_EQ(countPixels(t.screen, 0, 50, 231, 370, 349), 321 * 119);
  EXPECT_EQ(rowRuns(t.screen, 0, 31, 640, kLight), "160-219");
  EXPECT_EQ(rowRuns(t.screen, 0, 31, 640, kDark), "220-260");
  EXPECT_EQ(rowRuns(t.screen, 0, 230, 640, kDark), "200-260");
  // The widest band, rows 111 to 150, spans the whole emblem.
  EXPECT_EQ(t.pixel(50, 111), kLight);
  EXPECT_EQ(t.pixel(370, 150), kDark);
  EXPECT_EQ(t.pixel(49, 111), 0);
  EXPECT_EQ(t.pixel(371, 150), 0);
}

TEST_F(TitlePicture, LetterOIsTheBoldRing) {
  // Drawn at x = 205 and again at 207: rows 3 to 10 show two six-pixel sides.
  EXPECT_EQ(rowRuns(t.screen, 200, 84, 30, kName), "9-22");
  EXPECT_EQ(rowRuns(t.screen, 200, 85, 30, kName), "6-25");
  EXPECT_EQ(rowRuns(t.screen, 200, 86, 30, kName), "5-11, 20-26");
  EXPECT_EQ(rowRuns(t.screen, 200, 90, 30, kName), "5-10, 21-26");
  EXPECT_EQ(rowRuns(t.screen, 200, 97, 30, kName), "9-22");
  EXPECT_EQ(countPixels(t.screen, kName, 205, 84, 226, 97),
            countPixels(t.screen, kName, 200, 80, 231, 100));
}

TEST_F(TitlePicture, NameLettersStandThirtyFivePixelsApart) {
  // Every letter starts with a stroke at its left edge on some row and keeps within its 22
  // pixels (20 and the bold pass).
  for (int x : {170, 205, 240, 275, 310}) {
    EXPECT_GT(countPixels(t.screen, kName, x, 84, x, 97), 0) << x;
    EXPECT_EQ(countPixels(t.screen, kName, x - 13, 84, x - 1, 97), 0) << x;
    EXPECT_GT(countPixels(t.screen, kName, x + 21, 84, x + 21, 97), 0) << x;
  }
  EXPECT_EQ(countPixels(t.screen, kName, 0, 0, 639, 83), 0);
  EXPECT_EQ(countPixels(t.screen, kName, 0, 98, 639, 349), 0);
}

TEST_F(TitlePicture, EightyInBlackOnTheLightHalf) {
  // The large eight at (150, 165) and the large ring at (175, 165).
  EXPECT_EQ(rowRuns(t.screen, 150, 165, 45, kDark), "5-14, 29-40");
  EXPECT_EQ(rowRuns(t.screen, 150, 166, 45, kDark), "2-17, 26-43");
  EXPECT_EQ(rowRuns(t.screen, 150, 167, 45, kDark), "1-5, 14-18, 25-29, 40-44");
  EXPECT_EQ(rowRuns(t.screen, 150, 168, 45, kDark), "0-3, 16-19, 25-28, 41-44");
  EXPECT_EQ(rowRuns(t.screen, 150, 171, 45, kDark), "3-16, 25-28, 41-44");
  EXPECT_EQ(rowRuns(t.screen, 150, 176, 45, kDark), "1-5, 14-18, 25-29, 40-44");
  EXPECT_EQ(rowRuns(t.screen, 150, 178, 45, kDark), "5-14, 29-40");
}

}  // namespace
}  // namespace zoret::display
