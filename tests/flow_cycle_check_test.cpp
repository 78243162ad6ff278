#include "flow/cycle_check.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/exchange_table.h"

namespace zoret::testing {
namespace {

TEST(CycleCheck, EachFaultIsFoundWhereTheCycleLooksForIt) {
  struct Case {
    const char* what;
    Step last;
    Step next;
    std::function<void(GameState&)> spoil;
    const char* words;  // part of the description, "" for a sound state
  };
  const Case cases[] = {
      {"a sound table", Step::StartTurn, Step::ShowTurnBanner, [](GameState&) {}, ""},
      {"a lost card", Step::ShowTurnBanner, Step::ActionPrompt,
       [](GameState& s) { s.hand[2][s.handCount[2]--].clear(); }, "commons are in play"},
      {"zorets past the target", Step::EndTurn, Step::StartTurn,
       [](GameState& s) { s.zoretsHeld[3] = s.targetZorets + 1; }, "player 3 holds"},
      {"a flag left at the turn start", Step::StartTurn, Step::ShowTurnBanner,
       [](GameState& s) { s.bonusTakenThisTurn = 1; }, "turn flag"},
      // Within a turn the flag is the turn's own.
      {"a flag within the turn", Step::ResumeTurn, Step::ShowTurnBanner,
       [](GameState& s) { s.bonusTakenThisTurn = 1; }, ""},
      {"an offered card left after an exchange", Step::FinishExchange, Step::ResumeTurn,
       [](GameState& s) { s.offeredCard[2] = "RB 3h"; }, "offered entry 2"},
      {"a return count left after an exchange", Step::FinishExchange, Step::ResumeTurn,
       [](GameState& s) { s.returnCount = 2; }, "exchange's flags"},
      // A cancelled input may leave its entries; only a finished exchange clears them.
      {"an offered card after a cancel", Step::ActionPrompt, Step::ResumeTurn,
       [](GameState& s) { s.offeredCard[2] = "RB 3h"; }, ""},
      // Between games nothing is looked at.
      {"a new game", Step::EndOfGame, Step::NewGame,
       [](GameState& s) { s.hand[2][s.handCount[2]--].clear(); }, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ExchangeTable table("BC RB TT OQ GV", "YC RC");
    flow::CycleCheck check;
    // The step before: the check remembers which step ran last.
    ASSERT_EQ(check.afterStep(table.state, c.last), "");
    c.spoil(table.state);
    const std::string fault = check.afterStep(table.state, c.next);
    if (*c.words == '\0') {
      EXPECT_EQ(fault, "");
    } else {
      EXPECT_NE(fault.find(c.words), std::string::npos) << fault;
    }
  }
}

}  // namespace
}  // namespace zoret::testing
