// Long runs of random keys through the whole program: it must never crash, hang or lose a card,
// whatever is typed.
#include <gtest/gtest.h>

#include <string>

#include "game/random.h"
#include "support/program_script.h"

namespace zoret::testing {
namespace {

// Keys a player might press anywhere, weighted towards the ones the game answers to.
std::string randomKeys(float seed, int count) {
  static constexpr std::string_view kKeys =
      "0123456789,.-e \n\n\n\b"
      "tbldfpqdfpdfp"
      "yynnNYx"
      "\x1b\t";
  Random random;
  random.seed(seed);
  std::string keys = "3\n";  // a first game is always set up; later answers are random
  for (int i = 0; i < count; ++i) {
    keys += kKeys[static_cast<std::size_t>(random.upTo(static_cast<int>(kKeys.size())) - 1)];
  }
  return keys;
}

TEST(Soak, RandomKeysNeverBreakTheGame) {
  int turnWaits = 0;
  for (int seed = 1; seed <= 25; ++seed) {
    SCOPED_TRACE(seed);
    TestGame test;
    const GameState& state = test.game.state;
    test.host.setWaitObserver([&](platform::WaitKind kind) {
      // Single-key waits belong to the turns, where every card is somewhere.
      if (kind != platform::WaitKind::Key) {
        return;
      }
      ++turnWaits;
      ASSERT_EQ(state.commonsInPlay(), 6 * state.playerCount);
      for (int p = 1; p <= state.playerCount; ++p) {
        ASSERT_GE(state.handCount[p], 0);
        ASSERT_LE(state.handCount[p], kHandSlots);
      }
      ASSERT_LE(state.deckCount, kPileCapacity);
      ASSERT_LE(state.discardCount, kPileCapacity);
    });
    test.type(randomKeys(static_cast<float>(seed), 3000));
    const int status = runScript(test);
    EXPECT_TRUE(status == 0 || status == platform::kExitScriptUsedUp) << status;
  }
  // Some runs end early (an "e" before a computer player's turn ends the program), but the
  // runs together must have spent a good while in the turns.
  EXPECT_GT(turnWaits, 500);
}

}  // namespace
}  // namespace zoret::testing
