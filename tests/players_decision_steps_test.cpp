#include "players/decision_steps.h"

#include <gtest/gtest.h>

#include <string>

namespace zoret::players {
namespace {

// Player 1 holds a B CO, an R CO, a T BI, an O BI and a G TR in slots 1 to 5.
GameState handOfFive() {
  GameState state;
  state.fillConstantTables();
  state.playerCount = 3;
  state.currentPlayer = 1;
  state.hand[1][1] = makeCardCode('B', "CO", 1);
  state.hand[1][2] = makeCardCode('R', "CO", 1);
  state.hand[1][3] = makeCardCode('T', "BI", 3);
  state.hand[1][4] = makeCardCode('O', "BI", 3);
  state.hand[1][5] = makeCardCode('G', "TR", 7);
  state.handCount[1] = 5;
  return state;
}

ComputerMove move(MoveKind kind, std::initializer_list<int> slots = {}) {
  return {kind, slotList(slots)};
}

// Every step of the list has a reason whose every part is known, whatever move it is given.
TEST(DecisionSteps, EveryStepHasAReason) {
  const GameState state = handOfFive();
  for (const int step : kStepNumbers) {
    SCOPED_TRACE(step);
    for (const MoveKind kind : {MoveKind::Trade, MoveKind::Purchase, MoveKind::Leap, MoveKind::Draw,
                                MoveKind::Flip, MoveKind::Pass, MoveKind::EndTurn}) {
      const std::string reason = stepReason(state, step, move(kind, {3, 4}));
      EXPECT_FALSE(reason.empty());
      EXPECT_EQ(reason.find_first_of("{}"), std::string::npos) << reason;
    }
  }
}

struct ReasonCase {
  int step;
  ComputerMove move;
  const char* reason;
};

// A reason names the move's cards where its words ask for them, and the last steps say what
// the move is.
TEST(DecisionSteps, AReasonNamesTheMove) {
  GameState state = handOfFive();
  const ReasonCase cases[] = {
      {1, move(MoveKind::Trade, {3, 4}), "two VIs win the deciding zoret"},
      {4, move(MoveKind::Trade, {3, 4}), "a bonus pair of BIs"},
      {6, move(MoveKind::Trade, {1, 2}), "the trade completes a pair of BIs"},
      {7, move(MoveKind::Leap, {1, 2, 3, 4}), "4 commons of different colours"},
      {13, move(MoveKind::EndTurn), "no further exchange this turn"},
      {14, move(MoveKind::Trade, {5, 5}), "a trading pair of TRs, the hand being large"},
      {17, move(MoveKind::Trade, {1, 2}), "a trading pair of commons"},
      {17, move(MoveKind::Draw), "a draw from the deck"},
      {17, move(MoveKind::Flip), "the discards flipped into a new deck"},
      {18, move(MoveKind::Purchase, {1, 2}), "the cheapest purchase that can be paid"},
      {18, move(MoveKind::Pass), "nothing can be exchanged, drawn or flipped"},
      // No step at all: the move tells it.
      {0, move(MoveKind::EndTurn), "no further exchange this turn"},
      {19, move(MoveKind::Draw), "a draw from the deck"},
  };
  for (const ReasonCase& c : cases) {
    EXPECT_EQ(stepReason(state, c.step, c.move), c.reason) << c.step;
  }
  state.deckCount = 3;
  EXPECT_EQ(stepReason(state, 18, move(MoveKind::Pass)),
            "no exchange, and a pass is refused while a pile holds cards");
}

}  // namespace
}  // namespace zoret::players
