#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <vector>

#include "platform/framebuffer.h"
#include "platform/png_writer.h"
#include "support/run_zoret.h"

namespace zoret::platform {
namespace {

// A PNG as libpng reads it, without any conversion.
struct DecodedPng {
  png_uint_32 width = 0;
  png_uint_32 height = 0;
  int bitDepth = 0;
  int colourType = 0;
  std::vector<Rgb> palette;
  std::vector<std::uint8_t> pixels;
};

struct MemoryReader {
  const std::vector<std::uint8_t>* bytes;
  std::size_t offset = 0;
};

void readBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* reader = static_cast<MemoryReader*>(png_get_io_ptr(png));
  if (reader->offset + length > reader->bytes->size()) {
    png_error(png, "read past the end");
  }
  std::copy_n(reader->bytes->data() + reader->offset, length, data);
  reader->offset += length;
}

// libpng jumps back here on an error: only plain pointers live in this frame.
bool decodeInto(png_structp png, png_infop info, MemoryReader* reader, DecodedPng* out) {
  if (setjmp(png_jmpbuf(png))) {
    return false;
  }
  png_set_read_fn(png, reader, readBytes);
  png_read_info(png, info);
  int interlace = 0;
  png_get_IHDR(png, info, &out->width, &out->height, &out->bitDepth, &out->colourType, &interlace,
               nullptr, nullptr);
  png_colorp colours = nullptr;
  int count = 0;
  if (png_get_PLTE(png, info, &colours, &count) != 0) {
    for (int i = 0; i < count; ++i) {
      out->palette.push_back(Rgb{colours[i].red, colours[i].green, colours[i].blue});
    }
  }
  const std::size_t rowBytes = png_get_rowbytes(png, info);
  out->pixels.resize(rowBytes * out->height);
  for (png_uint_32 y = 0; y < out->height; ++y) {
    png_read_row(png, out->pixels.data() + y * rowBytes, nullptr);
  }
  png_read_end(png, nullptr);
  return true;
}

bool decode(const std::vector<std::uint8_t>& bytes, DecodedPng& out) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  MemoryReader reader{&bytes};
  const bool decoded = decodeInto(png, info, &reader, &out);
  png_destroy_read_struct(&png, &info, nullptr);
  return decoded;
}

// A screen with a picture in several attributes and a palette whose entries all differ, so that
// an entry or a pixel in the wrong place shows.
Framebuffer paintedScreen() {
  Framebuffer screen;
  Palette palette{};
  for (int i = 0; i < kAttributeCount; ++i) {
    palette[static_cast<std::size_t>(i)] = egaColour(i * 4 + 1);
  }
  screen.setPalette(palette);
  screen.fillBox(6, 64, 350, 228, 10);
  screen.drawLine(0, 0, 639, 349, 15);
  screen.drawBox(400, 24, 440, 50, 3);
  screen.setPixel(639, 0, 7);
  screen.setPixel(0, 349, 1);
  return screen;
}

TEST(PngWriter, WritesTheScreenAsAnIndexedImageOfItsAttributes) {
  const Framebuffer screen = paintedScreen();
  DecodedPng png;
  ASSERT_TRUE(decode(encodePng(screen), png));
  EXPECT_EQ(png.width, static_cast<png_uint_32>(kScreenWidth));
  EXPECT_EQ(png.height, static_cast<png_uint_32>(kScreenHeight));
  EXPECT_EQ(png.colourType, PNG_COLOR_TYPE_PALETTE);
  EXPECT_EQ(png.bitDepth, 8);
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

  EXPECT_FALSE(writePng(screen, scratch / "missing" / "screen.png", error));
  EXPECT_NE(error.find("missing/screen.png"), std::string::npos) << error;
}

}  // namespace
}  // namespace zoret::platform
