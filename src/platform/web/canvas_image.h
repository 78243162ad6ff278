#pragma once

#include <cstdint>
#include <vector>

#include "platform/screen/rgb_image.h"

namespace zoret::platform::web {

// A rectangle of the screen in pixels; an empty one has no width.
struct Region {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool empty() const { return width <= 0 || height <= 0; }
  friend bool operator==(const Region&, const Region&) = default;
};

// The picture as the page's canvas takes it: 640x350 pixels of red, green, blue and alpha. Each
// update converts only the rectangle that changed since the last one, so that while the game
// waits the canvas redraws no more than the blinking marker.
class CanvasImage {
 public:
  CanvasImage();

  // Brings the canvas's pixels up to date with a 640x350 picture (the screen with the help or
  // the colour letters over it) and returns the rectangle that changed: the whole picture the
  // first time, nothing when all is as shown.
  Region update(const RgbImage& picture);

  const std::uint8_t* rgba() const { return rgba_.data(); }

 private:
  std::vector<std::uint32_t> shown_;  // the colours the canvas's pixels were made from
  std::vector<std::uint8_t> rgba_;
  bool everShown_ = false;
};

}  // namespace zoret::platform::web
