#include "platform/screen/framebuffer.h"

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "support/drawing.h"
#include "support/pixel_rows.h"

namespace zoret::platform {
namespace {

using zoret::testing::drawBox;
using zoret::testing::drawCell;
using zoret::testing::drawLine;
using zoret::testing::drawStrokes;
using zoret::testing::sameScreens;
using zoret::testing::setPixel;

// Whole numbers from a fixed seed, each drawn from its range: random cases that replay.
class Coordinates {
 public:
  explicit Coordinates(unsigned seed) : random_(seed) {}
  int operator()(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random_);
  }

 private:
  std::mt19937 random_;
};

int countSet(const Framebuffer& screen) {
  int set = 0;
  for (auto p : screen.pixels()) {
    set += p != 0;
  }
  return set;
}

TEST(Framebuffer, PointLineSetsOnePixel) {
  Framebuffer screen;
  drawLine(screen, 5, 5, 5, 5, 7);
  EXPECT_EQ(countSet(screen), 1);
  EXPECT_EQ(screen.pixel(5, 5), 7);
}

TEST(Framebuffer, BoxesOneOrTwoPixelsWideEqualFills) {
  // Several number glyphs rely on a thin outline covering its whole rectangle.
  for (auto [w, h] : {std::pair{2, 7}, std::pair{1, 5}, std::pair{7, 2}, std::pair{2, 2}}) {
    Framebuffer boxed;
    Framebuffer filled;
    drawBox(boxed, 10 + w - 1, 20 + h - 1, 10, 20, 3);  // corners in reverse order
    filled.fillBox(10, 20, 10 + w - 1, 20 + h - 1, 3);
    EXPECT_TRUE(sameScreens(boxed, filled)) << w << "x" << h;
    EXPECT_EQ(countSet(boxed), w * h);
  }
}

TEST(Framebuffer, WideBoxIsAnOutline) {
  Framebuffer screen;
  drawBox(screen, 0, 0, 3, 3, 1);
  EXPECT_EQ(countSet(screen), 12);
  EXPECT_EQ(screen.pixel(1, 1), 0);
}

TEST(Framebuffer, FillAcceptsCornersInAnyOrder) {
  Framebuffer a;
  Framebuffer b;
  a.fillBox(30, 10, 20, 40, 5);
  b.fillBox(20, 40, 30, 10, 5);
  EXPECT_TRUE(sameScreens(a, b));
  EXPECT_EQ(countSet(a), 11 * 31);
}

TEST(Framebuffer, DrawingClipsToTheScreen) {
  Framebuffer screen;
  drawLine(screen, 630, 100, 700, 100, 4);
  screen.fillBox(-10, 340, 5, 400, 6);
  drawBox(screen, 600, -5, 660, 5, 2);
  setPixel(screen, -1, -1, 9);
  setPixel(screen, 640, 0, 9);
  EXPECT_EQ(screen.pixel(639, 100), 4);
  EXPECT_EQ(screen.pixel(629, 100), 0);
  EXPECT_EQ(screen.pixel(0, 349), 6);
  EXPECT_EQ(screen.pixel(5, 340), 6);
  EXPECT_EQ(screen.pixel(600, 5), 2);
  // The line's 10 pixels, the fill's 6 x 10, and of the box only its bottom edge at y = 5
  // (x = 600..639) and its left edge above it (y = 0..4).
  EXPECT_EQ(countSet(screen), 10 + 60 + 40 + 5);
}

TEST(Framebuffer, AClipRectangleKeepsDrawingInsideIt) {
  Framebuffer screen;
  screen.setClip(20, 30, 10, 12);  // corners in any order
  drawLine(screen, 0, 20, 639, 20, 5);
  screen.fillBox(15, 0, 16, 349, 6);
  setPixel(screen, 9, 20, 7);
  for (int x = 0; x < kScreenWidth; ++x) {
    EXPECT_EQ(screen.pixel(x, 20), x < 10 || x > 20 ? 0 : (x == 15 || x == 16 ? 6 : 5)) << x;
  }
  EXPECT_EQ(screen.pixel(15, 11), 0);
  EXPECT_EQ(screen.pixel(15, 12), 6);
  EXPECT_EQ(screen.pixel(15, 30), 6);
  EXPECT_EQ(screen.pixel(15, 31), 0);
  screen.clearClip();
  drawLine(screen, 0, 40, 639, 40, 5);
  EXPECT_EQ(screen.pixel(0, 40), 5);
  EXPECT_EQ(screen.pixel(639, 40), 5);
}

TEST(Framebuffer, LinesStepOncePerPixelAlongTheLongerAxis) {
  using Line = std::tuple<int, int, int, int>;
  for (auto [x1, y1, x2, y2] : {Line{0, 0, 9, 3}, Line{9, 3, 0, 0}, Line{5, 0, 1, 12},
                                Line{0, 0, 7, 7}, Line{3, 8, 10, 1}}) {
    Framebuffer screen;
    drawLine(screen, x1, y1, x2, y2, 1);
    const int steps = std::max(std::abs(x2 - x1), std::abs(y2 - y1)) + 1;
    EXPECT_EQ(countSet(screen), steps);
    EXPECT_EQ(screen.pixel(x1, y1), 1);
    EXPECT_EQ(screen.pixel(x2, y2), 1);
  }
}

// Pixel by pixel through setPixel, as the shapes are defined: the reference for the whole-span
// and whole-row ways the framebuffer draws them.
void referenceLine(Framebuffer& screen, int x1, int y1, int x2, int y2, int attribute) {
  const int dx = std::abs(x2 - x1);
  const int dy = std::abs(y2 - y1);
  const int steps = std::max(dx, dy);
  int error = steps / 2;
  int x = x1;
  int y = y1;
  for (int i = 0; i <= steps; ++i) {
    setPixel(screen, x, y, attribute);
    error -= dx >= dy ? dy : dx;
    const bool side = error < 0;
    if (side) {
      error += steps;
    }
    if (dx >= dy) {
      x += x1 < x2 ? 1 : -1;
      y += side ? (y1 < y2 ? 1 : -1) : 0;
    } else {
      y += y1 < y2 ? 1 : -1;
      x += side ? (x1 < x2 ? 1 : -1) : 0;
    }
  }
}

TEST(Framebuffer, ShapesMatchTheirPixelByPixelDrawingAtTheClipEdges) {
  // Shapes wholly inside, crossing each edge of the clip rectangle and of the screen, and
  // outside; level, upright, steep and shallow lines; thin and wide boxes.
  Coordinates coordinate(7);
  const std::array<std::uint8_t, 6> picture{1, 2, 3, 4, 5, 6};
  for (int round = 0; round < 400; ++round) {
    Framebuffer fast;
    Framebuffer slow;
    const int clip[] = {coordinate(-5, 40), coordinate(-5, 40), coordinate(0, 60),
                        coordinate(0, 60)};
    fast.setClip(clip[0], clip[1], clip[2], clip[3]);
    slow.setClip(clip[0], clip[1], clip[2], clip[3]);
    const int x1 = coordinate(-10, 70);
    const int y1 = coordinate(-10, 70);
    const int x2 = round % 3 == 0 ? x1 : coordinate(-10, 70);
    const int y2 = round % 3 == 1 ? y1 : coordinate(-10, 70);
    const int attribute = round % 15 + 1;
    switch (round % 5) {
      case 0:
        drawLine(fast, x1, y1, x2, y2, attribute);
        referenceLine(slow, x1, y1, x2, y2, attribute);
        break;
      case 1:
        drawBox(fast, x1, y1, x2, y2, attribute);
        referenceLine(slow, x1, y1, x2, y1, attribute);
        referenceLine(slow, x1, y2, x2, y2, attribute);
        referenceLine(slow, x1, y1, x1, y2, attribute);
        referenceLine(slow, x2, y1, x2, y2, attribute);
        break;
      case 2:
        fast.fillBox(x1, y1, x2, y2, attribute);
        for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y) {
          referenceLine(slow, x1, y, x2, y, attribute);
        }
        break;
      case 3: {
        const std::array<std::uint8_t, 8> rows{0x81, 0x42, 0x24, 0x18, 0xF0, 0x0F, 0xAA, 0x55};
        drawCell(fast, x1, y1, rows, attribute, 3);
        for (int y = 0; y < 8; ++y) {
          for (int x = 0; x < 8; ++x) {
            const bool on = (rows[static_cast<std::size_t>(y)] & (0x80 >> x)) != 0;
            setPixel(slow, x1 + x, y1 + y, on ? attribute : 3);
          }
        }
        break;
      }
      default:
        // Two columns of a picture three wide and two high.
        fast.drawPicture(x1, y1, picture, 3, 2);
        for (int y = 0; y < 2; ++y) {
          for (int x = 0; x < 2; ++x) {
            setPixel(slow, x1 + x, y1 + y, picture[static_cast<std::size_t>(y * 3 + x)]);
          }
        }
        break;
    }
    ASSERT_TRUE(sameScreens(fast, slow)) << "round " << round;
  }
}

// The fills, cells and pictures in each form of the instruction set: every form must draw what
// its pixels say. A form this processor does not run is skipped, by name.
class FramebufferForms : public ::testing::TestWithParam<Instructions> {
 protected:
  void SetUp() override {
    if (!processorRuns(GetParam())) {
      GTEST_SKIP() << "this processor does not run the " << instructionsName(GetParam()) << " form";
    }
  }
};

INSTANTIATE_TEST_SUITE_P(EveryForm, FramebufferForms,
                         ::testing::Values(Instructions::Avx512, Instructions::Avx2,
                                           Instructions::Baseline),
                         [](const ::testing::TestParamInfo<Instructions>& form) {
                           std::string name;
                           for (const char c : instructionsName(form.param)) {
                             if (std::isalnum(static_cast<unsigned char>(c)) != 0) {
                               name += c;
                             }
                           }
                           return name;
                         });

TEST_P(FramebufferForms, WideFillsMatchTheirRowByRowDrawingAtEveryAlignment) {
  // Rows of a cache line and more go a line at a time from wherever they start; the pixels on
  // either side stay as they were, and every pixel filled is counted once.
  for (int width : {64, 65, 100, 127, 128, 129, 345, 600}) {
    for (int left = -3; left < 70; ++left) {
      Framebuffer fast(Drawing::On, GetParam());
      Framebuffer slow;
      fast.fillBox(0, 0, 639, 349, 2);
      slow.fillBox(0, 0, 639, 349, 2);
      const std::uint64_t before = fast.bytesWritten();
      fast.fillBox(left, 5, left + width - 1, 9, 11);
      for (int y = 5; y <= 9; ++y) {
        referenceLine(slow, left, y, left + width - 1, y, 11);
      }
      ASSERT_TRUE(sameScreens(fast, slow)) << width << " at " << left;
      const int shown = std::min(left + width, kScreenWidth) - std::max(left, 0);
      EXPECT_EQ(fast.bytesWritten() - before, static_cast<std::uint64_t>(shown) * 5);
    }
  }
}

TEST_P(FramebufferForms, PicturesMatchTheirPixelsAtEveryWidthAndAlignment) {
  // Narrow and wide pictures, a few of their columns or all, from every place in a cache line:
  // each pixel its attribute kept to 0..15, the picture's rows a row apart, each counted once.
  std::mt19937 random(3);
  std::vector<std::uint8_t> picture(200 * 4);
  for (auto& attribute : picture) {
    attribute = static_cast<std::uint8_t>(random() % 256);
  }
  for (int width : {5, 63, 64, 65, 130, 200}) {
    for (int columns : {width, width - 1, 1}) {
      for (int left = 60; left < 130; ++left) {
        Framebuffer fast(Drawing::On, GetParam());
        Framebuffer slow;
        fast.drawPicture(left, 20, std::span(picture.data(), static_cast<std::size_t>(width) * 4),
                         width, columns);
        for (int y = 0; y < 4; ++y) {
          for (int x = 0; x < columns; ++x) {
            setPixel(slow, left + x, 20 + y, picture[static_cast<std::size_t>(y * width + x)]);
          }
        }
        ASSERT_TRUE(sameScreens(fast, slow)) << width << " wide, " << columns << " at " << left;
        EXPECT_EQ(fast.bytesWritten(), slow.bytesWritten());
      }
    }
  }
}

TEST_P(FramebufferForms, BandsDrawAsAFillOfEachBand) {
  // Random rows of up to four bands, some of them empty, from anywhere, inside a random clip
  // rectangle on half the rounds: each pixel as the band's fill leaves it, counted once.
  Coordinates coordinate(5);
  for (int round = 0; round < 300; ++round) {
    Framebuffer bands(Drawing::On, GetParam());
    Framebuffer boxes;
    bands.fillBox(0, 0, 639, 349, 2);
    boxes.fillBox(0, 0, 639, 349, 2);
    if (round % 2 == 0) {
      const int clip[] = {coordinate(-5, 300), coordinate(-5, 200), coordinate(0, 645),
                          coordinate(0, 355)};
      bands.setClip(clip[0], clip[1], clip[2], clip[3]);
      boxes.setClip(clip[0], clip[1], clip[2], clip[3]);
    }
    const int left = coordinate(-10, 400);
    const int top = coordinate(-5, 340);
    const int bottom = top + coordinate(-1, 20);
    std::vector<Framebuffer::Band> row;
    for (int right = left - 1, n = coordinate(1, 4); n > 0; --n) {
      right += coordinate(-2, 200);
      row.push_back({right, coordinate(0, 15)});
    }
    const std::uint64_t before = bands.bytesWritten();
    bands.fillBands(left, top, bottom, row);
    const std::uint64_t written = bands.bytesWritten() - before;
    const std::uint64_t boxesBefore = boxes.bytesWritten();
    int from = left;
    for (const auto& band : row) {
      if (band.right >= from && bottom >= top) {
        boxes.fillBox(from, top, band.right, bottom, band.attribute);
      }
      from = std::max(from, band.right + 1);
    }
    ASSERT_TRUE(sameScreens(bands, boxes)) << "round " << round;
    EXPECT_EQ(written, boxes.bytesWritten() - boxesBefore) << "round " << round;
  }
}

TEST_P(FramebufferForms, ALineOfCellsMatchesItsCellsOneByOneAndItsBits) {
  Coordinates coordinate(11);
  for (int round = 0; round < 300; ++round) {
    Framebuffer line(Drawing::On, GetParam());
    Framebuffer single;
    Framebuffer pixels;
    // A third of the rounds inside a clip rectangle, the others clipped to the screen alone.
    const bool clipped = round % 3 == 0;
    if (clipped) {
      const int clip[] = {coordinate(-5, 60), coordinate(-5, 30), coordinate(40, 330),
                          coordinate(0, 40)};
      for (Framebuffer* screen : {&line, &single, &pixels}) {
        screen->setClip(clip[0], clip[1], clip[2], clip[3]);
      }
    }
    // Mostly from a text column, up to the end of the row or a little past either end of it;
    // otherwise from anywhere.
    const bool onAColumn = round % 4 != 1;
    const int column = coordinate(-2, 79);
    const int left = onAColumn ? 8 * column : coordinate(-20, 630);
    const int count = onAColumn ? coordinate(1, std::max(1, 82 - column)) : coordinate(1, 12);
    std::vector<Framebuffer::CellRows> cells(static_cast<std::size_t>(count));
    for (auto& rows : cells) {
      for (auto& bits : rows) {
        bits = static_cast<std::uint8_t>(coordinate(0, 255));
      }
    }
    const int top = coordinate(-10, 345);
    line.drawCells(left, top, cells, 9, 4);
    for (std::size_t i = 0; i < cells.size(); ++i) {
      drawCell(single, left + static_cast<int>(i) * 8, top, cells[i], 9, 4);
      // Each bit of a row, the leftmost pixel in its highest bit.
      for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
          const bool set = (cells[i][static_cast<std::size_t>(y)] & (0x80 >> x)) != 0;
          setPixel(pixels, left + static_cast<int>(i) * 8 + x, top + y, set ? 9 : 4);
        }
      }
    }
    ASSERT_TRUE(sameScreens(line, single)) << "round " << round;
    ASSERT_TRUE(sameScreens(line, pixels)) << "round " << round;
    EXPECT_EQ(line.bytesWritten(), single.bytesWritten()) << "round " << round;
    EXPECT_EQ(line.bytesWritten(), pixels.bytesWritten()) << "round " << round;
  }
}

// One to eight strokes of every kind (thin and wide boxes, level, upright and slanting lines)
// near the origin, from a source of whole numbers in a range.
template <typename Coordinate>
std::vector<Stroke> randomStrokes(Coordinate& coordinate) {
  std::vector<Stroke> strokes;
  for (int i = coordinate(1, 8); i > 0; --i) {
    const auto kind = static_cast<StrokeKind>(coordinate(0, 3));
    const int x1 = coordinate(-5, 20);
    const int y1 = coordinate(-5, 20);
    const int x2 = coordinate(0, 2) == 0 ? x1 : x1 + coordinate(-4, 12);
    const int y2 = coordinate(0, 2) == 1 ? y1 : y1 + coordinate(-4, 12);
    strokes.push_back({kind, x1, y1, x2, y2});
  }
  return strokes;
}

// A stroke from the origin (x, y) pixel by pixel, as each kind is defined: a line as
// referenceLine steps it, an outline the pixels on the edge of its rectangle (all of them when it
// is one or two pixels wide or high), a fill every pixel of its rectangle, a pixel its one.
void referenceStroke(Framebuffer& screen, int x, int y, const Stroke& s, int attribute) {
  if (s.kind == StrokeKind::Line) {
    referenceLine(screen, x + s.x1, y + s.y1, x + s.x2, y + s.y2, attribute);
    return;
  }
  if (s.kind == StrokeKind::Pixel) {
    setPixel(screen, x + s.x1, y + s.y1, attribute);
    return;
  }
  const int left = x + std::min(s.x1, s.x2);
  const int right = x + std::max(s.x1, s.x2);
  const int top = y + std::min(s.y1, s.y2);
  const int bottom = y + std::max(s.y1, s.y2);
  for (int py = top; py <= bottom; ++py) {
    for (int px = left; px <= right; ++px) {
      const bool edge = py == top || py == bottom || px == left || px == right;
      if (s.kind == StrokeKind::Fill || edge) {
        setPixel(screen, px, py, attribute);
      }
    }
  }
}

TEST(Framebuffer, StrokesMatchTheirPixelByPixelDrawing) {
  // Random shapes of every kind of stroke (thin and wide boxes, level, upright and slanting
  // lines), drawn as the row spans that the game's shapes are made of, inside and across the
  // clip rectangle and the screen's edges: each pixel as its strokes define it, and written as
  // often as they cover it.
  Coordinates coordinate(5);
  for (int round = 0; round < 300; ++round) {
    Framebuffer shape;
    Framebuffer pixels;
    if (round % 2 == 0) {
      const int clip[] = {coordinate(0, 30), coordinate(0, 30), coordinate(20, 60),
                          coordinate(20, 60)};
      shape.setClip(clip[0], clip[1], clip[2], clip[3]);
      pixels.setClip(clip[0], clip[1], clip[2], clip[3]);
    }
    const std::vector<Stroke> strokes = randomStrokes(coordinate);
    const int x = coordinate(-10, 40);
    const int y = coordinate(-10, 40);
    drawStrokes(shape, x, y, strokes, 13);
    for (const Stroke& s : strokes) {
      referenceStroke(pixels, x, y, s, 13);
    }
    ASSERT_TRUE(sameScreens(shape, pixels)) << "round " << round;
    EXPECT_EQ(shape.bytesWritten(), pixels.bytesWritten()) << "round " << round;
  }
}

TEST(Framebuffer, AShapesSpansDrawAsItsStrokesDo) {
  // Random strokes of every kind, as in the test above, each shape drawn as its spans wholly
  // inside the clip rectangle, and across its edges or the screen's.
  Coordinates coordinate(11);
  for (int round = 0; round < 600; ++round) {
    Framebuffer bySpans;
    Framebuffer byStrokes;
    int clip[] = {0, 0, kScreenWidth - 1, kScreenHeight - 1};
    if (round % 4 != 0) {
      clip[0] = coordinate(0, 30);
      clip[1] = coordinate(0, 30);
      clip[2] = coordinate(70, 120);
      clip[3] = coordinate(70, 120);
      bySpans.setClip(clip[0], clip[1], clip[2], clip[3]);
      byStrokes.setClip(clip[0], clip[1], clip[2], clip[3]);
    }
    const std::vector<Stroke> strokes = randomStrokes(coordinate);
    std::vector<RowSpan> spans;
    for (const Stroke& s : strokes) {
      shape_building::forEachSpan(s, [&spans](int y, int left, int right, int rows) {
        spans.push_back({static_cast<std::int16_t>(y), static_cast<std::int16_t>(left),
                         static_cast<std::int16_t>(right), static_cast<std::int16_t>(rows)});
      });
    }
    const Shape shape = shapeWith(strokes, spans);
    int x = 0;
    int y = 0;
    switch (round % 3) {
      case 0:  // inside: no shape is wider or higher than 38 pixels, no clip rectangle smaller
        x = clip[0] - shape.left + coordinate(0, 2);
        y = clip[1] - shape.top + coordinate(0, 2);
        ASSERT_LE(x + shape.right, clip[2]);
        ASSERT_LE(y + shape.bottom, clip[3]);
        break;
      case 1:  // across the left and top edges
        x = clip[0] + coordinate(-40, 10);
        y = clip[1] + coordinate(-40, 10);
        break;
      default:  // across the right and bottom edges
        x = clip[2] + coordinate(-40, 10);
        y = clip[3] + coordinate(-40, 10);
        break;
    }
    bySpans.drawShape(x, y, shape, 13);
    drawStrokes(byStrokes, x, y, strokes, 13);
    ASSERT_TRUE(sameScreens(bySpans, byStrokes)) << "round " << round;
    EXPECT_EQ(bySpans.bytesWritten(), byStrokes.bytesWritten()) << "round " << round;
  }
}

TEST(Framebuffer, EgaColoursMixTwoIntensities) {
  // The game's own palette entries: dark grey, white, pink, blue and olive.
  EXPECT_EQ(egaColour(56), (Rgb{0x55, 0x55, 0x55}));
  EXPECT_EQ(egaColour(63), (Rgb{0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(egaColour(39), (Rgb{0xFF, 0xAA, 0xAA}));
  EXPECT_EQ(egaColour(25), (Rgb{0x00, 0x55, 0xFF}));
  EXPECT_EQ(egaColour(14), (Rgb{0xAA, 0xAA, 0x55}));
  EXPECT_EQ(egaColour(0), (Rgb{0, 0, 0}));
}

TEST(Framebuffer, EveryChangeMovesTheGeneration) {
  Framebuffer screen;
  auto before = screen.generation();
  screen.fillBox(0, 0, 1, 1, 2);
  EXPECT_GT(screen.generation(), before);
  before = screen.generation();
  screen.setPalette(Palette{});
  EXPECT_GT(screen.generation(), before);
}

TEST(Framebuffer, WithDrawingOffNothingIsDrawn) {
  Framebuffer screen;
  screen.fillBox(10, 10, 20, 20, 3);
  const Framebuffer before = screen;
  screen.setDrawing(Drawing::Off);
  setPixel(screen, 1, 1, 5);
  drawLine(screen, 0, 0, 100, 50, 5);
  drawBox(screen, 0, 0, 30, 30, 5);
  screen.fillBox(0, 0, 639, 349, 5);
  drawCell(screen, 8, 8, {0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff}, 5, 6);
  screen.scrollUp(0, 349, 8, 5);
  screen.clear(5);
  EXPECT_TRUE(sameScreens(screen, before));
  EXPECT_EQ(screen.generation(), before.generation());
  screen.setDrawing(Drawing::On);
  drawCell(screen, 8, 8, {0x80, 0, 0, 0, 0, 0, 0, 0x01}, 5, 6);
  EXPECT_EQ(screen.pixel(8, 8), 5);
  EXPECT_EQ(screen.pixel(9, 8), 6);
  EXPECT_EQ(screen.pixel(15, 15), 5);
}

TEST(Framebuffer, AScreenMadeWithDrawingOffIsBlankUntilDrawingIsOn) {
  Framebuffer screen(Drawing::Off);
  screen.fillBox(0, 0, 639, 349, 5);
  ASSERT_EQ(screen.pixels().size(), static_cast<std::size_t>(kScreenWidth * kScreenHeight));
  EXPECT_EQ(countSet(screen), 0);
  EXPECT_EQ(screen.pixel(10, 10), 0);
  EXPECT_EQ(screen.bytesWritten(), 0u);
  screen.setDrawing(Drawing::On);
  EXPECT_EQ(countSet(screen), 0);
  screen.fillBox(10, 10, 11, 10, 5);
  EXPECT_EQ(countSet(screen), 2);
  EXPECT_EQ(screen.pixel(11, 10), 5);
}

}  // namespace
}  // namespace zoret::platform
