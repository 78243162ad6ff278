/*
 * Exercises the bonus that a trade can earn when the colours of the two cards given up form one of
 * the pairs. The first test sets the few state fields that decide this and calls the check
 * directly; the others play whole trades on an ExchangeTable. There the answers are typed before
 * the rule runs, and afterwards the hand, the flags and the screens recorded at the waits are
 * compared. Where one table serves several trades, its cards and bonusTakenThisTurn carry over
 * from one to the next.
 */
#include "rules/bonus.h"

#include <gtest/gtest.h>

#include "rules/trade.h"
#include "support/exchange_table.h"

namespace zoret::testing {
namespace {

using platform::WaitKind;

TEST(Bonus, TheTestFindsThePairsAndRulesOutOnlyWhatCannotBeTaken) {
  struct Case {
    const char* colours;
    int column;  // the column the trade's new card came from
    int deck;
    int biHeight;
    int due;
  };
  // The pairs are B with R, T with O and Y with G, in either order. The column tells what was
  // traded: 2 means two BIs, 3 two TRs, 4 two QAs and 0 two VIs. With the deck at 0, column 2 is
  // ruled out even beside six BIs, whereas column 3 is ruled out only if the BI column is empty
  // too.
  const Case cases[] = {
      {"BR", 3, 1, 6, 1},
      {"RB", 3, 1, 6, 1},
      {"TO", 4, 1, 6, 1},
      {"YG", 0, 0, 0, 1},
      {"BT", 3, 1, 6, 0},
      {"RO", 4, 1, 6, 0},
      {"GG", 4, 1, 6, 0},
      // Two BIs with the deck empty: the bonus would be the common alone.
      {"BR", 2, 0, 6, 0},
      {"BR", 2, 1, 0, 1},
      // Two TRs with the deck and the BI column empty.
      {"BR", 3, 0, 0, 0},
      {"BR", 3, 0, 2, 1},
      {"BR", 3, 1, 0, 1},
      // Never ruled out for QAs or VIs, even when nothing could be taken.
      {"BR", 4, 0, 0, 1},
      {"GY", 0, 0, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.colours) + " column " + std::to_string(c.column));
    TestGame test;
    GameState& state = test.game.state;
    state.offeredColour[1] = std::string(1, c.colours[0]);
    state.offeredColour[2] = std::string(1, c.colours[1]);
    state.targetColumn = c.column;
    state.deckCount = c.deck;
    state.layoutHeight[1] = c.biHeight;
    // Start from the opposite of the expected value, so that a check which leaves bonusDue alone
    // fails whichever result is due.
    state.bonusDue = 1 - c.due;
    rules::checkBonusCombination(state);
    EXPECT_EQ(state.bonusDue, c.due);
  }
}

TEST(Bonus, WhatIsTakenAndThePickUpLine) {
  struct Case {
    const char* what;
    const char* hand;
    const char* deck;
    int emptyColumns;  // columns 1 to this are emptied first
    const char* after;
    std::string row20;
    std::string row22;
    std::vector<int> pictures;  // attributes of the pictures at x = 234, 274, 314
  };
  const Case cases[] = {
      {"two BIs: a common",
       "BB RB GC",
       "YC",
       0,
       "GC YT YC",
       atColumn(14, "You pick up a common"),
       "",
       {}},
      {"two QAs: a TR, a BI and a common",
       "TQ OQ GC",
       "YC",
       0,
       "GC YV YT YB YC",
       atColumn(14, "You pick up the"),
       atColumn(16, "and a common"),
       {8, 8}},
      {"two VIs: a QA, a TR, a BI and a common",
       "GV YV",
       "BC",
       0,
       "YQ YT YB BC",
       atColumn(14, "You pick up the"),
       atColumn(16, "and a common"),
       {8, 8, 8}},
      {"two VIs with nothing left to take",
       "GV YV",
       "",
       3,
       "",
       atColumn(14, "You pick up the"),
       "",
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ExchangeTable table(c.hand, c.deck);
    for (int column = 1; column <= c.emptyColumns; ++column) {
      table.emptyColumn(column);
    }
    // The line names slots 1 and 2, the next two keys give the order in which the pair goes back,
    // and y accepts the bonus. That makes the three Key waits counted below, the bonus question
    // being the last.
    table.test.type("1,2\n12y");
    EXPECT_EQ(rules::trade(table.game()), Step::FinishExchange);
    EXPECT_EQ(table.hand(), cards(c.after));
    EXPECT_EQ(table.state.bonusTakenThisTurn, 1);
    EXPECT_EQ(table.state.bonusDue, 0);
    const auto keys = table.ofKind(WaitKind::Key);
    ASSERT_EQ(keys.size(), 3u);
    EXPECT_EQ(ExchangeTable::row(keys[2], 17), atColumn(14, "Taking bonus?"));
    // The pick-up line stands during the last pause.
    const auto pauses = table.ofKind(WaitKind::Pause);
    ASSERT_FALSE(pauses.empty());
    EXPECT_EQ(ExchangeTable::row(pauses.back(), 17), atColumn(14, "Taking bonus? y"));
    EXPECT_EQ(ExchangeTable::row(pauses.back(), 20), c.row20);
    EXPECT_EQ(ExchangeTable::row(pauses.back(), 22), c.row22);
    const platform::Framebuffer& shown = table.screenAt(WaitKind::Pause, pauses.size() - 1);
    for (std::size_t k = 0; k < 3; ++k) {
      const int x = 234 + 40 * static_cast<int>(k);
      // Attribute 0 stands for no picture. The loop below covers 3 to 8, so past the end of the
      // list all six colours must be absent: with {8, 8}, the place at x = 314 has to be empty.
      const int attribute = k < c.pictures.size() ? c.pictures[k] : 0;
      for (int colour = 3; colour <= 8; ++colour) {
        const int found = pixelsOf(shown, colour, x + 1, 151, x + 16, 161);
        if (colour == attribute) {
          EXPECT_GT(found, 60) << k;
        } else {
          EXPECT_EQ(found, 0) << k << " " << colour;
        }
      }
    }
    EXPECT_EQ(conservationFault(table.state), "");
  }
}

// Slots 1 and 2 can be named for every trade because the traded cards leave the front of the hand
// and the new ones join its end.
TEST(Bonus, NoKeepsItOpenForALaterTradeAndOnceTakenThereIsNoMore) {
  ExchangeTable table("RB BB OT TT GQ YQ", "BC RC");
  Game& game = table.game();
  // Declined: nothing is taken.
  table.test.type("1,2\n12n");
  EXPECT_EQ(rules::trade(game), Step::FinishExchange);
  EXPECT_EQ(table.hand(), cards("OT TT GQ YQ YT"));
  EXPECT_EQ(table.state.bonusTakenThisTurn, 0);
  EXPECT_EQ(table.state.deckCount, 2);
  // rows() is indexed from 0 while ExchangeTable::row counts from 1, so index 16 is the row 17
  // read in the test above.
  EXPECT_EQ(table.rows()[16], atColumn(14, "Taking bonus? n"));
  // The next pair in the same turn is offered it again, and takes it.
  table.test.type("1,2\n12y");
  EXPECT_EQ(rules::trade(game), Step::FinishExchange);
  EXPECT_EQ(table.hand(), cards("GQ YQ YT OQ YB BC"));
  EXPECT_EQ(table.state.bonusTakenThisTurn, 1);
  // After that, a third pair earns none: no question follows the order of the QAs.
  const std::size_t before = table.ofKind(WaitKind::Key).size();
  // Slots 1 and 2 now hold GQ and YQ, whose colours do form a pair, so what withholds the bonus is
  // the one already taken this turn. The two Key waits are the order of the QAs.
  table.test.type("1,2\n12");
  EXPECT_EQ(rules::trade(game), Step::FinishExchange);
  EXPECT_EQ(table.ofKind(WaitKind::Key).size(), before + 2);
  EXPECT_EQ(table.hand(), cards("YT OQ YB BC YV"));
  EXPECT_EQ(conservationFault(table.state), "");
}

TEST(Bonus, AComputerPlayerAlwaysTakesIt) {
  ExchangeTable table("GC", "YC", 2);
  GameState& state = table.state;
  table.give(2, "BB RB");
  // The move names the last two slots of player 2's hand, where the BB and RB just given stand.
  table.offerComputerMove({state.handCount[2] - 1, state.handCount[2]});
  table.test.type("x");
  EXPECT_EQ(rules::computerTrade(table.game()), Step::FinishExchange);
  EXPECT_TRUE(table.ofKind(WaitKind::Key).empty());
  EXPECT_EQ(state.hand[2][state.handCount[2]], card('Y', 'C'));
  const auto pauses = table.ofKind(WaitKind::Pause);
  EXPECT_EQ(ExchangeTable::row(pauses.back(), 17), atColumn(14, "  Taking bonus"));
  EXPECT_EQ(ExchangeTable::row(pauses.back(), 20), atColumn(14, "  I pick up a common"));
  EXPECT_EQ(conservationFault(state), "");
}

}  // namespace
}  // namespace zoret::testing
