#include "platform/web/canvas_image.h"

#include <algorithm>
#include <cstddef>

namespace zoret::platform::web {

namespace {

constexpr std::size_t kPixelCount = static_cast<std::size_t>(kScreenWidth) * kScreenHeight;

std::size_t at(int x, int y) {
  return static_cast<std::size_t>(y) * kScreenWidth + static_cast<std::size_t>(x);
}

}  // namespace

CanvasImage::CanvasImage() : shown_(kPixelCount, 0), rgba_(kPixelCount * 4, 0) {}

Region CanvasImage::update(const Framebuffer& screen) {
  if (everShown_ && screen.generation() == shownGeneration_ && screen.palette() == shownPalette_) {
    return {};
  }
  const auto pixels = screen.pixels();
  Region changed;
  if (!everShown_ || screen.palette() != shownPalette_) {
    changed = {0, 0, kScreenWidth, kScreenHeight};
  } else {
    int left = kScreenWidth;
    int right = -1;
    int top = kScreenHeight;
    int bottom = -1;
    for (int y = 0; y < kScreenHeight; ++y) {
      const std::size_t row = at(0, y);
      for (int x = 0; x < kScreenWidth; ++x) {
        if (pixels[row + static_cast<std::size_t>(x)] !=
            shown_[row + static_cast<std::size_t>(x)]) {
          left = std::min(left, x);
          right = std::max(right, x);
          top = std::min(top, y);
          bottom = y;
        }
      }
    }
    if (right >= 0) {
      changed = {left, top, right - left + 1, bottom - top + 1};
    }
  }
  convert(screen, changed);
  everShown_ = true;
  shownGeneration_ = screen.generation();
  shownPalette_ = screen.palette();
  return changed;
}

void CanvasImage::convert(const Framebuffer& screen, const Region& region) {
  const auto pixels = screen.pixels();
  const Palette& palette = screen.palette();
  for (int y = region.y; y < region.y + region.height; ++y) {
    for (int x = region.x; x < region.x + region.width; ++x) {
      const std::size_t i = at(x, y);
      const std::uint8_t attribute = pixels[i];
      const Rgb& colour = palette[attribute & (kAttributeCount - 1)];
      shown_[i] = attribute;
      rgba_[i * 4] = colour.red;
      rgba_[i * 4 + 1] = colour.green;
      rgba_[i * 4 + 2] = colour.blue;
      rgba_[i * 4 + 3] = 0xFF;
    }
  }
}

}  // namespace zoret::platform::web
