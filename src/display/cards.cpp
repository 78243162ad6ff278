#include "display/cards.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "display/glyphs.h"
#include "display/palette.h"
#include "display/screen_map.h"
#include "game/card.h"
#include "game/game.h"
#include "platform/screen/framebuffer.h"
#include "platform/screen/screen_size.h"

namespace zoret::display {

namespace {

using namespace strokes;

// Rank symbols are black whatever the disc's colour.
constexpr int kSymbolAttribute = 2;
constexpr int kBackEdgeAttribute = 1;
constexpr int kBackFillAttribute = 11;

// Small disc: x+1..x+16 by y+1..y+11.
constexpr std::array kSmallDiscStrokes{line(8, 1, 9, 1),    line(8, 11, 9, 11), line(5, 2, 12, 2),
                                       line(5, 10, 12, 10), line(3, 3, 14, 3),  line(3, 9, 14, 9),
                                       line(2, 4, 15, 4),   line(2, 8, 15, 8),  fill(1, 5, 16, 7)};
// The bar runs two pixels past the disc's right edge.
constexpr std::array kSmallBiBarStrokes{line(1, 6, 18, 6)};
// From the moved origin: a stem hanging from the top that splits into two legs.
constexpr std::array kSmallTriSymbolStrokes{box(9, 1, 10, 4), line(8, 5, 11, 5),
                                            line(6, 6, 7, 6), line(12, 6, 13, 6),
                                            line(4, 7, 5, 7), line(14, 7, 15, 7)};
// From the moved origin: the stem that crosses the bar.
constexpr std::array kSmallQuadStemStrokes{box(9, 0, 10, 10)};
// From the moved origin: a stem, two arms one pixel past the disc, and two legs.
constexpr std::array kSmallFiveSymbolStrokes{
    box(9, 1, 10, 4), line(1, 4, 5, 4),   line(14, 4, 18, 4), line(4, 5, 15, 5), line(7, 6, 12, 6),
    line(6, 7, 8, 7), line(11, 7, 13, 7), line(5, 8, 7, 8),   line(12, 8, 14, 8)};

// Large disc: x+1..x+32 by y+2..y+21.
constexpr std::array kLargeDiscStrokes{
    line(12, 2, 21, 2), line(12, 21, 21, 21), line(9, 3, 24, 3),  line(9, 20, 24, 20),
    line(7, 4, 26, 4),  line(7, 19, 26, 19),  line(5, 5, 28, 5),  line(5, 18, 28, 18),
    line(4, 6, 29, 6),  line(4, 17, 29, 17),  line(3, 7, 30, 7),  line(3, 16, 30, 16),
    box(2, 8, 31, 9),   box(2, 14, 31, 15),   fill(1, 10, 32, 13)};
constexpr std::array kLargeBiBarStrokes{box(1, 11, 32, 12)};
// A stem three pixels wide reaching one pixel above and below the disc.
constexpr std::array kLargeQuadStemStrokes{fill(15, 1, 17, 22)};
// A stem hanging from the top, then two legs that step two pixels outwards a row and end at row
// 18, two pixels outside the disc.
constexpr std::array kLargeTriSymbolStrokes{
    box(16, 2, 17, 11),   line(15, 12, 17, 12), line(16, 12, 18, 12), line(13, 13, 15, 13),
    line(18, 13, 20, 13), line(11, 14, 13, 14), line(20, 14, 22, 14), line(9, 15, 11, 15),
    line(22, 15, 24, 15), line(7, 16, 9, 16),   line(24, 16, 26, 16), line(5, 17, 7, 17),
    line(26, 17, 28, 17), line(3, 18, 5, 18),   line(28, 18, 30, 18)};
constexpr std::array kLargeFiveSymbolStrokes{
    box(16, 2, 17, 10),   line(16, 12, 9, 19), line(15, 12, 8, 19), line(17, 12, 24, 19),
    line(18, 12, 25, 19), line(2, 9, 6, 9),    line(27, 9, 31, 9),  line(5, 10, 11, 10),
    line(22, 10, 28, 10), line(10, 11, 23, 11)};
// The emblem's second colour, one line per row: the right half of the disc behind an S-shaped
// boundary that bulges left above the middle and right below it.
constexpr std::array kZoretCurveStrokes{
    line(18, 2, 21, 2),   line(15, 3, 24, 3),   line(13, 4, 26, 4),   line(12, 5, 28, 5),
    line(12, 6, 29, 6),   line(11, 7, 30, 7),   line(11, 8, 31, 8),   line(12, 9, 31, 9),
    line(12, 10, 32, 10), line(15, 11, 32, 11), line(19, 12, 32, 12), line(22, 13, 32, 13),
    line(22, 14, 31, 14), line(23, 15, 31, 15), line(23, 16, 30, 16), line(22, 17, 29, 17),
    line(22, 18, 28, 18), line(21, 19, 26, 19), line(19, 20, 24, 20), line(16, 21, 21, 21)};

constexpr Shape kSmallDisc = shapeOf<kSmallDiscStrokes>;
constexpr Shape kSmallBiBar = shapeOf<kSmallBiBarStrokes>;
constexpr Shape kSmallTriSymbol = shapeOf<kSmallTriSymbolStrokes>;
constexpr Shape kSmallQuadStem = shapeOf<kSmallQuadStemStrokes>;
constexpr Shape kSmallFiveSymbol = shapeOf<kSmallFiveSymbolStrokes>;
constexpr Shape kLargeDisc = shapeOf<kLargeDiscStrokes>;
constexpr Shape kLargeBiBar = shapeOf<kLargeBiBarStrokes>;
constexpr Shape kLargeTriSymbol = shapeOf<kLargeTriSymbolStrokes>;
constexpr Shape kLargeQuadStem = shapeOf<kLargeQuadStemStrokes>;
constexpr Shape kLargeFiveSymbol = shapeOf<kLargeFiveSymbolStrokes>;
constexpr Shape kZoretCurve = shapeOf<kZoretCurveStrokes>;

constexpr std::array kShapes{kSmallDisc,       kSmallBiBar,      kSmallTriSymbol, kSmallQuadStem,
                             kSmallFiveSymbol, kLargeDisc,       kLargeBiBar,     kLargeQuadStem,
                             kLargeTriSymbol,  kLargeFiveSymbol, kZoretCurve};

void drawAtOrigin(Game& game, const Shape& shape, int attribute) {
  game.screen().drawShape(game.draw.drawX, game.draw.drawY, shape, attribute);
}

// Deliberate: the small TR, QA and VI symbols are drawn from an origin one pixel left and one
// down, and the origin is not put back; the hand pane and the action panes place the numbers
// under these cards by that moved origin.
void moveSymbolOrigin(Game& game) {
  game.draw.drawX -= 1;
  game.draw.drawY += 1;
}

// The symbols over the discs, each drawn with the disc under it.

void drawSmallBi(Game& game) {
  drawSmallDisc(game);
  drawAtOrigin(game, kSmallBiBar, kSymbolAttribute);
}

void drawSmallTri(Game& game) {
  drawSmallDisc(game);
  moveSymbolOrigin(game);
  drawAtOrigin(game, kSmallTriSymbol, kSymbolAttribute);
}

void drawSmallQuad(Game& game) {
  drawSmallBi(game);
  moveSymbolOrigin(game);
  drawAtOrigin(game, kSmallQuadStem, kSymbolAttribute);
}

void drawSmallFive(Game& game) {
  drawSmallDisc(game);
  moveSymbolOrigin(game);
  drawAtOrigin(game, kSmallFiveSymbol, kSymbolAttribute);
}

void drawLargeBi(Game& game) {
  drawLargeDisc(game);
  drawAtOrigin(game, kLargeBiBar, kSymbolAttribute);
}

void drawLargeTri(Game& game) {
  drawLargeDisc(game);
  drawAtOrigin(game, kLargeTriSymbol, kSymbolAttribute);
}

void drawLargeQuad(Game& game) {
  drawLargeBi(game);
  drawAtOrigin(game, kLargeQuadStem, kSymbolAttribute);
}

void drawLargeFive(Game& game) {
  drawLargeDisc(game);
  drawAtOrigin(game, kLargeFiveSymbol, kSymbolAttribute);
}

}  // namespace

std::span<const Shape> cardShapes() {
  return kShapes;
}

void drawSmallCardOfKind(Game& game, const CardKind& kind, int x, int y, platform::CardPlace place,
                         int number) {
  if (!game.drawing()) {
    return;
  }
  game.draw.drawX = x;
  game.draw.drawY = y;
  game.draw.drawCardCode = kind;
  game.draw.drawCardValue = game.state.rankValue[static_cast<std::size_t>(cardRankNumber(kind))];
  drawSmallCard(game);
  noteSmallCard(game, x, y, kind, game.draw.drawCardValue, place, number);
}

void drawSmallCard(Game& game) {
  if (!game.drawing()) {
    return;
  }
  game.draw.drawColor = cardAttribute(game.draw.drawCardCode);
  switch (rankOfValue(game.draw.drawCardValue)) {
    case 1:
      drawSmallDisc(game);
      break;
    case 2:
      drawSmallBi(game);
      break;
    case 3:
      drawSmallTri(game);
      break;
    case 4:
      drawSmallQuad(game);
      break;
    case 5:
      drawSmallFive(game);
      break;
    default:
      // A zoret (80) has no small picture.
      break;
  }
}

void drawSmallDisc(Game& game) {
  drawAtOrigin(game, kSmallDisc, game.draw.drawColor);
}

void drawLargeDisc(Game& game) {
  if (!game.drawing()) {
    return;
  }
  drawAtOrigin(game, kLargeDisc, game.draw.drawColor);
}

void drawLargeCardOfColumn(Game& game, int column) {
  if (!game.drawing()) {
    return;
  }
  switch (column) {
    case 1:
      drawLargeBi(game);
      break;
    case 2:
      drawLargeTri(game);
      break;
    case 3:
      drawLargeQuad(game);
      break;
    case 4:
      drawLargeFive(game);
      break;
    default:
      break;
  }
}

void drawZoretEmblem(Game& game) {
  if (!game.drawing()) {
    return;
  }
  drawLargeDisc(game);
  drawAtOrigin(game, kZoretCurve, game.draw.drawColor2);
}

namespace {

constexpr int kBackWidth = 13;
constexpr int kBackHeight = 12;
// Each back of a pile lies this many pixels right of the one before.
constexpr int kPileStep = 6;

// A face-down card: an edge around the filling, its corners in the pane's colour so that they
// look cut.
constexpr std::array<std::uint8_t, kBackWidth* kBackHeight> kCardBack = [] {
  std::array<std::uint8_t, kBackWidth * kBackHeight> back{};
  for (int y = 0; y < kBackHeight; ++y) {
    for (int x = 0; x < kBackWidth; ++x) {
      const bool edgeColumn = x == 0 || x == kBackWidth - 1;
      const bool edgeRow = y == 0 || y == kBackHeight - 1;
      int attribute = kBackFillAttribute;
      if (edgeColumn && edgeRow) {
        attribute = kHoldingsPaneAttribute;
      } else if (edgeColumn || edgeRow) {
        attribute = kBackEdgeAttribute;
      }
      back[static_cast<std::size_t>(y * kBackWidth + x)] = static_cast<std::uint8_t>(attribute);
    }
  }
  return back;
}();

}  // namespace

void drawCardBack(Game& game, int x, int y) {
  game.screen().drawPicture(x, y, kCardBack, kBackWidth, kBackWidth);
}

namespace {

// The first back of a pile, and how much of a pile the screen has room for.
constexpr int kFirstBackX = 476 + kPileStep;
constexpr int kPileRoom = platform::kScreenWidth - kFirstBackX;

// The strips that the backs of a pile leave showing of one another, side by side as far as the
// screen reaches: the first six columns of a back, over and over.
constexpr std::array<std::uint8_t, kPileRoom* kBackHeight> kPileStrips = [] {
  std::array<std::uint8_t, kPileRoom * kBackHeight> strips{};
  for (int y = 0; y < kBackHeight; ++y) {
    for (int x = 0; x < kPileRoom; ++x) {
      strips[static_cast<std::size_t>(y * kPileRoom + x)] =
          kCardBack[static_cast<std::size_t>(y * kBackWidth + x % kPileStep)];
    }
  }
  return strips;
}();

// The backs of a pile overlap, each six pixels right of the one before; the last lies on top and
// the origin is left at it. Of every back but the last only the strip that the next one leaves
// showing is drawn: all of those strips as one picture, then the last back.
void drawPileBacks(Game& game, int count, int y) {
  if (!game.drawing() || count < 1) {
    return;
  }
  // A long pile runs off the screen's right edge, where its strips are cut off.
  const int stripsWidth = std::min(kPileStep * (count - 1), kPileRoom);
  if (stripsWidth > 0) {
    game.screen().drawPicture(kFirstBackX, y, kPileStrips, kPileRoom, stripsWidth);
  }
  game.draw.drawX = 476 + kPileStep * count;
  game.draw.drawY = y;
  game.screen().drawPicture(game.draw.drawX, game.draw.drawY, kCardBack, kBackWidth, kBackWidth);
}

}  // namespace

void drawDeckPile(Game& game) {
  // A card is drawn at nearly every turn; a game played without drawing skips the pile at once.
  if (!game.drawing()) {
    return;
  }
  // Deliberate: the strip ends at x = 630 while a full deck's last back reaches 632, so those two
  // columns keep whatever the fullest deck left there.
  game.screen().fillBox(476, 268, 630, 280, kHoldingsPaneAttribute);
  drawPileBacks(game, game.state.deckCount, 268);
}

void eraseDiscardPile(Game& game) {
  game.screen().fillBox(476, 300, 630, 312, kHoldingsPaneAttribute);
}

void drawDiscardPile(Game& game) {
  // The pile only grows between flips, and a flip clears its strip, so it is drawn over itself.
  drawPileBacks(game, game.state.discardCount, 300);
}

}  // namespace zoret::display
