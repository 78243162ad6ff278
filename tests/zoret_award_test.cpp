/*
 * Runs one zoret award per table row on a fresh exchange table and checks the count, the announced
 * line, the cursor and the emblem's pixels. The line is read from the screen captured at the
 * award's single pause, the rest from the state left after it.
 */
#include "rules/zoret_award.h"

#include <gtest/gtest.h>

#include "support/exchange_table.h"

namespace zoret::testing {
namespace {

TEST(ZoretAward, TheWordsAndTheEmblemInThePlayersRow) {
  struct Case {
    int player;
    int players;
    int target;
    int held;
    std::string line;
    int x;
  };
  // A player's next emblem stands 14 pixels further right: player 2 of four, target 3, goes 265,
  // 279, 293.
  const Case cases[] = {
      {1, 4, 3, 0, "Well done - a Zoret!", 190},
      {1, 4, 3, 1, "Well done - another Zoret!", 204},
      {2, 4, 3, 0, "   I've got a Zoret!", 265},
      {2, 4, 3, 1, "   I've got another Zoret!", 279},
      {2, 4, 3, 2, "   I've got another Zoret!", 293},
      {4, 4, 5, 0, "   I've got a Zoret!", 401},
      {2, 3, 3, 0, "   I've got a Zoret!", 303},
      {1, 3, 1, 0, "Well done - a Zoret!", 242},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line + " " + std::to_string(c.x));
    ExchangeTable table("GC", "", c.player);
    GameState& state = table.state;
    state.playerCount = c.players;
    state.targetZorets = c.target;
    state.zoretsHeld[c.player] = c.held;
    // The expected rows count from here: from row 14 the line lands in row 15.
    table.game().text().moveCursor(14, 1);
    rules::announceZoret(table.game());
    EXPECT_EQ(state.zoretsHeld[c.player], c.held + 1);
    const auto pauses = table.ofKind(platform::WaitKind::Pause);
    // Stops the test here on a mismatch, since pauses[0] is read next.
    ASSERT_EQ(pauses.size(), 1u);
    EXPECT_EQ(ExchangeTable::row(pauses[0], 15), atColumn(9, c.line));
    // A first zoret leaves an empty row below its line, a later one does not.
    EXPECT_EQ(table.game().text().cursorRow(), c.held == 0 ? 17 : 16);
    EXPECT_EQ(table.game().text().cursorColumn(), 1);
    EXPECT_EQ(table.game().draw.drawX, c.x);
    // Takes the emblem's number counted from 1, hence held + 1.
    EXPECT_EQ(rules::zoretEmblemX(c.player, c.held + 1, c.target, c.players), c.x);
    // White on the left of the S-shaped curve, black on its right.
    EXPECT_EQ(table.test.pixel(c.x + 5, 300), 1);
    EXPECT_EQ(table.test.pixel(c.x + 28, 300), 2);
    EXPECT_EQ(table.test.pixel(c.x, 300), 0);
    EXPECT_EQ(table.test.pixel(c.x + 33, 300), 0);
  }
}

}  // namespace
}  // namespace zoret::testing
