/*
 * Puts the conservation check to tables that are sound, spoiled on purpose, or reached by play.
 * The check answers with an empty string when the cards add up and otherwise with a text, in which
 * the tests look for a few telling words. The last test plays whole games on random but repeatable
 * answers and runs the check from the step observer, between one step and the next.
 */
#include "game/invariants.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "flow/program.h"
#include "support/exchange_table.h"

namespace zoret::testing {
namespace {

TEST(Conservation, ALaidOutTableIsSound) {
  ExchangeTable table("BC RB TT OQ GV", "YC RC");
  EXPECT_EQ(conservationFault(table.state), "");
}

TEST(Conservation, EachFaultIsFound) {
  struct Case {
    const char* what;
    std::function<void(GameState&)> spoil;
    // Where this is empty, find gives 0 for whatever text there is, so the case asks only that
    // some fault is reported.
    const char* words;  // part of the description
  };
  // A sound table has 18 commons: one lost gives 17, one copied 19. A swap for another colour
  // keeps the 18, so only the count of each colour can show it.
  const Case cases[] = {
      {"a common lost", [](GameState& s) { s.hand[2][s.handCount[2]--].clear(); },
       "17 commons are in play"},
      {"a common made", [](GameState& s) { s.discards[++s.discardCount] = s.hand[2][1]; },
       "19 commons are in play"},
      {"a common of a colour too many",
       [](GameState& s) { s.hand[1][1] = s.hand[1][1] == "BC 1c" ? "RC 1h" : "BC 1c"; },
       "held 4 times"},
      {"a ranked card taken twice",
       [](GameState& s) { s.hand[2][++s.handCount[2]] = s.layout[1][s.layoutHeight[1]]; },
       "column 1 and the hands hold 7"},
      {"a ranked card in two places",
       [](GameState& s) { s.hand[2][1] = s.layout[2][s.layoutHeight[2]]; }, ""},
      {"a gap in a hand", [](GameState& s) { s.hand[3][1].clear(); }, "player 3's slot 1"},
      {"a card in the wrong column", [](GameState& s) { s.layout[1][1] = "BT 7c"; },
       "column 1 position 1"},
      {"a ranked card in the deck", [](GameState& s) { s.deck[1] = "GB 3c"; }, "deck position 1"},
      {"a column too high", [](GameState& s) { s.layoutHeight[3] = 7; }, "7 cards high"},
      {"a hand count past its room", [](GameState& s) { s.handCount[1] = kHandSlots + 1; },
       "player 1 holds"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ExchangeTable table("BC RB TT OQ GV", "YC RC");
    c.spoil(table.state);
    const std::string fault = conservationFault(table.state);
    EXPECT_NE(fault, "");
    EXPECT_NE(fault.find(c.words), std::string::npos) << fault;
  }
}

TEST(Conservation, TheWinningZoretsCardsLeaveTheGame) {
  ExchangeTable table("BC GV RV");
  GameState& state = table.state;
  // The hand is emptied from its end and its count lowered to match, so no gap is left and the
  // missing cards alone make the fault.
  state.hand[1][2].clear();
  state.hand[1][3].clear();
  state.handCount[1] = 1;
  EXPECT_NE(conservationFault(state), "");
  state.zoretsHeld[1] = state.targetZorets;
  EXPECT_EQ(conservationFault(state), "");
}

// Random answers of a player who mostly trades, buys and leaps with the first few slots.
std::string exchangeKeys(float seed, int count) {
  static constexpr std::string_view kAnswers[] = {
      "t1,2\n",
      "t3,4\n",
      "t1,5\n",
      "t2,6\n",
      "t7,8\n",
      "t1,3\n",
      "b3\n1\n2\n3\n",
      "b3\n4\n5\n6\n",
      "b4\n1\n3\n5\n7\n",
      "l4\n1\n2\n3\n4\n",
      "l5\n2\n3\n4\n5\n6\n",
      "1",
      "2",
      "3",
      "y",
      "y",
      "n",
      "p",
      "d",
      "f",
      "0",
      "\n",
  };
  Random random;
  random.seed(seed);
  std::string keys = "3\nn\n\n";  // three players, no fixed seed, the usual target
  for (int i = 0; i < count; ++i) {
    // The draw has to start at 1 for this index: 1 to 22 becomes 0 to 21. The answer "y" stands
    // twice in the table and so comes up twice as often as "n".
    keys += kAnswers[static_cast<std::size_t>(random.upTo(std::size(kAnswers)) - 1)];
  }
  return keys;
}

TEST(Conservation, HoldsAfterEveryStepOfWholeGames) {
  int exchanges = 0;
  int steps = 0;
  for (int seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    // Each round has its own clock start, 3 to 36 past the base, as well as its own keys.
    TestGame test("", clockWhoseStarterIs(3, 1) + seed * 3);
    test.type(exchangeKeys(static_cast<float>(seed), 1000));
    bool failed = false;
    const flow::StepObserver check = [&](const Game& game, Step next) {
      // Between games nothing is dealt: a new game deals afresh.
      if (failed || next == Step::NewGame || next == Step::EndProgram) {
        return;
      }
      ++steps;
      exchanges += next == Step::FinishExchange && game.state.exchangedThisTurn == 1 ? 1 : 0;
      const std::string fault = conservationFault(game.state);
      if (!fault.empty()) {
        failed = true;
        ADD_FAILURE() << "after a step, before " << static_cast<int>(next) << ": " << fault;
      }
    };
    try {
      // Running out of keys ends the program by an exception, which is caught so that the next
      // seed gets its turn.
      flow::runProgram(test.game, check);
    } catch (const platform::ProgramEnd&) {
    }
  }
  // Without these floors the test would pass even if the games stalled early and the check hardly
  // ran.
  EXPECT_GT(steps, 500);
  EXPECT_GT(exchanges, 50) << exchanges;
}

}  // namespace
}  // namespace zoret::testing
