#include "display/emblem_icon.h"

#include <gtest/gtest.h>

#include "display/palette.h"

namespace zoret::display {
namespace {

class EmblemIcon : public ::testing::TestWithParam<int> {};

TEST_P(EmblemIcon, IsTheEmblemAtItsScreenShapeCentredOnATransparentSquare) {
  const int size = GetParam();
  const platform::RgbaImage icon = emblemIcon(size);
  // These checks stop the test on a wrong size, since the lambda below indexes the bytes without a
  // bounds check.
  ASSERT_EQ(icon.width, size);
  ASSERT_EQ(icon.height, size);
  ASSERT_EQ(icon.bytes.size(), static_cast<std::size_t>(size * size * 4));
  const auto alpha = [&](int x, int y) {
    return icon.bytes[static_cast<std::size_t>((y * size + x) * 4 + 3)];
  };
  // The limits start inside out, so the first visible pixel sets all four.
  int top = size;
  int bottom = -1;
  int left = size;
  int right = -1;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      if (alpha(x, y) > 0) {
        top = std::min(top, y);
        bottom = std::max(bottom, y);
        left = std::min(left, x);
        right = std::max(right, x);
      }
      // White, black and the greys between: the emblem's own two colours.
      const std::size_t i = static_cast<std::size_t>((y * size + x) * 4);
      EXPECT_EQ(icon.bytes[i], icon.bytes[i + 1]);
      EXPECT_EQ(icon.bytes[i], icon.bytes[i + 2]);
    }
  }
  EXPECT_EQ(alpha(0, 0), 0);
  EXPECT_EQ(alpha(size - 1, size - 1), 0);
  EXPECT_EQ(alpha(size / 2, size / 2), 255);
  // As wide as the icon; 20 lines of 32 pixels at the screen's 4:3 shape are 0.857 as high.
  EXPECT_EQ(left, 0);
  EXPECT_EQ(right, size - 1);
  const double height = bottom - top + 1;
  // The tolerance shrinks with size: 16 accepts heights of 12 to 15, 256 accepts 215 to 223.
  EXPECT_NEAR(height / size, 20.0 * 480.0 / 350.0 / 32.0, 2.0 / size + 0.01);
  // An odd number of spare rows cannot be split evenly, hence the difference of 1.
  EXPECT_LE(std::abs(top - (size - 1 - bottom)), 1);
}

INSTANTIATE_TEST_SUITE_P(Sizes, EmblemIcon, ::testing::Values(16, 24, 32, 48, 64, 128, 256));

// Full bleed: every pixel opaque, the corners the screen's dark grey, and the emblem's white
// only inside the circle of 80% of the width that a phone's mask keeps.
TEST(MaskableIcon, FillsTheSquareAndKeepsTheEmblemInsideTheSafeCircle) {
  for (const int size : {192, 512}) {
    const platform::RgbaImage icon = maskableIcon(size);
    ASSERT_EQ(icon.width, size);
    ASSERT_EQ(icon.bytes.size(), static_cast<std::size_t>(size * size * 4));
    const platform::Rgb grey = gamePalette()[0];
    int whiteOutside = 0;
    int white = 0;
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        const std::uint8_t* pixel = &icon.bytes[static_cast<std::size_t>((y * size + x) * 4)];
        ASSERT_EQ(pixel[3], 255) << x << "," << y;
        if (pixel[0] == 255 && pixel[1] == 255 && pixel[2] == 255) {
          ++white;
          const double dx = x + 0.5 - size / 2.0;
          const double dy = y + 0.5 - size / 2.0;
          whiteOutside += dx * dx + dy * dy > 0.4 * size * 0.4 * size ? 1 : 0;
        }
      }
    }
    EXPECT_EQ(icon.bytes[0], grey.red);
    EXPECT_EQ(icon.bytes[2], grey.blue);
    EXPECT_GT(white, size * size / 10);
    EXPECT_EQ(whiteOutside, 0);
  }
}

}  // namespace
}  // namespace zoret::display
