/*
 * Checks how the "Action:" prompt turns keys into steps, how a typed number becomes a hand slot,
 * and where a cancelled action leads. The prompt tests queue their keys first and then compare the
 * returned step with the screen rows recorded at each wait.
 */
#include "rules/action_input.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "support/program_script.h"

namespace zoret::testing {
namespace {

using platform::WaitKind;

// The member order matters: state refers into test, so test must be built before it. The
// constructor's body runs once waits exists too, so recordWaits can be given it.
struct Prompt {
  Prompt() {
    recordWaits(test, waits);
    state.playerCount = 3;
    state.currentPlayer = 1;
  }
  TestGame test;
  GameState& state = test.game.state;
  std::vector<WaitSnapshot> waits;
};

TEST(ActionPrompt, KeysThatAreNoCodeShowThePromptAgain) {
  Prompt prompt;
  // Upper-case letters, "e", and "l" before any exchange this turn are no codes.
  prompt.test.type("TelxD p");
  EXPECT_EQ(rules::actionPrompt(prompt.test.game), Step::EndTurn);
  const auto keys = waitsOfKind(prompt.waits, WaitKind::Key);
  // Six keys are turned down and the seventh, p, is taken. Passing is accepted because both piles
  // are empty in a new state.
  ASSERT_EQ(keys.size(), 7u);
  for (const WaitSnapshot& key : keys) {
    for (std::size_t row = 0; row < key.rows.size(); ++row) {
      // Rows are indexed from 0 here, so index 11 is screen row 12.
      EXPECT_EQ(key.rows[row], row == 11 ? atColumn(13, "Action:") : "") << row;
    }
  }
  EXPECT_EQ(platform::readTextRows(prompt.test.screen)[11], atColumn(13, "Action: Passing"));
}

TEST(ActionPrompt, CodesLeadToTheirActions) {
  struct Case {
    const char* key;
    Step next;
    const char* row12;
  };
  const Case cases[] = {
      {"p", Step::EndTurn, "Action: Passing"},
      {"q", Step::AbandonGame, "Action:q"},
      // Both refused with both piles empty: back to the prompt after "Try again".
      {"d", Step::ActionPrompt, "Action: Drawing"},
      {"f", Step::ActionPrompt, "Action: Flipping"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    Prompt prompt;
    prompt.test.type(c.key);
    EXPECT_EQ(rules::actionPrompt(prompt.test.game), c.next);
    // Row 12 at the refusal's pause, or at the end when there was none.
    const auto pauses = waitsOfKind(prompt.waits, WaitKind::Pause);
    // A refusal wipes the PLAY body after its pause, so its row has to come from the snapshot
    // taken at the pause.
    const auto rows = pauses.empty() ? platform::readTextRows(prompt.test.screen) : pauses[0].rows;
    EXPECT_EQ(rows[11], atColumn(13, c.row12));
  }
}

TEST(ActionPrompt, QuitEndsTheLineAfterTheEcho) {
  Prompt prompt;
  prompt.test.type("q");
  EXPECT_EQ(rules::actionPrompt(prompt.test.game), Step::AbandonGame);
  EXPECT_EQ(prompt.test.game.text().cursorRow(), 13);
  EXPECT_EQ(prompt.test.game.text().cursorColumn(), 1);
}

TEST(SlotCard, NearestWholeSlotWithinTheHand) {
  TestGame test;
  GameState& state = test.game.state;
  state.currentPlayer = 2;
  const char letters[] = "BRTOG";
  for (int s = 1; s <= 5; ++s) {
    state.hand[2][s] = makeCardCode(letters[s - 1], "CO", 1);
  }
  state.handCount[2] = 5;
  state.hand[2][6] = "YV36h";  // left over from an earlier, longer hand
  state.hand[1][1] = "YQ16h";  // another player's card
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // Halves go to the even neighbour: 2.5 gives 2 but 3.5 gives 4. The range is tested after
  // rounding, so 5.4 is still slot 5, while 5.5 becomes 6, past the hand's 5 cards, and gives 0.
  // NaN, infinity and huge numbers give 0 as well.
  const std::pair<float, int> cases[] = {
      {1, 1},    {5, 5},    {2.5f, 2},  {3.5f, 4},   {1.5f, 2}, {4.5f, 4}, {2.4f, 2},
      {2.6f, 3}, {5.4f, 5}, {5.5f, 0},  {6, 0},      {0.4f, 0}, {0.5f, 0}, {0, 0},
      {-1, 0},   {14, 0},   {1e30f, 0}, {-1e30f, 0}, {nan, 0},  {inf, 0},
  };
  for (auto [number, slot] : cases) {
    SCOPED_TRACE(number);
    EXPECT_EQ(rules::slotNumber(state, number), slot);
    EXPECT_EQ(rules::slotCard(state, number), slot == 0 ? "" : state.hand[2][slot]);
  }
}

TEST(CancelAction, GoingOnAfterAnExchangeElseTheSamePromptAgain) {
  TestGame test;
  GameState& state = test.game.state;
  state.exchangedThisTurn = 1;
  // A reply that cancelAction does not set itself, so the first half can show it untouched. The
  // second half needs "y", since ResumeTurn gives the same player another go unless the reply is
  // "n".
  state.reply = "t";
  EXPECT_EQ(rules::cancelAction(test.game), Step::FinishExchange);
  EXPECT_EQ(state.reply, "t");
  state.exchangedThisTurn = 0;
  EXPECT_EQ(rules::cancelAction(test.game), Step::ResumeTurn);
  EXPECT_EQ(state.reply, "y");
}

}  // namespace
}  // namespace zoret::testing
