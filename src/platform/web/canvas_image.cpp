/*
 * Keeps a canvas's RGBA bytes in step with a picture by converting only the rectangle that differs
 * from the pixels converted last. update rewrites shown_ and rgba_ together inside that rectangle,
 * and since the pixels outside it already match, shown_ then equals the whole picture for the next
 * comparison.
 */
#include "platform/web/canvas_image.h"

#include <algorithm>
#include <cstddef>

namespace zoret::platform::web {

namespace {

constexpr std::size_t kPixelCount = static_cast<std::size_t>(kScreenWidth) * kScreenHeight;

std::size_t at(int x, int y) {
  return static_cast<std::size_t>(y) * kScreenWidth + static_cast<std::size_t>(x);
}

// The rectangle around every pixel where the two pictures differ.
Region changedRegion(const std::vector<std::uint32_t>& shown, const RgbImage& picture) {
  // The bounds start inside out, so the first differing pixel replaces them; right still at -1
  // means no difference.
  int left = kScreenWidth;
  int right = -1;
  int top = kScreenHeight;
  int bottom = -1;
  for (int y = 0; y < kScreenHeight; ++y) {
    const std::size_t row = at(0, y);
    if (std::equal(shown.begin() + static_cast<std::ptrdiff_t>(row),
                   shown.begin() + static_cast<std::ptrdiff_t>(row + kScreenWidth),
                   picture.pixels.begin() + static_cast<std::ptrdiff_t>(row))) {
      continue;
    }
    // A row that gets here differs somewhere, so top and bottom need no check of their own.
    for (int x = 0; x < kScreenWidth; ++x) {
      if (shown[row + static_cast<std::size_t>(x)] !=
          picture.pixels[row + static_cast<std::size_t>(x)]) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
    top = std::min(top, y);
    bottom = y;
  }
  if (right < 0) {
    return {};
  }
  // Both edges are inclusive: differences at x 10 and 14 give a width of 5.
  return {left, top, right - left + 1, bottom - top + 1};
}

}  // namespace

CanvasImage::CanvasImage() : shown_(kPixelCount, 0), rgba_(kPixelCount * 4, 0) {}

Region CanvasImage::update(const RgbImage& picture) {
  // A refused picture leaves everShown_ alone, so the next good one is still converted whole.
  if (picture.width != kScreenWidth || picture.height != kScreenHeight ||
      picture.pixels.size() != kPixelCount) {
    return {};
  }
  const Region changed =
      everShown_ ? changedRegion(shown_, picture) : Region{0, 0, kScreenWidth, kScreenHeight};
  everShown_ = true;
  for (int y = changed.y; y < changed.y + changed.height; ++y) {
    for (int x = changed.x; x < changed.x + changed.width; ++x) {
      const std::size_t i = at(x, y);
      const Rgb colour = unpackRgb(picture.pixels[i]);
      shown_[i] = picture.pixels[i];
      rgba_[i * 4] = colour.red;
      rgba_[i * 4 + 1] = colour.green;
      rgba_[i * 4 + 2] = colour.blue;
      rgba_[i * 4 + 3] = 0xFF;
    }
  }
  return changed;
}

}  // namespace zoret::platform::web
