/*
 * Gives a test game a known hand, redraws the hand pane and reads the pixels back. Expected
 * positions follow from one rule: slot i has its origin at x = 29 * i - 19. Numbers are compared
 * with glyphs drawn alone on a second game's screen, and bare pane is proved by counting pixels of
 * its attribute.
 */
#include "display/hand_pane.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "display/glyphs.h"
#include "game/card.h"
#include "support/pixel_rows.h"
#include "support/test_game.h"

namespace zoret::display {
namespace {

using testing::countPixels;
using testing::rowRuns;
using testing::TestGame;

constexpr int kPane = 11;

// Commons and BIs keep the origin, TR, QA and VI move it one pixel left.
const std::array<std::string, 14> kCards{"BC 1c", "RB 3h", "TT 7c", "OQ16h", "GV36c",
                                         "YC 1h", "BB 3c", "RT 7h", "TQ16c", "OV36h",
                                         "GC 1c", "YB 3h", "BV36c", "RC 1h"};

// Fills all fourteen slots whatever the count, so cards past handCount are present in the state
// and only the count can keep them off the screen.
void giveHand(TestGame& t, int count) {
  t.game.state.shownHandPlayer = 1;
  t.game.state.handCount[1] = count;
  for (int i = 1; i <= 14; ++i) {
    t.game.state.hand[1][i] = kCards[static_cast<std::size_t>(i - 1)];
  }
}

TEST(HandPane, NumbersStandUnderTheirCards) {
  TestGame t;
  giveHand(t, 12);
  redrawHandPane(t.game);
  for (int i = 1; i <= 12; ++i) {
    const std::string& card = kCards[static_cast<std::size_t>(i - 1)];
    const bool moved = card[1] == 'T' || card[1] == 'Q' || card[1] == 'V';
    // Slot 1 starts at x = 10 and slot 12 at 329; a card's picture begins one pixel further right,
    // where its colour is sampled.
    const int cardX = 29 * i - 19;
    EXPECT_EQ(t.pixel(cardX + 1, 12 + 7), cardAttribute(card)) << i;
    // The number alone, drawn where it belongs, matches the pane row by row.
    TestGame number;
    number.game.draw.drawX = moved ? 29 * i - 14 : 29 * i - 13;
    number.game.draw.drawY = 30;
    number.game.draw.drawColor = 1;
    drawNumberGlyph(number.game, i);
    for (int y = 28; y <= 38; ++y) {
      EXPECT_EQ(rowRuns(t.screen, cardX, y, 29, 1), rowRuns(number.screen, cardX, y, 29, 1))
          << "slot " << i << " row " << y;
    }
  }
}

TEST(HandPane, ShowsNoMoreThanTwelve) {
  TestGame t;
  giveHand(t, 13);
  redrawHandPane(t.game);
  // Slot 13 would stand at x = 358, inside the LAYOUT pane.
  EXPECT_EQ(countPixels(t.screen, 0, 351, 0, 639, 60), 289 * 61);
  EXPECT_EQ(t.pixel(29 * 12 - 19 + 1, 19), cardAttribute(kCards[11]));
}

TEST(HandPane, EmptyHandAndSlotsPastTheCountLeaveThePanePlain) {
  for (int count : {0, 2}) {
    TestGame t;
    // A foreign colour under and around the pane exposes both spots the redraw misses and pixels
    // it spills over its edge.
    t.screen.fillBox(0, 0, 639, 60, 9);
    giveHand(t, count);
    redrawHandPane(t.game);
    // With two cards the third slot would start at 29 * 3 - 19 = 68, so columns 68 to 350 must be
    // bare.
    const int firstPlain = count == 0 ? 6 : 29 * (count + 1) - 19;
    EXPECT_EQ(countPixels(t.screen, kPane, firstPlain, 8, 350, 53), (351 - firstPlain) * 46)
        << count;
    EXPECT_EQ(t.pixel(5, 8), 9);
    EXPECT_EQ(t.pixel(351, 53), 9);
  }
}

TEST(HandPane, ShowsTheHandOfShownHandPlayer) {
  TestGame t;
  giveHand(t, 3);
  t.game.state.handCount[2] = 1;
  t.game.state.hand[2][1] = "GC 1c";
  t.game.state.shownHandPlayer = 2;
  redrawHandPane(t.game);
  EXPECT_EQ(t.pixel(11, 18), 7);
  EXPECT_EQ(countPixels(t.screen, kPane, 29 * 2 - 19, 8, 350, 53), (351 - (29 * 2 - 19)) * 46);
}

}  // namespace
}  // namespace zoret::display
