#pragma once

#include <span>

#include "platform/screen/stroke.h"

namespace zoret {
struct Game;
}

namespace zoret::platform {
class Framebuffer;
}

namespace zoret::display {

// The shapes of cards, numbers and the title are lists of strokes, which the framebuffer draws as
// the row spans they cover, worked out when the program is built.
using platform::Shape;
using platform::shapeOf;
using platform::Stroke;
using platform::StrokeKind;

// Shorthands for writing stroke tables: `using namespace display::strokes;`.
namespace strokes {
constexpr Stroke line(int x1, int y1, int x2, int y2) {
  return {StrokeKind::Line, x1, y1, x2, y2};
}
constexpr Stroke box(int x1, int y1, int x2, int y2) {
  return {StrokeKind::Box, x1, y1, x2, y2};
}
constexpr Stroke fill(int x1, int y1, int x2, int y2) {
  return {StrokeKind::Fill, x1, y1, x2, y2};
}
constexpr Stroke pixel(int x, int y) {
  return {StrokeKind::Pixel, x, y, x, y};
}
}  // namespace strokes

// The stroke-drawn numbers 1 to 12 at (drawX, drawY) in drawColor, drawn over whatever lies
// beneath. Any other n draws nothing. The drawing values are left as they were.
void drawNumberGlyph(Game& game, int n);
// The ring alone: the right half of 10, and the zero of 80.
void drawZeroGlyph(Game& game);

// Every shape of the numbers, for the tests that compare them with their strokes.
std::span<const Shape> glyphShapes();

}  // namespace zoret::display
