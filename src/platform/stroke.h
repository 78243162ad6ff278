#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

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

// Part of one pixel row of a shape, left..right on row y, as offsets from the shape's origin.
struct RowSpan {
  std::int16_t y;
  std::int16_t left;
  std::int16_t right;
};

// A shape as the row spans its strokes cover, each stroke's spans one after the other and in
// the order its pixels are drawn. Overlapping strokes keep their own spans, so the shape writes
// every pixel as often as its strokes do. The box left..right by top..bottom holds every span,
// and `pixelCount` is the sum of their widths.
struct Shape {
  std::span<const Stroke> strokes;
  std::span<const RowSpan> spans;
  int left;
  int top;
  int right;
  int bottom;
  std::uint64_t pixelCount;
};

namespace shape_building {

// Calls emit(y, left, right) for each row span of the stroke, in the order its pixels are drawn:
// a level line, a pixel, a fill and an outline one or two pixels wide or high a span per row; a
// wider outline its top and bottom rows, then its left and right sides a pixel per row; a
// slanting line the runs of pixels that Bresenham's method puts on each row.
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
    // The same stepping as Framebuffer::drawLine.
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
          emit(y, std::min(runStart, px), std::max(runStart, px));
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
        emit(y, x, x);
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
    emit(top, left, right);
    emit(bottom, left, right);
    for (int y = top + 1; y < bottom; ++y) {
      emit(y, left, left);
    }
    for (int y = top + 1; y < bottom; ++y) {
      emit(y, right, right);
    }
    return;
  }
  for (int y = top; y <= bottom; ++y) {
    emit(y, left, right);
  }
}

constexpr std::size_t spanCount(std::span<const Stroke> strokes) {
  std::size_t count = 0;
  for (const Stroke& s : strokes) {
    forEachSpan(s, [&count](int, int, int) { ++count; });
  }
  return count;
}

template <std::size_t N>
constexpr std::array<RowSpan, N> spansOf(std::span<const Stroke> strokes) {
  std::array<RowSpan, N> spans{};
  std::size_t next = 0;
  for (const Stroke& s : strokes) {
    forEachSpan(s, [&spans, &next](int y, int left, int right) {
      spans[next++] = RowSpan{static_cast<std::int16_t>(y), static_cast<std::int16_t>(left),
                              static_cast<std::int16_t>(right)};
    });
  }
  return spans;
}

template <const auto& kStrokes>
inline constexpr auto kSpans = spansOf<spanCount(kStrokes)>(kStrokes);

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
    shape.bottom = first ? span.y : std::max<int>(shape.bottom, span.y);
    shape.pixelCount += static_cast<std::uint64_t>(span.right - span.left + 1);
    first = false;
  }
  return shape;
}

// The shape of a constant table of strokes, made when the program is built:
// `constexpr Shape kDisc = shapeOf<kDiscStrokes>;`.
template <const auto& kStrokes>
inline constexpr Shape shapeOf = shapeWith(kStrokes, shape_building::kSpans<kStrokes>);

}  // namespace zoret::platform
