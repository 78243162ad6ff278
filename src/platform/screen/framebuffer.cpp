/*
 * Draws into a screen of one attribute byte per pixel. An operation cuts its shape to the clip
 * rectangle, writes the bytes, adds them to bytesWritten_ and raises generation_ once, however
 * many pixels it touched. Work wholly inside the rectangle takes a fast path, through the kernels
 * chosen at construction or the word fills here; the rest goes pixel by pixel or span by span. The
 * public operations test drawing_ before they touch pixels_, which has no memory until drawing is
 * first on.
 */
#include "platform/screen/framebuffer.h"

#include <algorithm>
#include <cstring>

#include "platform/screen/framebuffer_kernels.h"

namespace zoret::platform {

using screen_kernels::clampAttribute;
using screen_kernels::ClippedBands;
using screen_kernels::kLineSize;

namespace {

bool onScreen(int x, int y) {
  return x >= 0 && x < kScreenWidth && y >= 0 && y < kScreenHeight;
}

constexpr std::size_t kScreenBytes = static_cast<std::size_t>(kScreenWidth) * kScreenHeight;

// The pixels of a screen that has never been drawn on, attribute 0 everywhere, made the first
// time they are asked for.
const std::vector<std::uint8_t>& blankScreen() {
  // One copy serves every screen that has not been drawn on, and being static it outlives the
  // spans handed out over it.
  static const std::vector<std::uint8_t> blank(kScreenBytes, 0);
  return blank;
}

// `rows` rows of `width` bytes (narrower than a cache line), kScreenWidth apart from `out`, to
// `value`: the short spans of small shapes, each row as one to eight overlapping words.
[[gnu::always_inline]] inline void fillNarrowRows(std::uint8_t* out, std::size_t width,
                                                  std::size_t rows, std::uint8_t value) {
  // The multiplication copies the byte into all eight places: 0x0C becomes 0x0C0C0C0C0C0C0C0C.
  const std::uint64_t word = value * std::uint64_t{0x0101010101010101u};
  std::uint8_t* const last = out + rows * kScreenWidth;
  if (width >= 8) {
    for (; out != last; out += kScreenWidth) {
      // The last word ends exactly at the row's end and may overlap the one before it, so no byte
      // past the span is touched. A width of 20 writes words at 0 and 8, then one at 12.
      for (std::size_t i = 0; i + 8 < width; i += 8) {
        std::memcpy(out + i, &word, 8);
      }
      std::memcpy(out + width - 8, &word, 8);
    }
  } else if (width >= 4) {
    const auto half = static_cast<std::uint32_t>(word);
    for (; out != last; out += kScreenWidth) {
      std::memcpy(out, &half, 4);
      std::memcpy(out + width - 4, &half, 4);
    }
  } else if (width >= 2) {
    const auto quarter = static_cast<std::uint16_t>(word);
    for (; out != last; out += kScreenWidth) {
      std::memcpy(out, &quarter, 2);
      std::memcpy(out + width - 2, &quarter, 2);
    }
  } else {
    for (; out != last; out += kScreenWidth) {
      *out = value;
    }
  }
}

}  // namespace

// Each component adds 0xAA for its primary bit and 0x55 for its secondary one. Value 20 has bits 2
// and 4 set, which gives red 0xAA, green 0x55 and blue 0.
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

Framebuffer::Framebuffer(Drawing drawing, Instructions instructions)
    : kernels_(&screen_kernels::kernelsFor(instructions)) {
  setDrawing(drawing);
}

// Keeps the rule that pixels_ is full size whenever drawing is on, which the operations rely on
// when they index it. Turning drawing off keeps the pixels, and turning it on again goes on from
// them.
void Framebuffer::setDrawing(Drawing drawing) {
  drawing_ = drawing;
  if (drawing == Drawing::On && pixels_.empty()) {
    pixels_.assign(kScreenBytes, 0);
  }
}

std::span<const std::uint8_t> Framebuffer::pixels() const {
  if (pixels_.empty()) {
    return blankScreen();
  }
  return pixels_;
}

int Framebuffer::pixel(int x, int y) const {
  if (!onScreen(x, y)) {
    return 0;
  }
  return pixels()[static_cast<std::size_t>(y * kScreenWidth + x)];
}

bool Framebuffer::inClip(int x, int y) const {
  return x >= clipLeft_ && x <= clipRight_ && y >= clipTop_ && y <= clipBottom_;
}

// The clip rectangle never reaches outside the screen, so a test against it is enough to keep
// writes inside pixels_. Corners wholly off the screen leave left above right or top above bottom:
// x from 700 to 800 gives 700..639, which no pixel meets.
void Framebuffer::setClip(int x1, int y1, int x2, int y2) {
  clipLeft_ = std::max(std::min(x1, x2), 0);
  clipRight_ = std::min(std::max(x1, x2), kScreenWidth - 1);
  clipTop_ = std::max(std::min(y1, y2), 0);
  clipBottom_ = std::min(std::max(y1, y2), kScreenHeight - 1);
}

void Framebuffer::clearClip() {
  setClip(0, 0, kScreenWidth - 1, kScreenHeight - 1);
}

// Leaves drawing_ and generation_ to the caller, which must have checked that drawing is on, as
// pixels_ may be empty otherwise.
void Framebuffer::plot(int x, int y, int attribute) {
  if (onScreen(x, y) && inClip(x, y)) {
    pixels_[static_cast<std::size_t>(y * kScreenWidth + x)] = clampAttribute(attribute);
    ++bytesWritten_;
  }
}

// Inlined into each caller: most spans are a row or two of a few pixels.
[[gnu::always_inline]] inline void Framebuffer::fillClipped(int left, int top, int right,
                                                            int bottom, std::uint8_t value) {
  left = std::max(left, clipLeft_);
  right = std::min(right, clipRight_);
  top = std::max(top, clipTop_);
  bottom = std::min(bottom, clipBottom_);
  // Nothing is left after the cut; going on would turn a negative size into a huge unsigned one.
  if (left > right || top > bottom) {
    return;
  }
  const auto width = static_cast<std::size_t>(right - left + 1);
  const auto rows = static_cast<std::size_t>(bottom - top + 1);
  std::uint8_t* out = pixels_.data() + (top * kScreenWidth + left);
  bytesWritten_ += width * rows;
  if (width < kLineSize) {
    fillNarrowRows(out, width, rows, value);
  } else if (width == static_cast<std::size_t>(kScreenWidth)) {
    // Whole rows lie one after the other.
    std::memset(out, value, width * rows);
  } else {
    kernels_->fillRows(out, width, rows, value);
  }
}

void Framebuffer::fillBox(int x1, int y1, int x2, int y2, int attribute) {
  if (drawing_ == Drawing::Off) {
    return;
  }
  fillClipped(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2),
              clampAttribute(attribute));
  ++generation_;
}

void Framebuffer::fillBands(int left, int top, int bottom, std::span<const Band> bands) {
  if (drawing_ == Drawing::Off) {
    return;
  }
  // Only the rows are cut here. ClippedBands takes the left and right limits, so the kernel gets
  // the start of the screen row, not of the first band, and returns the width it wrote in each
  // row.
  top = std::max(top, clipTop_);
  bottom = std::min(bottom, clipBottom_);
  if (top <= bottom) {
    const auto rows = static_cast<std::size_t>(bottom - top + 1);
    const std::size_t width =
        kernels_->fillBandRows(pixels_.data() + top * kScreenWidth, rows,
                               ClippedBands(left, bands, clipLeft_, clipRight_));
    bytesWritten_ += width * rows;
  }
  ++generation_;
}

void Framebuffer::drawCells(int left, int top, std::span<const CellRows> cells, int onAttribute,
                            int offAttribute) {
  if (drawing_ == Drawing::Off || cells.empty()) {
    return;
  }
  const std::uint8_t on = clampAttribute(onAttribute);
  const std::uint8_t off = clampAttribute(offAttribute);
  // True when a run of cells fits whole: three cells from x = 616 end at 616 + 24 - 1 = 639, the
  // last column of an unclipped screen.
  const auto inside = [this, top](int cellsLeft, std::size_t count) {
    return cellsLeft >= clipLeft_ && cellsLeft + static_cast<int>(count) * 8 - 1 <= clipRight_ &&
           top >= clipTop_ && top + 7 <= clipBottom_;
  };
  const auto write = [this, top, on, off](int cellsLeft, std::span<const CellRows> some) {
    kernels_->writeCells(pixels_.data() + (top * kScreenWidth + cellsLeft), some.data(),
                         some.size(), on, off);
    bytesWritten_ += 64 * some.size();
  };
  // A line that fits goes to the kernel in one call. Otherwise each cell is tested alone, so only
  // those crossing an edge pay for the slow path.
  if (inside(left, cells.size())) {
    write(left, cells);
  } else {
    for (std::size_t i = 0; i < cells.size(); ++i) {
      const int cellLeft = left + static_cast<int>(i) * 8;
      if (inside(cellLeft, 1)) {
        write(cellLeft, cells.subspan(i, 1));
        continue;
      }
      // A cell reaching past the clip rectangle goes pixel by pixel.
      for (int y = 0; y < 8; ++y) {
        const unsigned bits = cells[i][static_cast<std::size_t>(y)];
        for (int x = 0; x < 8; ++x) {
          plot(cellLeft + x, top + y, (bits & (0x80u >> x)) != 0 ? on : off);
        }
      }
    }
  }
  ++generation_;
}

void Framebuffer::drawPicture(int left, int top, std::span<const std::uint8_t> picture, int width,
                              int columns) {
  if (drawing_ == Drawing::Off || width <= 0) {
    return;
  }
  // Keeps a row from reading into the next one; a negative count draws no columns.
  columns = std::clamp(columns, 0, width);
  // The division drops an incomplete last row: 130 bytes at a width of 40 make 3 rows.
  const int height = static_cast<int>(picture.size()) / width;
  const std::uint8_t* source = picture.data();
  if (left >= clipLeft_ && left + columns - 1 <= clipRight_ && top >= clipTop_ &&
      top + height - 1 <= clipBottom_) {
    // Wholly inside: each row is one copy.
    kernels_->copyAttributeRows(pixels_.data() + (top * kScreenWidth + left), source,
                                static_cast<std::size_t>(columns), static_cast<std::size_t>(height),
                                static_cast<std::size_t>(width));
    bytesWritten_ += static_cast<std::uint64_t>(columns) * static_cast<std::uint64_t>(height);
  } else {
    // The source moves on by the full width even when fewer columns are drawn.
    for (int y = 0; y < height; ++y, source += width) {
      for (int x = 0; x < columns; ++x) {
        plot(left + x, top + y, source[x]);
      }
    }
  }
  ++generation_;
}

void Framebuffer::drawShapeSpans(int x, int y, const Shape& shape, int attribute) {
  if (drawing_ == Drawing::Off) {
    return;
  }
  const std::uint8_t value = clampAttribute(attribute);
  if (x + shape.left >= clipLeft_ && x + shape.right <= clipRight_ && y + shape.top >= clipTop_ &&
      y + shape.bottom <= clipBottom_) {
    // Wholly inside the clip rectangle: each span is written without a test.
    const int origin = y * kScreenWidth + x;
    for (const RowSpan& span : shape.spans) {
      fillNarrowRows(pixels_.data() + (origin + span.y * kScreenWidth + span.left),
                     static_cast<std::size_t>(span.right - span.left + 1),
                     static_cast<std::size_t>(span.rows), value);
    }
    bytesWritten_ += shape.pixelCount;
  } else {
    for (const RowSpan& span : shape.spans) {
      // fillClipped counts the bytes that survive the cut, so pixelCount is not added here.
      fillClipped(x + span.left, y + span.y, x + span.right, y + span.y + span.rows - 1, value);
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
  // Goes from the top down so that each row is read before it is overwritten. Scrolling rows
  // 0..349 up by 14 copies row 14 to row 0 and so on to row 335, then fills rows 336..349.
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

// Changes no pixel and does not depend on drawing_, but raises the generation because the same
// attributes now show in other colours.
void Framebuffer::setPalette(const Palette& palette) {
  palette_ = palette;
  ++generation_;
}

}  // namespace zoret::platform
