/*
 * Paints 640x350 pictures through the scaler into a window-sized pixel buffer and checks single
 * pixels and the returned row range. A whole draw must cover the full window, black bars included,
 * while a draw of some changed lines must write only the rows those lines reach. Which lines
 * changed is worked out separately, by comparing a picture with the pixels last shown.
 */
#include "platform/screen/picture_scaler.h"

#include <gtest/gtest.h>

#include <vector>

namespace zoret::platform {
namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kRed = 0xFF0000;

// The fill 0x123456 is neither black, white nor red, so a pixel the scaler did not write can be
// told from a bar or from the picture.
struct Target {
  Target(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w * h), 0x123456) {}
  std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
  int width;
  int height;
  std::vector<std::uint32_t> pixels;
};

LineRange drawWhole(PictureScaler& scaler, const RgbImage& picture, Target& target) {
  return scaler.draw(picture, {}, true, target.pixels.data(), target.width, target.height,
                     target.width);
}

TEST(PictureScaler, SquarePixelsAreWholeBlocksBetweenBlackBars) {
  RgbImage picture(kScreenWidth, kScreenHeight, kWhite);
  picture.at(0, 0) = kRed;
  picture.at(639, 349) = kRed;
  PictureScaler scaler(PictureShape::SquarePixels);
  Target target(1300, 710);
  EXPECT_EQ(drawWhole(scaler, picture, target), (LineRange{0, 709}));
  // Twice 640x350, placed at (10, 5).
  EXPECT_EQ(target.at(9, 5), 0u);
  EXPECT_EQ(target.at(10, 4), 0u);
  // Doubling gives 1280x700, which leaves 10 columns on either side and 5 rows above and below.
  // Picture pixel (639, 349) thus starts at 10 + 1278 = 1288, 5 + 698 = 703.
  for (const auto& [x, y] :
       {std::pair{10, 5}, {11, 5}, {10, 6}, {11, 6}, {1288, 703}, {1289, 704}}) {
    EXPECT_EQ(target.at(x, y), kRed) << x << "," << y;
  }
  EXPECT_EQ(target.at(12, 5), kWhite);
  EXPECT_EQ(target.at(10, 7), kWhite);
  EXPECT_EQ(target.at(1290, 704), 0u);
}

TEST(PictureScaler, FourByThreeIsSharpAcrossAndBlendsAtMostTwoRowsAtAnEdge) {
  RgbImage picture(kScreenWidth, kScreenHeight, kWhite);
  for (int y = 175; y < kScreenHeight; ++y) {
    for (int x = 320; x < kScreenWidth; ++x) {
      picture.at(x, y) = kRed;
    }
  }
  PictureScaler scaler(PictureShape::Sharp4By3);
  Target target(1280, 960);
  drawWhole(scaler, picture, target);
  int blendedRows = 0;
  for (int y = 0; y < 960; ++y) {
    // Across, the picture is exactly twice as wide: no column is blended.
    EXPECT_EQ(target.at(639, y), kWhite) << y;
    // A line is about 2.74 rows tall, but 175 * 960 / 350 is exactly 480. Rows 478 to 481 may hold
    // either colour or a mixture; outside them the colour must be pure.
    const std::uint32_t right = target.at(640, y);
    if (right != kWhite && right != kRed) {
      ++blendedRows;
    }
    // Screen line 175 begins at window row 480.
    if (y < 478) {
      EXPECT_EQ(right, kWhite) << y;
    } else if (y > 481) {
      EXPECT_EQ(right, kRed) << y;
    }
  }
  EXPECT_LE(blendedRows, 2);
  EXPECT_EQ(target.at(1279, 959), kRed);
  EXPECT_EQ(target.at(0, 0), kWhite);
}

TEST(PictureScaler, ChangedLinesRedrawOnlyTheRowsTheyReach) {
  RgbImage picture(kScreenWidth, kScreenHeight, kWhite);
  PictureScaler scaler(PictureShape::Sharp4By3);
  Target target(1280, 960);
  drawWhole(scaler, picture, target);
  for (int y = 206; y <= 211; ++y) {
    picture.at(324, y) = kRed;
  }
  // Wiping the first draw's result makes the rows written by the second one stand out.
  std::fill(target.pixels.begin(), target.pixels.end(), 0x123456);
  const LineRange rows =
      scaler.draw(picture, {206, 211}, false, target.pixels.data(), 1280, 960, 1280);
  ASSERT_FALSE(rows.empty());
  // The divisions give 565 and 581, so the rows must lie within 563 to 583.
  EXPECT_GE(rows.first, 206 * 960 / 350 - 2);
  EXPECT_LE(rows.last, 212 * 960 / 350 + 2);
  EXPECT_EQ(target.at(649, 212 * 960 / 350 - 4), kRed);
  // Rows the change does not reach are left alone.
  EXPECT_EQ(target.at(0, rows.first - 1), 0x123456u);
  EXPECT_EQ(target.at(0, rows.last + 1), 0x123456u);
}

TEST(PictureScaler, ChangedLinesAreThoseThatDifferFromTheLastPicture) {
  RgbImage picture(kScreenWidth, kScreenHeight, kWhite);
  std::vector<std::uint32_t> shown;
  // An empty buffer counts as a change of every line. The call also brings the buffer up to date,
  // so repeating it finds nothing.
  EXPECT_EQ(takeChangedLines(picture, shown), (LineRange{0, 349}));
  EXPECT_TRUE(takeChangedLines(picture, shown).empty());
  picture.at(5, 100) = kRed;
  picture.at(600, 120) = kRed;
  EXPECT_EQ(takeChangedLines(picture, shown), (LineRange{100, 120}));
  EXPECT_TRUE(takeChangedLines(picture, shown).empty());
}

}  // namespace
}  // namespace zoret::platform
