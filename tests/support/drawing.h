#pragma once

// Drawing that only the tests and benchmarks use, made of the screen's own fills: single pixels,
// lines, outlines, strokes and single cells. A line or an outline is the row spans that the
// game's shapes are built from, so it steps exactly as a shape's strokes do.

#include <span>

#include "platform/screen/framebuffer.h"
#include "platform/screen/stroke.h"

namespace zoret::testing {

// Each row span of the stroke from the origin (x, y), filled.
inline void drawStroke(platform::Framebuffer& screen, int x, int y, const platform::Stroke& stroke,
                       int attribute) {
  platform::shape_building::forEachSpan(stroke, [&](int spanY, int left, int right, int rows) {
    screen.fillBox(x + left, y + spanY, x + right, y + spanY + rows - 1, attribute);
  });
}

inline void setPixel(platform::Framebuffer& screen, int x, int y, int attribute) {
  screen.fillBox(x, y, x, y, attribute);
}

// A Bresenham line, both ends included.
inline void drawLine(platform::Framebuffer& screen, int x1, int y1, int x2, int y2, int attribute) {
  drawStroke(screen, 0, 0, {platform::StrokeKind::Line, x1, y1, x2, y2}, attribute);
}

// The outline of the rectangle with these corners, in any order; one or two pixels wide or high,
// it covers the whole rectangle.
inline void drawBox(platform::Framebuffer& screen, int x1, int y1, int x2, int y2, int attribute) {
  drawStroke(screen, 0, 0, {platform::StrokeKind::Box, x1, y1, x2, y2}, attribute);
}

// The strokes in order from the origin (x, y), each as drawLine, drawBox, fillBox or setPixel
// draws it.
inline void drawStrokes(platform::Framebuffer& screen, int x, int y,
                        std::span<const platform::Stroke> strokes, int attribute) {
  for (const platform::Stroke& stroke : strokes) {
    drawStroke(screen, x, y, stroke, attribute);
  }
}

// One 8x8 cell, as a line of text draws each of its cells.
inline void drawCell(platform::Framebuffer& screen, int left, int top,
                     const platform::Framebuffer::CellRows& rows, int onAttribute,
                     int offAttribute) {
  screen.drawCells(left, top, std::span(&rows, 1), onAttribute, offAttribute);
}

}  // namespace zoret::testing
