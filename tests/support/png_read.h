#pragma once

#include <png.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/screen/framebuffer.h"

namespace zoret::testing {

// A PNG as libpng reads it, without any conversion.
struct DecodedPng {
  png_uint_32 width = 0;
  png_uint_32 height = 0;
  int bitDepth = 0;
  int colourType = 0;
  std::vector<platform::Rgb> palette;
  std::vector<std::uint8_t> pixels;
};

// Nothing when the bytes are not a PNG libpng can read.
std::optional<DecodedPng> decodePng(const std::vector<std::uint8_t>& bytes);

}  // namespace zoret::testing
