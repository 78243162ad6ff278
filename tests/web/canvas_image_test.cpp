// The page's canvas updates: only what changed is converted and sent again.
#include "platform/web/canvas_image.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace zoret::platform::web {
namespace {

constexpr std::uint32_t kPane = 0x000055;
constexpr std::uint32_t kMarker = 0xFFFFFF;

Rgb colourAt(const CanvasImage& image, int x, int y) {
  const std::uint8_t* pixel = image.rgba() + (static_cast<std::size_t>(y) * kScreenWidth + x) * 4;
  EXPECT_EQ(pixel[3], 0xFF);
  return {pixel[0], pixel[1], pixel[2]};
}

void fill(RgbImage& picture, int x1, int y1, int x2, int y2, std::uint32_t colour) {
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) {
      picture.at(x, y) = colour;
    }
  }
}

struct CanvasImageTest : ::testing::Test {
  RgbImage picture{kScreenWidth, kScreenHeight, kPane};
  CanvasImage image;
};

TEST_F(CanvasImageTest, FirstUpdateSendsTheWholePictureInItsColours) {
  picture.at(639, 349) = 0xAA5500;
  EXPECT_EQ(image.update(picture), (Region{0, 0, kScreenWidth, kScreenHeight}));
  EXPECT_EQ(colourAt(image, 0, 0), unpackRgb(kPane));
  EXPECT_EQ(colourAt(image, 639, 349), (Rgb{0xAA, 0x55, 0x00}));
}

TEST_F(CanvasImageTest, AfterThatOnlyTheChangedRectangleIsSent) {
  image.update(picture);
  EXPECT_TRUE(image.update(picture).empty());
  // The blinking marker of a key wait, lit and then put out again.
  fill(picture, 320, 206, 328, 211, kMarker);
  EXPECT_EQ(image.update(picture), (Region{320, 206, 9, 6}));
  EXPECT_EQ(colourAt(image, 324, 208), unpackRgb(kMarker));
  fill(picture, 320, 206, 328, 211, kPane);
  EXPECT_EQ(image.update(picture), (Region{320, 206, 9, 6}));
  EXPECT_EQ(colourAt(image, 324, 208), unpackRgb(kPane));
  // Two changes far apart are sent as the one rectangle around both.
  picture.at(5, 300) = kMarker;
  picture.at(600, 20) = kMarker;
  EXPECT_EQ(image.update(picture), (Region{5, 20, 596, 281}));
}

TEST_F(CanvasImageTest, APictureOfAnotherSizeChangesNothing) {
  image.update(picture);
  EXPECT_TRUE(image.update(RgbImage(320, 200, kMarker)).empty());
  EXPECT_EQ(colourAt(image, 10, 10), unpackRgb(kPane));
}

}  // namespace
}  // namespace zoret::platform::web
