#pragma once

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

}  // namespace zoret::platform
