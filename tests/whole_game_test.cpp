// Whole games from the deal to the winner, the human's side played by a plain test player and
// the others by the computer players.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "flow/program.h"
#include "game/invariants.h"
#include "support/human_player.h"
#include "support/program_script.h"

namespace zoret::testing {
namespace {

struct WholeGame {
  int status = -1;
  int winner = 0;
  bool humanWasClose = false;  // one zoret short of the target at the end
  std::string firstFault;
  std::vector<int> turns;             // whose turn each turn start was
  std::vector<std::string> passings;  // row 27 each time the turn passed on
  int waits = 0;
  std::array<std::string, platform::kTextRows> lastScreen;
};

constexpr std::size_t kPassingsRead = 24;

WholeGame playWholeGame(int players, int seed) {
  WholeGame result;
  TestGame test;
  HumanPlayer human(test, players, seed, [&](platform::WaitKind kind) {
    // Row 27 is read for the first rounds only, and only when its cell at column 14 is not the
    // bare PLAY pane: reading the screen back takes a while.
    if (kind == platform::WaitKind::Pause && result.passings.size() < kPassingsRead &&
        test.pixel(111, 215) != 10) {
      const std::string row27 = platform::readTextRows(test.screen)[26];
      if (!row27.empty()) {
        result.passings.push_back(row27);
      }
    }
  });
  const auto afterStep = [&](const Game& game, Step next) {
    const GameState& state = game.state;
    if (next == Step::StartTurn) {
      result.turns.push_back(state.currentPlayer);
    }
    if (next == Step::EndOfGame && result.winner == 0) {
      for (int p = 1; p <= state.playerCount; ++p) {
        if (state.zoretsHeld[p] == state.targetZorets) {
          result.winner = p;
        }
        result.humanWasClose = state.zoretsHeld[kHuman] == state.targetZorets - 1;
      }
    }
    if (result.firstFault.empty() && next != Step::NewGame) {
      result.firstFault = conservationFault(state);
    }
  };
  try {
    flow::runProgram(test.game, afterStep);
    result.status = 0;
  } catch (const platform::ProgramEnd& end) {
    result.status = end.exitStatus;
  }
  result.waits = human.waits();
  result.lastScreen = platform::readTextRows(test.screen);
  return result;
}

TEST(WholeGame, ComputerPlayersPlayEveryGameToAWinner) {
  int computerWins = 0;
  for (int players : {3, 4}) {
    for (int seed : {1, 2, 3, 4, 5}) {
      SCOPED_TRACE(std::to_string(players) + " players, seed " + std::to_string(seed));
      const WholeGame game = playWholeGame(players, seed);
      // The game ends with its winner, and the program when no other game is wanted.
      EXPECT_EQ(game.status, 0);
      EXPECT_NE(game.winner, 0);
      EXPECT_EQ(game.firstFault, "");
      computerWins += game.winner > 1;
      // The result stands on the last screen.
      const auto& rows = game.lastScreen;
      const std::string result = game.winner == 1     ? atColumn(9, "The game is yours!")
                                 : game.humanWasClose ? atColumn(7, "Better luck next time.")
                                                      : atColumn(7, "That was a thrashing!");
      EXPECT_NE(std::find(rows.begin(), rows.end(), result), rows.end()) << result;
      // The turn goes round 1, 2, 3 (, 4), 1 from whoever starts, and each passing of the turn
      // names the next player on row 27.
      ASSERT_FALSE(game.turns.empty());
      std::vector<std::string> expected;
      for (std::size_t i = 1; i < game.turns.size(); ++i) {
        ASSERT_EQ(game.turns[i], game.turns[i - 1] % players + 1) << "turn " << i;
        const int next = game.turns[i];
        if (expected.size() < kPassingsRead) {
          expected.push_back(atColumn(
              14, next == 1 ? "    Your turn" : "Player " + std::to_string(next) + "'s turn"));
        }
      }
      EXPECT_EQ(game.passings, expected);
    }
  }
  EXPECT_GE(computerWins, 1);
}

TEST(WholeGame, AFixedSeedRepeatsTheWholeGame) {
  const WholeGame first = playWholeGame(4, 7);
  const WholeGame again = playWholeGame(4, 7);
  EXPECT_EQ(first.winner, again.winner);
  EXPECT_EQ(first.turns, again.turns);
  EXPECT_EQ(first.waits, again.waits);
  EXPECT_EQ(first.lastScreen, again.lastScreen);
  const WholeGame other = playWholeGame(4, 8);
  EXPECT_NE(first.turns, other.turns);
}

}  // namespace
}  // namespace zoret::testing
