#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "display/cards.h"
#include "display/glyphs.h"
#include "display/title_picture.h"
#include "platform/screen/framebuffer.h"
#include "support/drawing.h"
#include "support/pixel_rows.h"

namespace zoret::display {
namespace {

using platform::Framebuffer;
using platform::Shape;
using testing::sameScreens;
using zoret::testing::drawStrokes;

// The clip rectangle of these tests; the places put each shape inside it, across each of its
// edges and corners, and across the screen's edges with no clip.
constexpr int kClipLeft = 200;
constexpr int kClipTop = 100;
constexpr int kClipRight = 400;
constexpr int kClipBottom = 250;

TEST(Shapes, EveryShapeDrawsAsItsStrokesDo) {
  std::vector<Shape> shapes;
  for (auto list : {cardShapes(), glyphShapes(), titleShapes()}) {
    shapes.insert(shapes.end(), list.begin(), list.end());
  }
  ASSERT_EQ(shapes.size(), 30u);
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    const Shape& shape = shapes[i];
    const int halfWidth = (shape.right - shape.left) / 2;
    const int halfHeight = (shape.bottom - shape.top) / 2;
    // The origins at which the shape's box starts inside the clip, or half of it lies beyond
    // the left or right edge (top or bottom).
    const int across[] = {kClipLeft + 10 - shape.left, kClipLeft - halfWidth - shape.left,
                          kClipRight - halfWidth - shape.left};
    const int down[] = {kClipTop + 10 - shape.top, kClipTop - halfHeight - shape.top,
                        kClipBottom - halfHeight - shape.top};
    struct Place {
      int x;
      int y;
      bool clipped;
    };
    std::vector<Place> places;
    for (int x : across) {
      for (int y : down) {
        places.push_back({x, y, true});
      }
    }
    places.push_back({-halfWidth - shape.left, -halfHeight - shape.top, false});
    places.push_back({platform::kScreenWidth - halfWidth - shape.left,
                      platform::kScreenHeight - halfHeight - shape.top, false});
    for (const Place& place : places) {
      Framebuffer bySpans;
      Framebuffer byStrokes;
      if (place.clipped) {
        bySpans.setClip(kClipLeft, kClipTop, kClipRight, kClipBottom);
        byStrokes.setClip(kClipLeft, kClipTop, kClipRight, kClipBottom);
      }
      bySpans.drawShape(place.x, place.y, shape, 6);
      drawStrokes(byStrokes, place.x, place.y, shape.strokes, 6);
      ASSERT_TRUE(sameScreens(bySpans, byStrokes))
          << "shape " << i << " at " << place.x << ", " << place.y;
      EXPECT_EQ(bySpans.bytesWritten(), byStrokes.bytesWritten())
          << "shape " << i << " at " << place.x << ", " << place.y;
    }
  }
}

}  // namespace
}  // namespace zoret::display
