#pragma once

#include <cstdint>
#include <vector>

#include "platform/framebuffer.h"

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

// The screen's colours as the page's canvas takes them: 640x350 pixels of red, green, blue and
// alpha. Each update converts only the rectangle that changed since the last one, so that while
// the game waits the canvas redraws no more than the blinking marker.
class CanvasImage {
 public:
  CanvasImage();

  // Brings the colours up to date with the screen and returns the rectangle that changed: the
  // whole screen the first time and after a palette change, nothing when all is as shown.
  Region update(const Framebuffer& screen);

  const std::uint8_t* rgba() const { return rgba_.data(); }

 private:
  void convert(const Framebuffer& screen, const Region& region);

  std::vector<std::uint8_t> shown_;  // the attributes the colours were made from
  std::vector<std::uint8_t> rgba_;
  Palette shownPalette_{};
  std::uint64_t shownGeneration_ = 0;
  bool everShown_ = false;
};

}  // namespace zoret::platform::web
