/*
 * Draws points, lines, boxes and 8 by 8 cells into one row-by-row array that holds an attribute
 * byte per pixel, and turns EGA colour values into RGB. While drawing is off the drawing calls
 * return at once; a call that draws raises the generation count, even when clipping leaves no
 * pixel changed. Points, lines, boxes and cells keep to the clip rectangle, which setClip holds
 * inside the screen so that the fast paths can write without testing each pixel. clear and
 * scrollUp ignore it.
 */
#include "platform/framebuffer.h"

#include <algorithm>
#include <cstdlib>

namespace zoret::platform {

namespace {

bool onScreen(int x, int y) {
  return x >= 0 && x < kScreenWidth && y >= 0 && y < kScreenHeight;
}

// Keeps the low bits, so an attribute out of range wraps round instead of stopping at the highest:
// kAttributeCount itself becomes 0. The mask works only while kAttributeCount is a power of two.
std::uint8_t clampAttribute(int attribute) {
  return static_cast<std::uint8_t>(attribute & (kAttributeCount - 1));
}

}  // namespace

// Each component has a primary bit worth 0xAA and a secondary bit worth 0x55, both together giving
// 0xFF. Value 20 sets bits 4 and 2: red 0xAA, green 0x55, blue 0.
Rgb egaColour(int egaValue) {
  const auto component = [egaValue](int primaryBit, int secondaryBit) {
    int level = 0;
    if ((egaValue >> primaryBit) & 1) {
      level += 0xAA;
    }
    if ((egaValue >> secondaryBit) & 1) {
      level += 0x55;
    }
    return static_cast<std::uint8_t>(level);
  };
  return Rgb{component(2, 5), component(1, 4), component(0, 3)};
}

Framebuffer::Framebuffer() : pixels_(static_cast<std::size_t>(kScreenWidth * kScreenHeight), 0) {}

// Reads ignore the clip rectangle and the drawing switch; a point off the screen reads as 0.
int Framebuffer::pixel(int x, int y) const {
  if (!onScreen(x, y)) {
    return 0;
  }
  return pixels_[static_cast<std::size_t>(y * kScreenWidth + x)];
}

bool Framebuffer::inClip(int x, int y) const {
  return x >= clipLeft_ && x <= clipRight_ && y >= clipTop_ && y <= clipBottom_;
}

// The corners may come in any order. A rectangle wholly off the screen ends with left beyond right
// or top beyond bottom, so that no point passes inClip.
void Framebuffer::setClip(int x1, int y1, int x2, int y2) {
  clipLeft_ = std::max(std::min(x1, x2), 0);
  clipRight_ = std::min(std::max(x1, x2), kScreenWidth - 1);
  clipTop_ = std::max(std::min(y1, y2), 0);
  clipBottom_ = std::min(std::max(y1, y2), kScreenHeight - 1);
}

void Framebuffer::clearClip() {
  setClip(0, 0, kScreenWidth - 1, kScreenHeight - 1);
}

void Framebuffer::plot(int x, int y, int attribute) {
  if (onScreen(x, y) && inClip(x, y)) {
    pixels_[static_cast<std::size_t>(y * kScreenWidth + x)] = clampAttribute(attribute);
    ++bytesWritten_;
  }
}

void Framebuffer::setPixel(int x, int y, int attribute) {
  if (drawing_ == Drawing::Off) {
    return;
  }
  plot(x, y, attribute);
  ++generation_;
}

void Framebuffer::drawLine(int x1, int y1, int x2, int y2, int attribute) {
  if (drawing_ == Drawing::Off) {
    return;
  }
  // Bresenham's method: one pixel per step along the longer axis. Where the ideal line passes
  // exactly half-way between two pixels, the error term (which starts at half the longer
  // distance) steps on the shorter axis only once the half-way point has been passed.
  const int dx = std::abs(x2 - x1);
  const int dy = std::abs(y2 - y1);
  const int sx = x1 < x2 ? 1 : -1;
  const int sy = y1 < y2 ? 1 : -1;
  // A line whose ends are both inside the clip rectangle lies wholly inside it, and its pixels
  // are written without a test each.
  const bool inside = inClip(x1, y1) && inClip(x2, y2);
  const std::uint8_t value = clampAttribute(attribute);
  const auto put = [&](int px, int py) {
    if (inside) {
      pixels_[static_cast<std::size_t>(py * kScreenWidth + px)] = value;
      ++bytesWritten_;
    } else {
      plot(px, py, attribute);
    }
  };
  int x = x1;
  int y = y1;
  if (dx >= dy) {
    // From (0,0) to (4,2) the error starts at 2 and is 0 after one step, so y stays; the next step
    // makes it -2, y moves and 4 is added back. The pixels are (0,0), (1,0), (2,1), (3,1), (4,2).
    int error = dx / 2;
    // The bound is inclusive so that both ends are drawn; a line whose ends coincide is one pixel.
    for (int i = 0; i <= dx; ++i) {
      put(x, y);
      x += sx;
      error -= dy;
      if (error < 0) {
        y += sy;
        error += dx;
      }
    }
  } else {
    int error = dy / 2;
    for (int i = 0; i <= dy; ++i) {
      put(x, y);
      y += sy;
      error -= dx;
      if (error < 0) {
        x += sx;
        error += dy;
      }
    }
  }
  ++generation_;
}

void Framebuffer::drawBox(int x1, int y1, int x2, int y2, int attribute) {
  if (drawing_ == Drawing::Off) {
    return;
  }
  const int left = std::min(x1, x2);
  const int right = std::max(x1, x2);
  const int top = std::min(y1, y2);
  const int bottom = std::max(y1, y2);
  // The corners belong to both loops and are written twice, which bytesWritten_ counts as well.
  for (int x = left; x <= right; ++x) {
    plot(x, top, attribute);
    plot(x, bottom, attribute);
  }
  for (int y = top; y <= bottom; ++y) {
    plot(left, y, attribute);
    plot(right, y, attribute);
  }
  ++generation_;
}

void Framebuffer::fillBox(int x1, int y1, int x2, int y2, int attribute) {
  if (drawing_ == Drawing::Off) {
    return;
  }
  // Cutting the box to the clip rectangle first lets whole rows be filled at once. When nothing is
  // left across, the width must not be computed, as it would wrap round as an unsigned number;
  // when nothing is left down, the row loop does not run.
  const int left = std::max(std::min(x1, x2), clipLeft_);
  const int right = std::min(std::max(x1, x2), clipRight_);
  const int top = std::max(std::min(y1, y2), clipTop_);
  const int bottom = std::min(std::max(y1, y2), clipBottom_);
  if (left <= right) {
    const auto width = static_cast<std::size_t>(right - left + 1);
    for (int y = top; y <= bottom; ++y) {
      std::fill_n(pixels_.begin() + (y * kScreenWidth + left), width, clampAttribute(attribute));
      bytesWritten_ += width;
    }
  }
  ++generation_;
}

void Framebuffer::drawCell(int left, int top, const std::array<std::uint8_t, 8>& rows,
                           int onAttribute, int offAttribute) {
  if (drawing_ == Drawing::Off) {
    return;
  }
  const std::uint8_t on = clampAttribute(onAttribute);
  const std::uint8_t off = clampAttribute(offAttribute);
  // The fast path writes the cell's rows straight into the screen; a cell that reaches past the
  // clip rectangle goes pixel by pixel.
  const bool whole =
      left >= clipLeft_ && left + 7 <= clipRight_ && top >= clipTop_ && top + 7 <= clipBottom_;
  for (int y = 0; y < 8; ++y) {
    const unsigned bits = rows[static_cast<std::size_t>(y)];
    if (whole) {
      std::uint8_t* out = pixels_.data() + ((top + y) * kScreenWidth + left);
      for (int x = 0; x < 8; ++x) {
        // The highest bit is the leftmost pixel: 0x81 lights the first and last of the eight.
        // Unlit pixels are written too, so a cell replaces what was under it.
        out[x] = (bits & (0x80u >> x)) != 0 ? on : off;
      }
      bytesWritten_ += 8;
      continue;
    }
    for (int x = 0; x < 8; ++x) {
      plot(left + x, top + y, (bits & (0x80u >> x)) != 0 ? on : off);
    }
  }
  ++generation_;
}

void Framebuffer::clear(int attribute) {
  if (drawing_ == Drawing::Off) {
    return;
  }
  std::fill(pixels_.begin(), pixels_.end(), clampAttribute(attribute));
  bytesWritten_ += pixels_.size();
  ++generation_;
}

void Framebuffer::scrollUp(int firstRow, int lastRow, int lines, int fillAttribute) {
  if (drawing_ == Drawing::Off) {
    return;
  }
  firstRow = std::max(firstRow, 0);
  lastRow = std::min(lastRow, kScreenHeight - 1);
  if (lines <= 0 || firstRow > lastRow) {
    return;
  }
  const auto row = [this](int y) { return pixels_.begin() + y * kScreenWidth; };
  // Rows are copied from the top down, because each source lies below its target and must be read
  // before it is overwritten. With rows 0 to 9 and 3 lines, rows 0 to 6 take rows 3 to 9, and rows
  // 7 to 9 are filled.
  for (int y = firstRow; y <= lastRow; ++y) {
    if (y + lines <= lastRow) {
      std::copy(row(y + lines), row(y + lines) + kScreenWidth, row(y));
      bytesWritten_ += kScreenWidth;
    } else {
      std::fill(row(y), row(y) + kScreenWidth, clampAttribute(fillAttribute));
      bytesWritten_ += kScreenWidth;
    }
  }
  ++generation_;
}

// The generation rises because the same pixels now show other colours. This works while drawing is
// off, too.
void Framebuffer::setPalette(const Palette& palette) {
  palette_ = palette;
  ++generation_;
}

}  // namespace zoret::platform
