/*
 * Checks how the card layout and the discard pile reach the screen. refreshPiles draws the whole
 * layout while layoutFullRedraw is set and clears that flag, so the tests set it before each full
 * drawing and then look at what a further call adds. Expected pictures are built by drawing,
 * either glyph by glyph on a second game or as a complete layout in the wanted state, and then
 * compared with the screen under test.
 */
#include "display/piles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "display/glyphs.h"
#include "game/card.h"
#include "platform/screen/text_readback.h"
#include "support/pixel_rows.h"
#include "support/test_game.h"

namespace zoret::display {
namespace {

using testing::countPixels;
using testing::rowRuns;
using testing::TestGame;

constexpr int kLabel = 14;
constexpr int kLabelY = 209;

// The column chooses the rank and the row the colour: layout[2][3] becomes "TT 7" followed by the
// class of T. Both indices of the layout count from 1, the two arrays here from 0.
void fillLayout(TestGame& t) {
  const std::array<char, 6> colours{'B', 'R', 'T', 'O', 'G', 'Y'};
  const std::array<const char*, 4> ranks{"B 3", "T 7", "Q16", "V36"};
  for (int c = 1; c <= 4; ++c) {
    for (int r = 1; r <= 6; ++r) {
      const char colour = colours[static_cast<std::size_t>(r - 1)];
      t.game.state.layout[c][r] =
          std::string(1, colour) + ranks[static_cast<std::size_t>(c - 1)] + classOfColour(colour);
    }
  }
}

TEST(RefreshPiles, FirstCallDrawsTheWholeLayoutWithItsLabels) {
  TestGame t;
  fillLayout(t);
  t.game.state.layout[2][3] = "";  // an empty slot shows as a black disc
  // Paints the pane's black by hand, because only the piles are drawn here; the disc of the empty
  // slot must then vanish into it.
  t.screen.fillBox(356, 8, 632, 228, 2);
  t.game.state.layoutFullRedraw = true;
  refreshPiles(t.game);
  EXPECT_FALSE(t.game.state.layoutFullRedraw);

  const auto& state = t.game.state;
  for (int c = 1; c <= 4; ++c) {
    for (int r = 1; r <= 6; ++r) {
      const int expected = state.layout[c][r].empty() ? 2 : cardAttribute(state.layout[c][r]);
      EXPECT_EQ(t.pixel(state.slotX[c][r] + 1, state.slotY[c][r] + 10), expected) << c << r;
    }
  }
  // The empty slot leaves the black pane plain.
  EXPECT_EQ(countPixels(t.screen, 2, 452, 84, 452 + 33, 84 + 23), 34 * 24);

  // The value labels 3, 7, 16, 36 and 80 are exactly these glyphs.
  TestGame labels;
  labels.game.draw.drawColor = kLabel;
  labels.game.draw.drawY = kLabelY;
  // Two-digit values are two glyphs with their own x: 16 is a 1 at 514 and a 6 at 522. The 0 of 80
  // has a separate drawing function.
  for (auto [x, n] :
       {std::pair{414, 3}, {466, 7}, {514, 1}, {522, 6}, {565, 3}, {575, 6}, {612, 8}, {619, 0}}) {
    labels.game.draw.drawX = x;
    if (n == 0) {
      drawZeroGlyph(labels.game);
    } else {
      drawNumberGlyph(labels.game, n);
    }
  }
  for (int y = kLabelY - 2; y <= kLabelY + 8; ++y) {
    EXPECT_EQ(rowRuns(t.screen, 356, y, 284, kLabel), rowRuns(labels.screen, 356, y, 284, kLabel))
        << y;
  }
  // Without this, two screens with no label at all would pass the comparisons. The equal totals
  // below then rule out label pixels outside the rows compared above.
  EXPECT_GT(countPixels(t.screen, kLabel), 0);
  EXPECT_EQ(countPixels(t.screen, kLabel), countPixels(labels.screen, kLabel));

  const auto rows = platform::readTextRows(t.screen);
  const std::string caption = "ZORETS";
  for (int i = 1; i <= 6; ++i) {
    // The caption runs downwards, one letter per text row from row 20 to 25, in column 78 with
    // nothing after it.
    EXPECT_EQ(rows[static_cast<std::size_t>(18 + i)].substr(77),
              caption.substr(static_cast<std::size_t>(i - 1), 1));
  }
  EXPECT_EQ(t.game.text().textColor(), 1);
}

TEST(RefreshPiles, LaterCallsDrawOnlyTheDiscardPile) {
  TestGame t;
  fillLayout(t);
  t.game.state.layoutFullRedraw = true;
  refreshPiles(t.game);
  // Wiping the screen makes anything the second call draws visible; with no discards it must draw
  // nothing.
  t.screen.clear(0);
  refreshPiles(t.game);
  EXPECT_EQ(testing::countDrawn(t.screen), 0);

  t.game.state.discardCount = 2;
  refreshPiles(t.game);
  // The sum is 228 pixels, exactly the 19 by 12 box whose opposite corners, (482, 300) and (500,
  // 311), are sampled next.
  EXPECT_EQ(testing::countDrawn(t.screen), 13 * 12 + 6 * 12);
  EXPECT_EQ(t.pixel(482, 300), 12);
  EXPECT_EQ(t.pixel(488 + 12, 311), 12);
  EXPECT_EQ(countPixels(t.screen, kLabel), 0);
}

TEST(Piles, TheExposedCardsSlotBecomesAnEmptyDisc) {
  struct Case {
    int column;
    int height;
    bool erased;  // false: no card of the layout is there, and nothing is drawn
  };
  const Case cases[] = {{1, 6, true},  {4, 1, true},  {3, 4, true}, {2, 0, false},
                        {0, 6, false}, {5, 6, false}, {2, 7, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.column) + " at " + std::to_string(c.height));
    // The layout with the column's cards above `height` gone, and the exposed card at it.
    const auto layoutUpTo = [&c](TestGame& t, int height) {
      fillLayout(t);
      if (c.column >= 1 && c.column <= 4) {
        for (int r = std::max(height + 1, 1); r <= 6; ++r) {
          t.game.state.layout[c.column][r] = "";
        }
      }
      t.screen.fillBox(356, 8, 632, 228, 2);
      t.game.state.layoutFullRedraw = true;
      refreshPiles(t.game);
    };
    TestGame t;
    layoutUpTo(t, c.height);
    // Columns 0 and 5 get the valid height 6, so it is the column alone that must stop the
    // drawing.
    if (c.column >= 0 && c.column <= 5) {
      t.game.state.layoutHeight[static_cast<std::size_t>(c.column)] = c.height;
    }
    eraseExposedCard(t.game, c.column);
    // The same as a layout drawn with that slot empty.
    TestGame expected;
    // For column 3 at height 4 the reference has rows 1 to 3 filled; for a refused case it is the
    // starting layout itself.
    layoutUpTo(expected, c.erased ? c.height - 1 : c.height);
    EXPECT_TRUE(testing::sameScreens(t.screen, expected.screen));
  }
}

}  // namespace
}  // namespace zoret::display
