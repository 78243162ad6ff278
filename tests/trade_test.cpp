#include "rules/trade.h"

#include <gtest/gtest.h>

#include "support/exchange_table.h"

namespace zoret::testing {
namespace {

using platform::WaitKind;

struct Refused {
  const char* what;
  const char* hand;
  const char* answer;  // typed at "Which 2 cards"
  std::string message;
};

TEST(Trade, RefusalsInTheirOrderThenACancel) {
  // Slots: 1 B common (c), 2 R common (h), 3 T common (c), 4 R BI (h), 5 T TR (c), 6 B VI (c,
  // the human's own colour), 7 O QA (h).
  const char* hand = "BC RC TC RB TT BV OQ";
  const Refused cases[] = {
      {"an empty slot", hand, "9,0", atColumn(13, "No card.  Try again")},
      {"an empty second slot", hand, "1,8", atColumn(13, "No card.  Try again")},
      {"a slot that is no whole slot", hand, "0.4,1", atColumn(13, "No card.  Try again")},
      {"both of one class", hand, "1,3", atColumn(12, "Wrong match.  Try again")},
      {"the same card twice", hand, "3,3", atColumn(12, "Wrong match.  Try again")},
      {"a common with a BI", hand, "1,4", atColumn(11, "Wrong values.  Try again")},
      {"values differ, no joker", hand, "5,7", atColumn(11, "Wrong values.  Try again")},
      {"an own-colour VI with a common", hand, "6,2", atColumn(11, "Wrong values.  Try again")},
  };
  for (const Refused& c : cases) {
    SCOPED_TRACE(c.what);
    ExchangeTable table(c.hand);
    const GameState before = table.state;
    table.test.type(std::string(c.answer) + "\n0,1\n");
    EXPECT_EQ(rules::trade(table.game()), Step::ResumeTurn);
    EXPECT_EQ(table.state.reply, "y");
    const auto pauses = table.ofKind(WaitKind::Pause);
    ASSERT_EQ(pauses.size(), 1u);
    EXPECT_EQ(ExchangeTable::row(pauses[0], 12), atColumn(21, "Trading"));
    EXPECT_EQ(ExchangeTable::row(pauses[0], 14),
              atColumn(13, "Which 2 cards? " + std::string(c.answer)));
    EXPECT_EQ(ExchangeTable::row(pauses[0], 15), c.message);
    // The question comes back on row 14 with the name line wiped.
    const auto lines = table.ofKind(WaitKind::Line);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(ExchangeTable::row(lines[1], 12), "");
    EXPECT_EQ(ExchangeTable::row(lines[1], 14), atColumn(13, "Which 2 cards?"));
    EXPECT_EQ(table.state.hand, before.hand);
    EXPECT_EQ(table.state.layout, before.layout);
    EXPECT_EQ(table.state.exchangedThisTurn, 0);
  }
}

TEST(Trade, ACancelAfterAnExchangeAsksWhetherToGoOn) {
  ExchangeTable table("BC RC");
  table.state.exchangedThisTurn = 1;
  table.test.type("0,9\n");
  EXPECT_EQ(rules::trade(table.game()), Step::FinishExchange);
  EXPECT_EQ(table.state.handCount[1], 2);
}

TEST(Trade, TwoCommonsOfOppositeClassTakeTheExposedBi) {
  ExchangeTable table("GC BC RC TC");
  table.test.type("3,2\n");
  EXPECT_EQ(rules::trade(table.game()), Step::FinishExchange);
  EXPECT_EQ(table.hand(), cards("GC TC YB"));
  EXPECT_EQ(table.state.layoutHeight[1], 5);
  // Spent commons go onto the discard pile in offered order; no bonus for commons.
  EXPECT_EQ(table.state.discardCount, 2);
  EXPECT_EQ(table.state.discards[1], card('R', 'C'));
  EXPECT_EQ(table.state.discards[2], card('B', 'C'));
  EXPECT_EQ(table.state.exchangedThisTurn, 1);
  EXPECT_EQ(table.state.bonusDue, 0);
  const auto pauses = table.ofKind(WaitKind::Pause);
  ASSERT_EQ(pauses.size(), 1u);
  EXPECT_EQ(ExchangeTable::row(pauses[0], 20), atColumn(13, "You pick up the"));
  EXPECT_EQ(conservationFault(table.state), "");
}

TEST(Trade, AJokerTradesAtTheHigherValueWithNoBonus) {
  // The B TR is the human's joker; with the R BI (B and R pair) it takes the exposed QA.
  ExchangeTable table("BT GC RB", "YC");
  table.test.type("1,3\n");
  EXPECT_EQ(rules::trade(table.game()), Step::FinishExchange);
  EXPECT_EQ(table.state.jokerUsed, 1);
  EXPECT_EQ(table.hand(), cards("GC YQ"));
  // The two go back singly, each at the bottom of its own column.
  EXPECT_EQ(table.column(1).front(), card('R', 'B'));
  EXPECT_EQ(table.column(2).front(), card('B', 'T'));
  EXPECT_EQ(table.state.bonusTakenThisTurn, 0);
  EXPECT_EQ(table.state.deckCount, 1);
  const auto pauses = table.ofKind(WaitKind::Pause);
  ASSERT_FALSE(pauses.empty());
  EXPECT_EQ(ExchangeTable::row(pauses[0], 16), atColumn(17, "JOKER USED"));
  // In the human's identity colour, B: attribute 3.
  EXPECT_GT(pixelsOf(table.screenAt(WaitKind::Pause), 3, 8 * 16, 8 * 15, 8 * 26 - 1, 8 * 16 - 1),
            0);
  EXPECT_EQ(table.game().text().textColor(), 1);
  EXPECT_EQ(conservationFault(table.state), "");
}

TEST(Trade, AnEmptyColumnLeavesNothingThere) {
  ExchangeTable table("RB TB GC");
  table.emptyColumn(2);
  const GameState before = table.state;
  table.test.type("1,2\n");
  EXPECT_EQ(rules::trade(table.game()), Step::FinishExchange);
  const auto rows = table.rows();
  EXPECT_EQ(rows[14], atColumn(10, "Nothing there"));
  EXPECT_EQ(rows[15], atColumn(12, "Try again"));
  EXPECT_TRUE(table.ofKind(WaitKind::Pause).empty());
  EXPECT_EQ(table.state.hand, before.hand);
  EXPECT_EQ(table.state.exchangedThisTurn, 0);
}

TEST(Trade, TwoVisWinAZoretAndGoBackInTheChosenOrder) {
  ExchangeTable table("GC GV RV");
  table.test.type("2,3\n21");
  EXPECT_EQ(rules::trade(table.game()), Step::FinishExchange);
  EXPECT_EQ(table.state.zoretsHeld[1], 1);
  EXPECT_EQ(table.state.layoutHeight[0], 5);
  EXPECT_EQ(table.hand(), cards("GC"));
  // Answered 2 then 1: offered card 1 (the G VI) goes to the bottom, card 2 just above it.
  EXPECT_EQ(table.column(4), cards("GV RV BV TV OV YV"));
  const auto pauses = table.ofKind(WaitKind::Pause);
  ASSERT_FALSE(pauses.empty());
  EXPECT_EQ(ExchangeTable::row(pauses[0], 16), atColumn(9, "Well done - a Zoret!"));
  const auto keys = table.ofKind(WaitKind::Key);
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_EQ(ExchangeTable::row(keys[0], 16), atColumn(11, "Choose order of discards"));
  EXPECT_EQ(ExchangeTable::row(keys[0], 18), atColumn(20, " 1 - #"));
  EXPECT_EQ(ExchangeTable::row(keys[1], 18), atColumn(20, " 1 - # 2"));
  EXPECT_EQ(ExchangeTable::row(keys[1], 19), atColumn(20, " 2 - #"));
  EXPECT_EQ(conservationFault(table.state), "");
}

TEST(Trade, AComputerPlayersTradeShowsItsTwoCards) {
  ExchangeTable table("GC", "", 2);
  GameState& state = table.state;
  table.give(2, "BB OB");
  table.offerComputerMove({state.handCount[2] - 1, state.handCount[2]});
  table.test.type("x");  // the blinking wait after its new card
  EXPECT_EQ(rules::computerTrade(table.game()), Step::FinishExchange);
  const auto pauses = table.ofKind(WaitKind::Pause);
  ASSERT_FALSE(pauses.empty());
  EXPECT_EQ(ExchangeTable::row(pauses[0], 12), atColumn(15, "Trading"));
  EXPECT_EQ(ExchangeTable::row(pauses[0], 20), atColumn(13, "  I pick up the"));
  // The B BI at x = 200 and the O BI at x = 229.
  const platform::Framebuffer& shown = table.screenAt(WaitKind::Pause);
  EXPECT_GT(pixelsOf(shown, 3, 201, 87, 216, 97), 100);
  EXPECT_GT(pixelsOf(shown, 6, 230, 87, 245, 97), 100);
  EXPECT_EQ(table.ofKind(WaitKind::Blink).size(), 1u);
  EXPECT_TRUE(table.ofKind(WaitKind::Line).empty());
  EXPECT_TRUE(table.ofKind(WaitKind::Key).empty());
  EXPECT_EQ(table.state.layoutHeight[1], 6);
  EXPECT_EQ(conservationFault(table.state), "");
}

}  // namespace
}  // namespace zoret::testing
