/*
 * Encodes a painted framebuffer as PNG and decodes it again, comparing size, format, palette and
 * pixels with the source. The file writer is then held to the same bytes as the in-memory encoder,
 * and to a useful error when it fails.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/screen/framebuffer.h"
#include "platform/screen/png_writer.h"
#include "support/drawing.h"
#include "support/png_read.h"
#include "support/run_zoret.h"

namespace zoret::platform {
namespace {

using zoret::testing::drawBox;
using zoret::testing::drawLine;
using zoret::testing::setPixel;

// A screen with a picture in several attributes and a palette whose entries all differ, so that
// an entry or a pixel in the wrong place shows.
Framebuffer paintedScreen() {
  Framebuffer screen;
  Palette palette{};
  for (int i = 0; i < kAttributeCount; ++i) {
    // The codes run 1, 5, 9 and so on, so no entry equals its own index or a neighbour.
    palette[static_cast<std::size_t>(i)] = egaColour(i * 4 + 1);
  }
  screen.setPalette(palette);
  screen.fillBox(6, 64, 350, 228, 10);
  // The line ends in two opposite corners and the single pixels below mark the other two, each in
  // its own attribute, so a flipped or shifted image cannot compare equal.
  drawLine(screen, 0, 0, 639, 349, 15);
  drawBox(screen, 400, 24, 440, 50, 3);
  setPixel(screen, 639, 0, 7);
  setPixel(screen, 0, 349, 1);
  return screen;
}

TEST(PngWriter, WritesTheScreenAsAnIndexedImageOfItsAttributes) {
  const Framebuffer screen = paintedScreen();
  const auto decoded = testing::decodePng(encodePng(screen));
  ASSERT_TRUE(decoded.has_value());
  const testing::DecodedPng& png = *decoded;
  EXPECT_EQ(png.width, static_cast<png_uint_32>(kScreenWidth));
  EXPECT_EQ(png.height, static_cast<png_uint_32>(kScreenHeight));
  EXPECT_EQ(png.colourType, PNG_COLOR_TYPE_PALETTE);
  EXPECT_EQ(png.bitDepth, 8);
  // Comparing whole vectors checks the number of palette entries as well as their order.
  EXPECT_EQ(png.palette, std::vector<Rgb>(screen.palette().begin(), screen.palette().end()));
  const std::vector<std::uint8_t> attributes(screen.pixels().begin(), screen.pixels().end());
  EXPECT_EQ(png.pixels, attributes);
}

TEST(PngWriter, WritesTheFileAndReportsAFileItCannotWrite) {
  const Framebuffer screen = paintedScreen();
  const testing::ScratchDir scratch;
  std::string error;
  ASSERT_TRUE(writePng(screen, scratch / "screen.png", error)) << error;
  const std::string written = testing::readFile(scratch / "screen.png");
  const std::vector<std::uint8_t> encoded = encodePng(screen);
  EXPECT_EQ(std::vector<std::uint8_t>(written.begin(), written.end()), encoded);

  // The folder "missing" was never created, so the file cannot be opened; the message has to name
  // the path.
  EXPECT_FALSE(writePng(screen, scratch / "missing" / "screen.png", error));
  EXPECT_NE(error.find("missing/screen.png"), std::string::npos) << error;
}

}  // namespace
}  // namespace zoret::platform
