#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>
#include <utility>

#include "platform/screen/screen_size.h"

namespace zoret::platform {

// One stroke of a drawn shape, its corners as offsets from the shape's origin: a line, an
// outlined box, a filled box, or a single pixel at (x1, y1).
enum class StrokeKind { Line, Box, Fill, Pixel };
struct Stroke {
  StrokeKind kind;
  int x1;
  int y1;
  int x2;
  int y2;
};

// Part of a pixel row of a shape, left..right on row y, as offsets from the shape's origin, and
// the same part of the `rows` - 1 rows below it.
struct RowSpan {
  std::int16_t y;
  std::int16_t left;
  std::int16_t right;
  std::int16_t rows;
};

// Writes a shape's spans into the screen's pixels from the pixel at `origin`, the shape lying
// wholly on the screen.
using ShapeWriter = void (*)(std::uint8_t* pixels, int origin, std::uint8_t value);

// A shape as the row spans its strokes cover, each stroke's spans one after the other and in
// the order its pixels are drawn. Overlapping strokes keep their own spans, so the shape writes
// every pixel as often as its strokes do. The box left..right by top..bottom holds every span,
// and `pixelCount` is the sum of their widths. A shape made when the program is built has a
// writer of its own, its spans written by straight-line code; others have none.
struct Shape {
  std::span<const Stroke> strokes;
  std::span<const RowSpan> spans;
  int left;
  int top;
  int right;
  int bottom;
  std::uint64_t pixelCount;
  ShapeWriter write = nullptr;
};

namespace shape_building {

// Calls emit(y, left, right, rows) for the row spans of the stroke, in the order its pixels are
// drawn, a span repeated on the rows below it as one call: a level line, a pixel, a fill and an
// outline one or two pixels wide or high as one; a wider outline its top and bottom rows, then
// its left and right sides; a slanting line the run of pixels that Bresenham's method puts on
// each row.
template <typename Emit>
constexpr void forEachSpan(const Stroke& s, Emit emit) {
  const int x1 = s.x1;
  const int y1 = s.y1;
  const int x2 = s.kind == StrokeKind::Pixel ? x1 : s.x2;
  const int y2 = s.kind == StrokeKind::Pixel ? y1 : s.y2;
  const int left = std::min(x1, x2);
  const int right = std::max(x1, x2);
  const int top = std::min(y1, y2);
  const int bottom = std::max(y1, y2);
  if (s.kind == StrokeKind::Line && x1 != x2 && y1 != y2) {
    // Bresenham's method: one pixel per step along the longer axis. Where the ideal line
    // passes exactly half-way between two pixels, the error term (which starts at half the
    // longer distance) steps on the shorter axis only once the half-way point has been passed.
    const int dx = right - left;
    const int dy = bottom - top;
    const int sx = x1 < x2 ? 1 : -1;
    const int sy = y1 < y2 ? 1 : -1;
    int x = x1;
    int y = y1;
    if (dx >= dy) {
      int error = dx / 2;
      int runStart = x;
      for (int i = 0; i <= dx; ++i) {
        const int px = x;
        x += sx;
        error -= dy;
        if (error < 0 || i == dx) {
          emit(y, std::min(runStart, px), std::max(runStart, px), 1);
          runStart = x;
        }
        if (error < 0) {
          y += sy;
          error += dx;
        }
      }
    } else {
      int error = dy / 2;
      for (int i = 0; i <= dy; ++i) {
        emit(y, x, x, 1);
        y += sy;
        error -= dx;
        if (error < 0) {
          x += sx;
          error += dy;
        }
      }
    }
    return;
  }
  if (s.kind == StrokeKind::Box && right - left > 1 && bottom - top > 1) {
    emit(top, left, right, 1);
    emit(bottom, left, right, 1);
    emit(top + 1, left, left, bottom - top - 1);
    emit(top + 1, right, right, bottom - top - 1);
    return;
  }
  emit(top, left, right, bottom - top + 1);
}

constexpr std::size_t spanCount(std::span<const Stroke> strokes) {
  std::size_t count = 0;
  for (const Stroke& s : strokes) {
    forEachSpan(s, [&count](int, int, int, int) { ++count; });
  }
  return count;
}

template <std::size_t N>
constexpr std::array<RowSpan, N> spansOf(std::span<const Stroke> strokes) {
  std::array<RowSpan, N> spans{};
  std::size_t next = 0;
  for (const Stroke& s : strokes) {
    forEachSpan(s, [&spans, &next](int y, int left, int right, int rows) {
      spans[next++] = RowSpan{static_cast<std::int16_t>(y), static_cast<std::int16_t>(left),
                              static_cast<std::int16_t>(right), static_cast<std::int16_t>(rows)};
    });
  }
  return spans;
}

template <const auto& kStrokes>
inline constexpr auto kSpans = spansOf<spanCount(kStrokes)>(kStrokes);

// A word of `value` in every byte.
template <typename Word>
[[gnu::always_inline]] inline Word everyByte(std::uint8_t value) {
  if constexpr (std::is_integral_v<Word>) {
    return static_cast<Word>(value * static_cast<Word>(0x0101010101010101u));
  } else {
    return Word{} + value;
  }
}

// One row of kWidth bytes (at least a word's size) as words side by side, the last one ending at
// the row's end and overlapping the one before where the width is not a multiple of the word.
template <int kWidth, typename Word>
[[gnu::always_inline]] inline void writeRow(std::uint8_t* out, Word word) {
  constexpr int kSize = sizeof word;
  for (int at = 0; at + kSize < kWidth; at += kSize) {
    std::memcpy(out + at, &word, kSize);
  }
  std::memcpy(out + kWidth - kSize, &word, kSize);
}

// One span, its place and width known when the program is built, so that no choice is made
// while drawing it.
template <RowSpan kSpan>
[[gnu::always_inline]] inline void writeSpan(std::uint8_t* pixels, int origin, std::uint8_t value) {
  using Wide = std::uint8_t __attribute__((vector_size(16)));
  constexpr int kWidth = kSpan.right - kSpan.left + 1;
  std::uint8_t* out = pixels + (origin + kSpan.y * kScreenWidth + kSpan.left);
  for (int row = 0; row < kSpan.rows; ++row, out += kScreenWidth) {
    if constexpr (kWidth >= 16) {
      writeRow<kWidth>(out, everyByte<Wide>(value));
    } else if constexpr (kWidth >= 8) {
      writeRow<kWidth>(out, everyByte<std::uint64_t>(value));
    } else if constexpr (kWidth >= 4) {
      writeRow<kWidth>(out, everyByte<std::uint32_t>(value));
    } else if constexpr (kWidth >= 2) {
      writeRow<kWidth>(out, everyByte<std::uint16_t>(value));
    } else {
      *out = value;
    }
  }
}

// The writer of a shape made when the program is built: its spans one after the other.
template <const auto& kSpans>
void writeSpans(std::uint8_t* pixels, int origin, std::uint8_t value) {
  [&]<std::size_t... kIndex>(std::index_sequence<kIndex...>) {
    (writeSpan<kSpans[kIndex]>(pixels, origin, value), ...);
  }
  (std::make_index_sequence<kSpans.size()>{});
}

}  // namespace shape_building

// The shape of these strokes with their spans (as forEachSpan gives them), its box and pixel
// count worked out from the spans.
constexpr Shape shapeWith(std::span<const Stroke> strokes, std::span<const RowSpan> spans) {
  Shape shape{strokes, spans, 0, 0, -1, -1, 0};
  bool first = true;
  for (const RowSpan& span : spans) {
    shape.left = first ? span.left : std::min<int>(shape.left, span.left);
    shape.right = first ? span.right : std::max<int>(shape.right, span.right);
    shape.top = first ? span.y : std::min<int>(shape.top, span.y);
    shape.bottom = first ? span.y + span.rows - 1 : std::max(shape.bottom, span.y + span.rows - 1);
    shape.pixelCount += static_cast<std::uint64_t>((span.right - span.left + 1) * span.rows);
    first = false;
  }
  return shape;
}

// The shape of a constant table of strokes, made when the program is built:
// `constexpr Shape kDisc = shapeOf<kDiscStrokes>;`.
template <const auto& kStrokes>
inline constexpr Shape shapeOf = [] {
  Shape shape = shapeWith(kStrokes, shape_building::kSpans<kStrokes>);
  shape.write = &shape_building::writeSpans<shape_building::kSpans<kStrokes>>;
  return shape;
}();

}  // namespace zoret::platform
