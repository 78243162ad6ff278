// The page's canvas updates: only what changed is converted and sent again.
#include "platform/web/canvas_image.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace zoret::platform::web {
namespace {

Palette testPalette() {
  Palette palette{};
  for (int a = 0; a < kAttributeCount; ++a) {
    palette[static_cast<std::size_t>(a)] = egaColour(a * 4);
  }
  return palette;
}

Rgb colourAt(const CanvasImage& image, int x, int y) {
  const std::uint8_t* pixel = image.rgba() + (static_cast<std::size_t>(y) * kScreenWidth + x) * 4;
  EXPECT_EQ(pixel[3], 0xFF);
  return {pixel[0], pixel[1], pixel[2]};
}

struct CanvasImageTest : ::testing::Test {
  CanvasImageTest() {
    screen.setPalette(testPalette());
    screen.clear(3);
  }
  Framebuffer screen;
  CanvasImage image;
};

TEST_F(CanvasImageTest, FirstUpdateSendsTheWholeScreenInItsColours) {
  screen.setPixel(639, 349, 7);
  EXPECT_EQ(image.update(screen), (Region{0, 0, kScreenWidth, kScreenHeight}));
  EXPECT_EQ(colourAt(image, 0, 0), screen.palette()[3]);
  EXPECT_EQ(colourAt(image, 639, 349), screen.palette()[7]);
}

TEST_F(CanvasImageTest, AfterThatOnlyTheChangedRectangleIsSent) {
  image.update(screen);
  EXPECT_TRUE(image.update(screen).empty());
  // The blinking marker of a key wait, lit and then put out again.
  screen.fillBox(320, 206, 328, 211, 1);
  EXPECT_EQ(image.update(screen), (Region{320, 206, 9, 6}));
  EXPECT_EQ(colourAt(image, 324, 208), screen.palette()[1]);
  screen.fillBox(320, 206, 328, 211, 3);
  EXPECT_EQ(image.update(screen), (Region{320, 206, 9, 6}));
  EXPECT_EQ(colourAt(image, 324, 208), screen.palette()[3]);
  // Drawing what is already there changes nothing that needs sending.
  screen.fillBox(0, 0, 10, 10, 3);
  EXPECT_TRUE(image.update(screen).empty());
  // Two changes far apart are sent as the one rectangle around both.
  screen.setPixel(5, 300, 2);
  screen.setPixel(600, 20, 2);
  EXPECT_EQ(image.update(screen), (Region{5, 20, 596, 281}));
}

TEST_F(CanvasImageTest, ANewPaletteSendsTheWholeScreenAgain) {
  image.update(screen);
  Palette palette = testPalette();
  palette[3] = egaColour(63);
  screen.setPalette(palette);
  EXPECT_EQ(image.update(screen), (Region{0, 0, kScreenWidth, kScreenHeight}));
  EXPECT_EQ(colourAt(image, 100, 100), egaColour(63));
}

}  // namespace
}  // namespace zoret::platform::web
