/*
 * Checks what an exchange does to the hand, the columns and the discard pile once its cards are
 * named. The tests that play one lay out an ExchangeTable from a hand string, queue the keys that
 * the prompts will read, and then run acquireCard or the whole trade. Where acquireCard is called
 * directly, offer fills in the state that an action would have left. Each of these tests also
 * expects conservationFault to be empty.
 */
#include "rules/acquisition.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "display/hand_pane.h"
#include "rules/action_input.h"
#include "rules/trade.h"
#include "support/exchange_table.h"

namespace zoret::testing {
namespace {

using platform::WaitKind;

// Puts the human's slots up as the exchange in progress, as an action would.
void offer(ExchangeTable& table, std::initializer_list<float> slots, const char* kind, int column,
           int level = 0) {
  GameState& state = table.state;
  // Entries count from 1, so after the loop i is both the last index used and the number of cards
  // offered.
  int i = 0;
  for (float slot : slots) {
    ++i;
    state.offeredSlot[i] = slot;
    state.offeredCard[i] = rules::slotCard(state, slot);
    state.offeredKind[i] = cardKind(state.offeredCard[i]);
    state.offeredValue[i] = cardValue(state.offeredCard[i]);
  }
  state.selectedCount = i;
  state.exchangeKind = kind;
  state.targetColumn = column;
  state.exchangeLevelValue = level;
}

// A group needs two cards of one value above 1. In {3, 7, 7, 3} the 7s are paired by position 3
// and the 3s only by position 4, so 7 is expected. {1, 3, 1, 3} shows that the two need not be
// neighbours and that commons are passed over.
TEST(Acquisition, ThePairScanFindsTheGroupToOrder) {
  struct Case {
    std::vector<int> values;
    int group;
  };
  const Case cases[] = {
      {{3, 3, 7, 7}, 3}, {{3, 7, 7, 3}, 7}, {{3, 3, 3}, 3},     {{3, 7, 16}, 0},
      {{1, 1, 1}, 0},    {{1, 3, 1, 3}, 3}, {{16, 36, 36}, 36},
  };
  for (const Case& c : cases) {
    GameState state;
    for (std::size_t i = 0; i < c.values.size(); ++i) {
      state.offeredValue[static_cast<int>(i) + 1] = c.values[i];
    }
    state.selectedCount = static_cast<int>(c.values.size());
    EXPECT_EQ(rules::orderedGroupValue(state), c.group) << ::testing::PrintToString(c.values);
  }
}

TEST(Acquisition, KeptCardsCloseUpAndTheNewCardFollowsThem) {
  struct Case {
    const char* what;
    const char* hand;
    std::initializer_list<float> slots;
    const char* after;
  };
  // The second and third cases name their slots out of order, which must not change the order of
  // the cards kept.
  const Case cases[] = {
      {"slots 1, 3 and 5 of 6", "BC BB RC TB TC OB", {1, 3, 5}, "BB TB OB YB"},
      {"the whole hand", "BC RC TC", {2, 3, 1}, "YB"},
      {"the last slots", "BB RB BC RC TC", {4, 5, 3}, "BB RB YB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new table for each case puts Y BI back on offer, so each expected hand ends in YB.
    ExchangeTable table(c.hand);
    // A purchase of a BI with three commons.
    offer(table, c.slots, "b", 1);
    rules::acquireCard(table.game());
    EXPECT_EQ(table.hand(), cards(c.after));
    // The slot after the last card must be emptied too. In the first case 6 cards less 3 plus 1
    // leave 4, so slot 5 is looked at.
    EXPECT_EQ(table.state.hand[1][table.state.handCount[1] + 1], "");
    EXPECT_EQ(conservationFault(table.state), "");
  }
}

TEST(Acquisition, CommonsGoOntoTheDiscardPileInOfferedOrder) {
  ExchangeTable table("BC RC TC OC");
  GameState& state = table.state;
  // Two commons already lie there; they came from player 2.
  for (int k = 0; k < 2; ++k) {
    // The cards are moved out of a hand and their slots cleared, not made up, because the
    // conservation check at the end covers the whole table.
    state.discards[++state.discardCount] = state.hand[2][state.handCount[2]];
    state.hand[2][state.handCount[2]--].clear();
  }
  const CardCode first = state.discards[1];
  const CardCode second = state.discards[2];
  // The slots are out of hand order on purpose: 4, 1, 3 are OC, BC, TC, and the pile must take
  // them in that order, not as 1, 3, 4.
  offer(table, {4, 1, 3}, "b", 1);
  rules::acquireCard(table.game());
  ASSERT_EQ(state.discardCount, 5);
  EXPECT_EQ(state.discards[1], first);
  EXPECT_EQ(state.discards[2], second);
  EXPECT_EQ(state.discards[3], card('O', 'C'));
  EXPECT_EQ(state.discards[4], card('B', 'C'));
  EXPECT_EQ(state.discards[5], card('T', 'C'));
  EXPECT_EQ(conservationFault(state), "");
}

TEST(Acquisition, OnlyOneGroupIsOrderedTheOthersGoBackSingly) {
  // BI, BI, TR, TR for a VI: the BIs are ordered, the TRs go back one by one, the second ending
  // at the bottom of its column.
  ExchangeTable table("RB TB OT GT GC");
  offer(table, {1, 2, 3, 4}, "b", 4);
  table.test.type("12");
  rules::acquireCard(table.game());
  // One key for each BI. The TRs ask for none.
  EXPECT_EQ(table.ofKind(WaitKind::Key).size(), 2u);
  EXPECT_EQ(table.column(1), cards("TB RB BB OB GB YB"));
  EXPECT_EQ(table.column(2), cards("GT OT BT RT TT YT"));
  EXPECT_EQ(table.hand(), cards("GC YV"));
  // The last card put back was a TR, so targetColumn is left at column 2 and no longer at 4, where
  // the VI came from.
  EXPECT_EQ(table.state.targetColumn, 2);
  EXPECT_EQ(conservationFault(table.state), "");
}

TEST(Acquisition, TheOrderPromptIgnoresKeysThatNameNoNewPosition) {
  ExchangeTable table("RB TB GC");
  // Trading the two BIs; 1 names the R BI, then 1 again, 7, x and Enter are ignored, and 2
  // names the T BI.
  table.test.type("1,2\n117x\n2");
  // The trade's own card prompt takes "1,2" and Enter, which leaves six keys for the order prompt.
  EXPECT_EQ(rules::trade(table.game()), Step::FinishExchange);
  const auto keys = table.ofKind(WaitKind::Key);
  ASSERT_EQ(keys.size(), 6u);
  EXPECT_EQ(ExchangeTable::row(keys[0], 18), atColumn(20, " 1 - #"));
  // These five waits are for the second 1, 7, x, Enter and the 2. The prompt must look the same at
  // each, with no third line opened.
  for (std::size_t k = 1; k < keys.size(); ++k) {
    EXPECT_EQ(ExchangeTable::row(keys[k], 18), atColumn(20, " 1 - # 1"));
    EXPECT_EQ(ExchangeTable::row(keys[k], 19), atColumn(20, " 2 - #"));
    EXPECT_EQ(ExchangeTable::row(keys[k], 20), "");
  }
  // The first named goes just under the cards already there, the last named to the bottom.
  EXPECT_EQ(table.column(1), cards("TB RB BB OB GB YB"));
  EXPECT_EQ(conservationFault(table.state), "");
}

TEST(Acquisition, ZeroNamesPositionTenAndPicturesStayInsideThePane) {
  // Ten cards offered, the BIs at positions 4, 9 and 10.
  ExchangeTable table("BC RC TC RB OC GC YC BC TB OB");
  offer(table, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, "b", 3);
  // The 0 stands for position 10, so the order is 10, 4, 9: OB goes back first, then RB, and TB
  // ends at the bottom.
  table.test.type("049");
  rules::acquireCard(table.game());
  ASSERT_EQ(table.ofKind(WaitKind::Key).size(), 3u);
  EXPECT_EQ(table.state.returnOrder[1], 10);
  EXPECT_EQ(table.state.returnOrder[2], 4);
  EXPECT_EQ(table.state.returnOrder[3], 9);
  EXPECT_EQ(table.column(1), cards("TB RB OB BB GB YB"));
  const platform::Framebuffer& shown = table.screenAt(WaitKind::Key);
  // Position 4 (x = 337) is cut off at the pane's edge; 9 and 10 lie wholly beyond it.
  EXPECT_GT(pixelsOf(shown, cardAttribute(card('R', 'B')), 338, 181, 350, 191), 0);
  // The bounds are inclusive: 351 to 399 is 49 pixels and 170 to 215 is 46, so the whole block
  // must have attribute 0.
  EXPECT_EQ(pixelsOf(shown, 0, 351, 170, 399, 215), 49 * 46);
  for (int attribute = 3; attribute <= 8; ++attribute) {
    EXPECT_EQ(pixelsOf(shown, attribute, 351, 170, 639, 215), 0) << attribute;
  }
  EXPECT_EQ(conservationFault(table.state), "");
}

TEST(Acquisition, AComputerPlayersGroupGoesBackInRandomOrder) {
  ExchangeTable table("GC", "", 2);
  table.give(2, "RB TB OB");
  // The three BIs just given are the last cards of player 2's hand, so their slots are counted
  // back from its end.
  const int last = table.state.handCount[2];
  offer(table,
        {static_cast<float>(last - 2), static_cast<float>(last - 1), static_cast<float>(last)}, "b",
        2);
  table.test.type("x");  // the blinking wait after its new card
  rules::acquireCard(table.game());
  EXPECT_TRUE(table.ofKind(WaitKind::Key).empty());
  // The order is random, so only its being a permutation of 1 to 3 can be tested. The column is
  // then compared with whatever order was drawn.
  std::vector<int> order{table.state.returnOrder[1], table.state.returnOrder[2],
                         table.state.returnOrder[3]};
  std::sort(order.begin(), order.end());
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
  for (int j = 1; j <= 3; ++j) {
    EXPECT_EQ(table.state.orderMark[j], 0);
  }
  const auto column = table.column(1);
  ASSERT_EQ(column.size(), 6u);
  for (int m = 1; m <= 3; ++m) {
    // The column is listed from the bottom up. The first card returned (m = 1) is at index 2, just
    // under the three old cards, and the last (m = 3) at index 0.
    EXPECT_EQ(column[static_cast<std::size_t>(3 - m)],
              table.state.offeredCard[table.state.returnOrder[m]]);
  }
  EXPECT_EQ(conservationFault(table.state), "");
}

TEST(Acquisition, TheWinningZoretStopsAtOnce) {
  ExchangeTable table("GC GV RV");
  table.state.targetZorets = 1;
  table.state.shownHandPlayer = kHuman;
  // The pane is drawn with all three cards first, so the pixel tests below can tell whether the
  // two spent cards were wiped.
  display::redrawHandPane(table.game());
  offer(table, {2, 3}, "t", 0, 36);
  rules::acquireCard(table.game());
  EXPECT_EQ(table.state.zoretsHeld[1], 1);
  // The spent VIs leave the game; the hand counts only the card it kept, and YOUR CARDS shows
  // it alone: slots 2 and 3 are plain pane.
  EXPECT_EQ(table.hand(), cards("GC"));
  EXPECT_EQ(pixelsOf(table.test.screen, 11, 37, 8, 100, 53), 64 * 46);
  EXPECT_GT(pixelsOf(table.test.screen, cardAttribute(card('G', 'C')), 10, 12, 27, 24), 100);
  // The column of the VIs stays at 4 cards. It would be 6 if the two spent ones had gone back onto
  // it.
  EXPECT_EQ(table.state.layoutHeight[4], 4);
  EXPECT_TRUE(table.ofKind(WaitKind::Key).empty());
  EXPECT_EQ(conservationFault(table.state), "");
}

TEST(Acquisition, ABonusCanBringAHandToFifteenCardsAndKeepsThemAll) {
  ExchangeTable table("BC BC BC RC RC RC TC TC TC OC OC TQ OQ", "YC");
  // "12,13" names the two QAs, "12" orders their return and "y" accepts the bonus. The 13 cards
  // lose 2 and gain the VI, which makes 12, and the bonus adds YT, YB and YC for 15.
  table.test.type("12,13\n12y");
  EXPECT_EQ(rules::trade(table.game()), Step::FinishExchange);
  EXPECT_EQ(table.hand(), cards("BC BC BC RC RC RC TC TC TC OC OC YV YT YB YC"));
  EXPECT_EQ(conservationFault(table.state), "");
}

TEST(Acquisition, ColumnsOfValues) {
  // A trade looks for the column one rank above the value given, while a returned card goes to the
  // column of its own rank: 7 leads to 3 here and to 2 below.
  const std::pair<int, int> trades[] = {{1, 1}, {3, 2}, {7, 3}, {16, 4}, {36, 0}, {80, 9}};
  const std::pair<int, int> returns[] = {{3, 1}, {7, 2}, {16, 3}, {36, 4}, {1, 9}, {80, 9}};
  for (auto [value, column] : trades) {
    GameState state;
    // No value leads to column 9, so a 9 afterwards means that the value has no column and
    // targetColumn was left alone.
    state.targetColumn = 9;
    rules::columnForTradeValue(state, value);
    EXPECT_EQ(state.targetColumn, column) << value;
  }
  for (auto [value, column] : returns) {
    GameState state;
    state.targetColumn = 9;
    rules::columnForValue(state, value);
    EXPECT_EQ(state.targetColumn, column) << value;
  }
}

}  // namespace
}  // namespace zoret::testing
