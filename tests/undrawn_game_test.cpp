// A game played without drawing is the game played with it: whole autoplayed games of three and
// four players, one drawn and one not from the same seed, have the same game state and the same
// random numbers after every step. Only the display's own values (the drawing values of the
// shapes, the text cursor) may differ.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/game.h"
#include "support/autoplayed_game.h"

namespace zoret::testing {
namespace {

// The game and its random numbers after one step, and the step that came next.
struct AfterStep {
  GameState state;
  Random random;
  Step next = Step::NewGame;
};

// A headless game of `players` from the fixed seed `seed`, its human seat autoplayed and the
// offer of another game declined; every step as it ended.
std::vector<AfterStep> playedSteps(int players, int seed, platform::Drawing drawing) {
  AutoplayedGame play(players, seed, drawing);
  std::vector<AfterStep> steps;
  // A game whose seat was handed back ends when the set-up keys are used up: unfinished.
  play.run([&steps](const Game& played, Step next) {
    steps.push_back({played.state, played.random, next});
  });
  return steps;
}

TEST(UndrawnGame, HasTheStateOfTheDrawnGameAfterEveryStep) {
  for (int players : {3, 4}) {
    for (int seed = 1; seed <= 4; ++seed) {
      SCOPED_TRACE(std::to_string(players) + " players, seed " + std::to_string(seed));
      const std::vector<AfterStep> drawn = playedSteps(players, seed, platform::Drawing::On);
      const std::vector<AfterStep> undrawn = playedSteps(players, seed, platform::Drawing::Off);
      ASSERT_GT(drawn.size(), 100u);
      ASSERT_EQ(undrawn.size(), drawn.size());
      for (std::size_t i = 0; i < drawn.size(); ++i) {
        ASSERT_EQ(undrawn[i].next, drawn[i].next) << "after step " << i;
        ASSERT_TRUE(undrawn[i].state == drawn[i].state) << "the game state after step " << i;
        ASSERT_TRUE(undrawn[i].random == drawn[i].random) << "the random numbers after step " << i;
      }
    }
  }
}

}  // namespace
}  // namespace zoret::testing
