/*
 * Draws the numbers 1 to 12 and a zero ring as fixed stroke shapes. A number is looked up as a
 * shape, which goes to the screen at game.draw's drawX and drawY in drawColor, so callers set
 * those three first. The origin is not advanced afterwards. Ten is the one number made of two
 * shapes, its ring being the same one that serves as zero.
 */
#include "display/glyphs.h"

#include <array>

#include "game/game.h"
#include "platform/screen/framebuffer.h"

namespace zoret::display {

namespace {

using namespace strokes;

// Every glyph fits a cell of 7 rows (y+0..y+6) and 8 columns (x+0..x+7); 10 and the ring reach
// column x+8.
constexpr std::array kRingStrokes{
    line(5, 0, 6, 0), line(4, 1, 7, 1), line(3, 2, 4, 2), line(7, 2, 8, 2), line(3, 3, 4, 3),
    line(7, 3, 8, 3), line(3, 4, 4, 4), line(7, 4, 8, 4), line(4, 5, 7, 5), line(5, 6, 6, 6)};

constexpr std::array kOneStrokes{fill(3, 0, 4, 6)};
// The two slanted lines run side by side one column apart, which makes the diagonal two pixels
// thick; the seven does the same.
constexpr std::array kTwoStrokes{line(2, 0, 5, 0), fill(0, 1, 1, 2), fill(6, 1, 7, 2),
                                 line(5, 3, 1, 5), line(6, 3, 2, 5), line(0, 6, 7, 6)};
constexpr std::array kThreeStrokes{line(1, 0, 5, 0), line(1, 6, 5, 6), line(3, 3, 5, 3),
                                   fill(6, 1, 7, 2), fill(6, 4, 7, 5), line(0, 1, 1, 1),
                                   line(0, 5, 1, 5)};
constexpr std::array kFourStrokes{fill(4, 0, 5, 6), line(3, 1, 1, 3), line(3, 2, 2, 3),
                                  line(0, 4, 7, 4)};
constexpr std::array kFiveStrokes{line(0, 0, 6, 0), line(0, 1, 1, 1), line(0, 2, 5, 2),
                                  line(5, 3, 6, 3), line(6, 4, 7, 4), line(0, 5, 1, 5),
                                  line(5, 5, 6, 5), line(1, 6, 5, 6)};
constexpr std::array kSixStrokes{line(4, 0, 6, 0), line(2, 1, 4, 1), line(1, 2, 3, 2),
                                 line(0, 3, 6, 3), fill(0, 4, 1, 4), fill(0, 5, 1, 5),
                                 fill(6, 4, 7, 4), fill(6, 5, 7, 5), line(2, 6, 5, 6)};
constexpr std::array kSevenStrokes{line(0, 0, 7, 0), line(6, 1, 1, 6), line(7, 1, 2, 6)};
constexpr std::array kEightStrokes{line(2, 0, 5, 0), line(2, 3, 5, 3), line(2, 6, 5, 6),
                                   fill(0, 1, 1, 2), fill(6, 1, 7, 2), fill(0, 4, 1, 5),
                                   fill(6, 4, 7, 5)};
// The six given half a turn, (x, y) becoming (7 - x, 6 - y): the six's top row, columns 4 to 6, is
// the bottom row here, columns 1 to 3. A change to one needs the same change in the other to keep
// them matched.
constexpr std::array kNineStrokes{line(1, 6, 3, 6), line(3, 5, 5, 5), line(4, 4, 6, 4),
                                  line(1, 3, 7, 3), fill(0, 1, 1, 1), fill(0, 2, 1, 2),
                                  fill(6, 1, 7, 1), fill(6, 2, 7, 2), line(2, 0, 5, 0)};
// Ten is a stem followed by the ring.
constexpr std::array kTenStemStrokes{box(0, 0, 1, 6)};
constexpr std::array kElevenStrokes{box(1, 0, 2, 6), box(5, 0, 6, 6)};
// The stem takes columns 0 and 1 and column 2 stays empty, so the two is a narrower one, squeezed
// into columns 3 to 7.
constexpr std::array kTwelveStrokes{box(0, 0, 1, 6),  line(4, 0, 6, 0), line(3, 1, 4, 1),
                                    box(6, 1, 7, 2),  line(5, 3, 6, 3), line(4, 4, 5, 4),
                                    line(3, 5, 4, 5), line(3, 6, 7, 6)};

constexpr Shape kRing = shapeOf<kRingStrokes>;
constexpr Shape kOne = shapeOf<kOneStrokes>;
constexpr Shape kTwo = shapeOf<kTwoStrokes>;
constexpr Shape kThree = shapeOf<kThreeStrokes>;
constexpr Shape kFour = shapeOf<kFourStrokes>;
constexpr Shape kFive = shapeOf<kFiveStrokes>;
constexpr Shape kSix = shapeOf<kSixStrokes>;
constexpr Shape kSeven = shapeOf<kSevenStrokes>;
constexpr Shape kEight = shapeOf<kEightStrokes>;
constexpr Shape kNine = shapeOf<kNineStrokes>;
constexpr Shape kTenStem = shapeOf<kTenStemStrokes>;
constexpr Shape kEleven = shapeOf<kElevenStrokes>;
constexpr Shape kTwelve = shapeOf<kTwelveStrokes>;

// The number n's strokes, 10's without its ring.
const Shape* glyphShape(int n) {
  switch (n) {
    case 1:
      return &kOne;
    case 2:
      return &kTwo;
    case 3:
      return &kThree;
    case 4:
      return &kFour;
    case 5:
      return &kFive;
    case 6:
      return &kSix;
    case 7:
      return &kSeven;
    case 8:
      return &kEight;
    case 9:
      return &kNine;
    case 10:
      return &kTenStem;
    case 11:
      return &kEleven;
    case 12:
      return &kTwelve;
    default:
      // Zero lands here too, as the ring has no number of its own in this lookup.
      return nullptr;
  }
}

}  // namespace

std::span<const Shape> glyphShapes() {
  // Static, so that the returned span stays valid after the call. The ring stands first, which
  // puts the strokes of number n at index n.
  static constexpr std::array kShapes{kRing,  kOne,   kTwo,  kThree,   kFour,   kFive,  kSix,
                                      kSeven, kEight, kNine, kTenStem, kEleven, kTwelve};
  return kShapes;
}

void drawNumberGlyph(Game& game, int n) {
  const DrawValues& d = game.draw;
  if (const Shape* shape = glyphShape(n)) {
    game.screen().drawShape(d.drawX, d.drawY, *shape, d.drawColor);
  }
  // Both parts share one origin: the stem fills columns 0 and 1, the ring columns 3 to 8.
  if (n == 10) {
    drawZeroGlyph(game);
  }
}

void drawZeroGlyph(Game& game) {
  const DrawValues& d = game.draw;
  // The ring keeps its place from the ten, so a lone zero starts three columns right of drawX.
  game.screen().drawShape(d.drawX, d.drawY, kRing, d.drawColor);
}

}  // namespace zoret::display
