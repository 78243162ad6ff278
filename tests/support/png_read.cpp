/*
 * Decodes a PNG held in memory into its header fields, palette and packed rows, asking libpng for
 * no transforms. decodePng owns the libpng structs and the result, while decodeInto drives the
 * reading and pulls bytes through readBytes. A libpng error therefore unwinds only to decodeInto,
 * and decodePng still frees the structs.
 */
#include "support/png_read.h"

#include <algorithm>
#include <csetjmp>

namespace zoret::testing {

namespace {

struct MemoryReader {
  const std::vector<std::uint8_t>* bytes;
  std::size_t offset = 0;
};

void readBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* reader = static_cast<MemoryReader*>(png_get_io_ptr(png));
  if (reader->offset + length > reader->bytes->size()) {
    // Does not return: it jumps to the setjmp in decodeInto, so the copy below is skipped. With 10
    // bytes and offset 8, a request for 4 ends here.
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
      out->palette.push_back(platform::Rgb{colours[i].red, colours[i].green, colours[i].blue});
    }
  }
  // Bytes, not pixels: a row 10 pixels wide at 4 bits each takes 5.
  const std::size_t rowBytes = png_get_rowbytes(png, info);
  out->pixels.resize(rowBytes * out->height);
  for (png_uint_32 y = 0; y < out->height; ++y) {
    png_read_row(png, out->pixels.data() + y * rowBytes, nullptr);
  }
  // Reads on to the end chunk, so a file cut off after its last row still fails.
  png_read_end(png, nullptr);
  return true;
}

}  // namespace

std::optional<DecodedPng> decodePng(const std::vector<std::uint8_t>& bytes) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  MemoryReader reader{&bytes};
  DecodedPng decoded;
  const bool ok = decodeInto(png, info, &reader, &decoded);
  png_destroy_read_struct(&png, &info, nullptr);
  if (!ok) {
    return std::nullopt;
  }
  return decoded;
}

}  // namespace zoret::testing
