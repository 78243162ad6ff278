#pragma once

#include <cstdint>
#include <vector>

#include "platform/screen/framebuffer.h"

namespace zoret::platform {

// A picture in true colour: one 0x00RRGGBB value per pixel, row by row from the top left. This is
// what a window shows: the screen's attributes through its palette, with the window's own
// overlay composed over it.
struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;

  RgbImage() = default;
  RgbImage(int imageWidth, int imageHeight, std::uint32_t fill = 0)
      : width(imageWidth),
        height(imageHeight),
        pixels(static_cast<std::size_t>(imageWidth) * static_cast<std::size_t>(imageHeight), fill) {
  }

  std::uint32_t at(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)];
  }
  std::uint32_t& at(int x, int y) {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)];
  }
  friend bool operator==(const RgbImage&, const RgbImage&) = default;
};

inline constexpr std::uint32_t packRgb(const Rgb& colour) {
  return (std::uint32_t{colour.red} << 16) | (std::uint32_t{colour.green} << 8) |
         std::uint32_t{colour.blue};
}

inline constexpr Rgb unpackRgb(std::uint32_t packed) {
  return {static_cast<std::uint8_t>(packed >> 16), static_cast<std::uint8_t>(packed >> 8),
          static_cast<std::uint8_t>(packed)};
}

// The whole 640x350 screen, each attribute through the screen's palette.
RgbImage screenToRgb(const Framebuffer& screen);
// The same into an image that is already 640x350, without making a new one.
void screenToRgb(const Framebuffer& screen, RgbImage& picture);

// A picture with transparency, as icons need: four bytes per pixel, red, green, blue and alpha.
struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> bytes;
};

}  // namespace zoret::platform
