#include "display/title_picture.h"

#include <array>
#include <span>

#include "display/glyphs.h"
#include "game/game.h"
#include "platform/screen/framebuffer.h"

namespace zoret::display {

namespace {

using namespace strokes;

// The emblem's origin; its bands cover x = 50..370 and y = 31..230.
constexpr int kOriginX = 50;
constexpr int kOriginY = 21;
constexpr int kLightAttribute = 1;
constexpr int kDarkAttribute = 2;
constexpr int kNameAttribute = 6;

// A band of the emblem: rows r..r+h from x = a to x = b, relative to the origin.
struct Band {
  int r;
  int a;
  int b;
  int h;
};

// The light disc, widest in the middle.
constexpr std::array<Band, 15> kLightBands{{{10, 110, 210, 9},
                                            {200, 110, 210, 9},
                                            {20, 80, 240, 9},
                                            {190, 80, 240, 9},
                                            {30, 60, 260, 9},
                                            {180, 60, 260, 9},
                                            {40, 40, 280, 9},
                                            {170, 40, 280, 9},
                                            {50, 30, 290, 9},
                                            {160, 30, 290, 9},
                                            {60, 20, 300, 9},
                                            {150, 20, 300, 9},
                                            {70, 10, 310, 19},
                                            {130, 10, 310, 19},
                                            {90, 0, 320, 39}}};

// The dark half, ten rows per band: its left edge reaches furthest left at rows 60 to 79 and
// furthest right at rows 140 to 159, the S-shaped division of the emblem.
constexpr std::array<Band, 20> kDarkBands{
    {{10, 170, 210, 9},  {20, 140, 240, 9},  {30, 120, 260, 9},  {40, 110, 280, 9},
     {50, 110, 290, 9},  {60, 100, 300, 9},  {70, 100, 310, 9},  {80, 110, 310, 9},
     {90, 110, 320, 9},  {100, 140, 320, 9}, {110, 180, 320, 9}, {120, 210, 320, 9},
     {130, 210, 310, 9}, {140, 220, 310, 9}, {150, 220, 300, 9}, {160, 210, 290, 9},
     {170, 210, 280, 9}, {180, 200, 260, 9}, {190, 180, 240, 9}, {200, 150, 210, 9}}};

// Block glyphs, 20 pixels wide and 14 high: four-pixel upright strokes, one- and two-pixel
// crossbars, and corners softened by single pixels.
constexpr std::array kLargeRingStrokes{
    line(4, 0, 15, 0),   line(1, 1, 18, 1),   fill(0, 2, 3, 11), pixel(4, 2),  fill(16, 2, 19, 11),
    line(1, 12, 18, 12), line(4, 13, 15, 13), pixel(15, 11),     pixel(15, 2), pixel(4, 11)};
constexpr std::array kLargeEightStrokes{
    line(5, 0, 14, 0), line(5, 13, 14, 13), line(2, 1, 17, 1),  line(2, 12, 17, 12),
    line(1, 2, 5, 2),  line(14, 2, 18, 2),  line(1, 5, 5, 5),   line(14, 5, 18, 5),
    line(1, 8, 5, 8),  line(14, 8, 18, 8),  line(1, 11, 5, 11), line(14, 11, 18, 11),
    box(0, 3, 3, 4),   box(16, 3, 19, 4),   box(0, 9, 3, 10),   box(16, 9, 19, 10),
    box(3, 6, 16, 7)};
// Z: two full crossbars joined by a slanting stroke four pixels wide.
constexpr std::array kLargeZStrokes{line(0, 0, 18, 0),   line(0, 1, 19, 1),   line(16, 2, 0, 11),
                                    line(17, 2, 1, 11),  line(18, 2, 2, 11),  line(19, 2, 3, 11),
                                    line(0, 12, 19, 12), line(1, 13, 19, 13), pixel(15, 2),
                                    pixel(4, 11)};
// R: the left stem, a bowl rounded like the ring's right side, and a slanting leg.
constexpr std::array kLargeRStrokes{fill(0, 0, 3, 13),   line(4, 0, 15, 0),   line(4, 1, 18, 1),
                                    fill(16, 2, 19, 5),  pixel(15, 2),        pixel(15, 5),
                                    line(4, 6, 18, 6),   line(4, 7, 15, 7),   line(9, 8, 15, 13),
                                    line(10, 8, 16, 13), line(11, 8, 17, 13), line(12, 8, 18, 13),
                                    pixel(4, 2),         pixel(4, 5),         pixel(4, 8)};
// E: the left stem with three crossbars, the middle one shorter.
constexpr std::array kLargeEStrokes{fill(0, 0, 3, 13),   line(1, 0, 19, 0), line(4, 1, 19, 1),
                                    line(4, 6, 15, 6),   line(4, 7, 15, 7), line(4, 12, 19, 12),
                                    line(1, 13, 19, 13), pixel(4, 2),       pixel(4, 5),
                                    pixel(4, 8),         pixel(4, 11)};
// T: a full crossbar on a middle stem.
constexpr std::array kLargeTStrokes{line(0, 0, 19, 0), line(0, 1, 19, 1), fill(8, 2, 11, 13),
                                    pixel(7, 2), pixel(12, 2)};

constexpr Shape kLargeRing = shapeOf<kLargeRingStrokes>;
constexpr Shape kLargeEight = shapeOf<kLargeEightStrokes>;
constexpr Shape kLargeZ = shapeOf<kLargeZStrokes>;
constexpr Shape kLargeR = shapeOf<kLargeRStrokes>;
constexpr Shape kLargeE = shapeOf<kLargeEStrokes>;
constexpr Shape kLargeT = shapeOf<kLargeTStrokes>;

void drawBands(platform::Framebuffer& screen, std::span<const Band> bands, int attribute) {
  for (const Band& band : bands) {
    screen.fillBox(kOriginX + band.a, kOriginY + band.r, kOriginX + band.b,
                   kOriginY + band.r + band.h, attribute);
  }
}

}  // namespace

std::span<const Shape> titleShapes() {
  static constexpr std::array kShapes{kLargeRing, kLargeEight, kLargeZ, kLargeR, kLargeE, kLargeT};
  return kShapes;
}

void drawTitlePicture(Game& game) {
  platform::Framebuffer& screen = game.screen();
  drawBands(screen, kLightBands, kLightAttribute);
  drawBands(screen, kDarkBands, kDarkAttribute);

  // The name across the dark half, every letter drawn twice, the second time two pixels further
  // right, which makes its strokes bolder.
  const std::array<const Shape*, 5> name{&kLargeZ, &kLargeRing, &kLargeR, &kLargeE, &kLargeT};
  for (int k = 1; k <= 5; ++k) {
    const int x = 35 * k + 135;
    const Shape& letter = *name[static_cast<std::size_t>(k - 1)];
    screen.drawShape(x, 84, letter, kNameAttribute);
    screen.drawShape(x + 2, 84, letter, kNameAttribute);
  }

  // 80, the value of a zoret, on the light half.
  screen.drawShape(150, 165, kLargeEight, kDarkAttribute);
  screen.drawShape(175, 165, kLargeRing, kDarkAttribute);
}

}  // namespace zoret::display
