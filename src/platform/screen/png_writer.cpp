/*
 * Turns the palette-indexed screen or an RGBA picture into PNG bytes in memory with libpng, then
 * hands the finished bytes to writeWholeFile. The encode functions create the libpng structures,
 * call a row encoder that holds the setjmp point, destroy the structures and turn a failure into a
 * std::runtime_error. Callbacks append libpng's output to a vector and carry its error text back
 * in a PngFailure. The write functions catch that exception and return false with its text, so no
 * file is written from a failed encoding.
 */
#include "platform/screen/png_writer.h"

#include <png.h>

#include <array>
#include <cstdio>
#include <stdexcept>
#include <string_view>

#include "platform/session/output_file.h"

namespace zoret::platform {

namespace {

// Where libpng leaves its error text before it jumps back.
struct PngFailure {
  // Still empty when libpng reported nothing, which the encode functions then word as "out of
  // memory".
  char message[200] = "";
};

// libpng requires that an error handler never returns. The text is copied first, cut to 199
// characters, because the jump abandons the frames that raised the error.
void onPngError(png_structp png, png_const_charp message) {
  auto* failure = static_cast<PngFailure*>(png_get_error_ptr(png));
  std::snprintf(failure->message, sizeof failure->message, "%s", message);
  png_longjmp(png, 1);
}

// Given to libpng so that warnings are dropped; with a null handler it would print them to stderr.
void onPngWarning(png_structp, png_const_charp) {}

// libpng hands over its output in pieces, in file order, so each goes at the end of the vector
// that png_set_write_fn was given.
void appendBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* bytes = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
  bytes->insert(bytes->end(), data, data + length);
}

// Memory needs no flushing, but a null here would select libpng's default, which treats the vector
// pointer as a FILE*.
void flushNothing(png_structp) {}

// libpng reports errors by a long jump back into this function, so nothing in its frame may need
// destroying: it sees the screen only through plain pointers.
bool encodeRows(png_structp png, png_infop info, const png_color* colours,
                const std::uint8_t* pixels, std::vector<std::uint8_t>* bytes) {
  // Returns 0 when first passed and 1 when onPngError jumps back, so the libpng calls that may
  // fail come after it.
  if (setjmp(png_jmpbuf(png))) {
    return false;
  }
  png_set_write_fn(png, bytes, appendBytes, flushNothing);
  png_set_IHDR(png, info, kScreenWidth, kScreenHeight, 8, PNG_COLOR_TYPE_PALETTE,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // Must be set before png_write_info, which writes the header and palette ahead of the rows.
  png_set_PLTE(png, info, colours, kAttributeCount);
  // Row filters do not help an indexed image; leaving them out makes frames quick to write.
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_write_info(png, info);
  for (int y = 0; y < kScreenHeight; ++y) {
    png_write_row(png, pixels + static_cast<std::size_t>(y) * kScreenWidth);
  }
  png_write_end(png, info);
  return true;
}

// The same for a picture with transparency, eight bits for each of red, green, blue and alpha.
bool encodeRgbaRows(png_structp png, png_infop info, int width, int height,
                    const std::uint8_t* bytesPerPixel4, std::vector<std::uint8_t>* bytes) {
  if (setjmp(png_jmpbuf(png))) {
    return false;
  }
  png_set_write_fn(png, bytes, appendBytes, flushNothing);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) {
    // Four bytes per pixel: at width 32, row 3 starts at byte 3 * 32 * 4 = 384. The cast comes
    // first so the whole product is worked out in std::size_t.
    png_write_row(png, bytesPerPixel4 + static_cast<std::size_t>(y) * width * 4);
  }
  png_write_end(png, info);
  return true;
}

bool writeBytes(const std::vector<std::uint8_t>& bytes, const std::filesystem::path& file,
                std::string& error) {
  return writeWholeFile(
      file, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), error);
}

}  // namespace

std::vector<std::uint8_t> encodeRgbaPng(const RgbaImage& image) {
  // The row encoder reads through a bare pointer with no bounds of its own, so the size must match
  // exactly: 32x32 needs 4096 bytes.
  if (image.width <= 0 || image.height <= 0 ||
      image.bytes.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
    throw std::runtime_error("cannot encode an image whose size does not match its pixels");
  }
  PngFailure failure;
  png_structp png =
      png_create_write_struct(PNG_LIBPNG_VER_STRING, &failure, onPngError, onPngWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  std::vector<std::uint8_t> bytes;
  const bool encoded = info != nullptr && encodeRgbaRows(png, info, image.width, image.height,
                                                         image.bytes.data(), &bytes);
  // Done before the throw so that success and failure both release the structures; either pointer
  // may be null here.
  png_destroy_write_struct(&png, &info);
  if (!encoded) {
    throw std::runtime_error(std::string("cannot encode the image as PNG: ") +
                             (failure.message[0] ? failure.message : "out of memory"));
  }
  return bytes;
}

bool writeRgbaPng(const RgbaImage& image, const std::filesystem::path& file, std::string& error) {
  try {
    return writeBytes(encodeRgbaPng(image), file, error);
  } catch (const std::runtime_error& failure) {
    error = failure.what();
    return false;
  }
}

std::vector<std::uint8_t> encodePng(const Framebuffer& screen) {
  std::array<png_color, kAttributeCount> colours{};
  for (std::size_t i = 0; i < colours.size(); ++i) {
    const Rgb& rgb = screen.palette()[i];
    colours[i] = png_color{rgb.red, rgb.green, rgb.blue};
  }
  PngFailure failure;
  png_structp png =
      png_create_write_struct(PNG_LIBPNG_VER_STRING, &failure, onPngError, onPngWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  std::vector<std::uint8_t> bytes;
  const bool encoded =
      info != nullptr && encodeRows(png, info, colours.data(), screen.pixels().data(), &bytes);
  png_destroy_write_struct(&png, &info);
  if (!encoded) {
    throw std::runtime_error(std::string("cannot encode the screen as PNG: ") +
                             (failure.message[0] ? failure.message : "out of memory"));
  }
  return bytes;
}

bool writePng(const Framebuffer& screen, const std::filesystem::path& file, std::string& error) {
  // Declared outside the try block, which covers encoding alone; writeBytes reports its own
  // failure through `error`.
  std::vector<std::uint8_t> bytes;
  try {
    bytes = encodePng(screen);
  } catch (const std::runtime_error& failure) {
    error = failure.what();
    return false;
  }
  return writeBytes(bytes, file, error);
}

}  // namespace zoret::platform
