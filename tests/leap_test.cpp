/*
 * Plays leaps, the exchange of four to six commons for one card, on a prepared table and checks
 * the hands, the discard pile and the text shown at each wait. The cases with typed answers lay
 * out a hand, set exchangedThisTurn to 1, type the whole script and only then call rules::leap,
 * which reads the count first and the card numbers after it. The computer's leap takes its cards
 * from a prepared move instead. Each leap here returns Step::FinishExchange, made or refused, so
 * only the table and the screen tell the two apart.
 */
#include "rules/leap.h"

#include <gtest/gtest.h>

#include "support/exchange_table.h"

namespace zoret::testing {
namespace {

using platform::WaitKind;

TEST(Leap, CommonsOfDifferentColoursTakeTheCardOfTheirNumber) {
  struct Case {
    const char* hand;
    const char* keys;
    const char* after;
  };
  // Four commons bring YT, five YQ and six YV, and the cards not named stay in front of the new
  // one. In the second row 4.5 counts as 4, and the slots are named backwards.
  const Case cases[] = {
      {"BC RC TC OC GB", "4\n1\n2\n3\n4\n", "GB YT"},
      {"BC RC TC OC GB", "4.5\n4\n3\n2\n1\n", "GB YT"},
      {"BC RC TC OC GC RB", "5\n1\n2\n3\n4\n5\n", "RB YQ"},
      {"BC RC TC OC GC YC", "6\n6\n5\n4\n3\n2\n1\n", "YV"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    ExchangeTable table(c.hand);
    table.state.exchangedThisTurn = 1;
    table.test.type(c.keys);
    EXPECT_EQ(rules::leap(table.game()), Step::FinishExchange);
    EXPECT_EQ(table.hand(), cards(c.after));
    EXPECT_EQ(table.state.discardCount, table.state.selectedCount);
    // The commons go onto the discard pile in the order named.
    for (int i = 1; i <= table.state.selectedCount; ++i) {
      EXPECT_EQ(table.state.discards[i], table.state.offeredCard[i]);
    }
    // An empty text means that no fault was found in the cards as a whole.
    EXPECT_EQ(conservationFault(table.state), "");
  }
}

// Each script ends in 0, which gives the leap up at the card question. In the first row slot 1 is
// taken, slot 2 is refused as a second B, and the 0 then answers the question asked afresh.
TEST(Leap, RefusalsAskAgainAndChangeNothing) {
  struct Case {
    const char* what;
    const char* hand;
    const char* keys;
    int row;
    std::string message;
  };
  const Case cases[] = {
      {"a second B common", "BC BC RC TC OC", "4\n1\n2\n0\n", 20,
       atColumn(10, "Repetition.  Try again")},
      {"a slot named twice", "BC RC TC OC", "4\n1\n1\n0\n", 20,
       atColumn(10, "Repetition.  Try again")},
      {"a BI", "BC RB TC OC GC", "4\n1\n2\n0\n", 20, atColumn(10, "Not a common.  Try again")},
      {"an empty slot", "BC RC TC OC", "4\n1\n2\n9\n0\n", 21, atColumn(13, "No card.  Try again")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ExchangeTable table(c.hand);
    table.state.exchangedThisTurn = 1;
    const GameState before = table.state;
    table.test.type(c.keys);
    EXPECT_EQ(rules::leap(table.game()), Step::FinishExchange);
    const auto pauses = table.ofKind(WaitKind::Pause);
    // One refusal makes one pause. It is asserted, not expected, because pauses[0] is read next.
    ASSERT_EQ(pauses.size(), 1u);
    EXPECT_EQ(ExchangeTable::row(pauses[0], 12), atColumn(21, "Leaping"));
    EXPECT_EQ(ExchangeTable::row(pauses[0], 14), atColumn(13, "With how many cards? 4"));
    EXPECT_EQ(ExchangeTable::row(pauses[0], c.row), c.message);
    // The card numbers are asked again, the count kept.
    const auto lines = table.ofKind(WaitKind::Line);
    EXPECT_EQ(ExchangeTable::row(lines.back(), 16), atColumn(13, "Indicate card numbers:"));
    // Asking starts over from card 1, although slot 1 had been accepted before the refusal.
    EXPECT_EQ(ExchangeTable::row(lines.back(), 18), atColumn(13, " 1 - Card no.?"));
    EXPECT_EQ(table.state.hand, before.hand);
    EXPECT_EQ(table.state.discardCount, 0);
  }
}

// 6.5 is refused although 4.5 passes as 4 above, so the upper limit holds for the number as typed,
// before its fraction is dropped. The 0 answers the second question and ends the leap.
TEST(Leap, ACountOutsideFourToSixShowsLeapingAgain) {
  for (const char* count : {"7", "3", "6.5", "-4"}) {
    SCOPED_TRACE(count);
    ExchangeTable table("BC RC TC OC");
    table.state.exchangedThisTurn = 1;
    table.test.type(std::string(count) + "\n0\n");
    EXPECT_EQ(rules::leap(table.game()), Step::FinishExchange);
    const auto lines = table.ofKind(WaitKind::Line);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(ExchangeTable::row(lines[1], 12), atColumn(21, "Leaping"));
    // The question is asked again over itself; the old answer stays until typed over.
    EXPECT_EQ(ExchangeTable::row(lines[1], 14),
              atColumn(13, "With how many cards? " + std::string(count)));
    EXPECT_TRUE(table.ofKind(WaitKind::Pause).empty());
  }
}

TEST(Leap, AnEmptyColumnLeavesNothingThere) {
  ExchangeTable table("BC RC TC OC GC YC");
  table.emptyColumn(4);
  table.state.exchangedThisTurn = 1;
  // Copied after the column is emptied, so the comparison below sees only what the leap itself
  // did.
  const GameState before = table.state;
  table.test.type("6\n1\n2\n3\n4\n5\n6\n");
  EXPECT_EQ(rules::leap(table.game()), Step::FinishExchange);
  EXPECT_EQ(table.rows()[23], atColumn(10, "Nothing there"));
  EXPECT_EQ(table.rows()[24], atColumn(12, "Try again"));
  EXPECT_EQ(table.state.hand, before.hand);
  EXPECT_EQ(table.state.discardCount, 0);
}

TEST(Leap, AComputerPlayersLeapDrawsEachCard) {
  ExchangeTable table("GC", "", 2);
  GameState& state = table.state;
  // Player 2's first four commons are of four colours.
  state.exchangedThisTurn = 1;
  table.offerComputerMove({1, 2, 3, 4});
  state.cardCount = 4;
  table.game().text().moveCursor(12, 9);
  table.game().text().printText("Leaping with", platform::LineBreak::Yes);
  table.test.type("x");
  EXPECT_EQ(rules::computerLeap(table.game()), Step::FinishExchange);
  // Slots count from 1, so the hand's count is also the index of its last card, the one just
  // drawn.
  EXPECT_EQ(state.hand[2][state.handCount[2]], card('Y', 'T'));
  EXPECT_TRUE(table.ofKind(WaitKind::Line).empty());
  const platform::Framebuffer& shown = table.screenAt(WaitKind::Pause);
  for (int i = 1; i <= 4; ++i) {
    // The cards stand 29 pixels apart: the first at x = 180, the fourth at 267.
    const int x = 29 * i + 151;
    EXPECT_GT(pixelsOf(shown, cardAttribute(state.offeredCard[i]), x + 1, 87, x + 16, 97), 60);
  }
  EXPECT_EQ(conservationFault(state), "");
}

}  // namespace
}  // namespace zoret::testing
