// The outcome of --simulate's games seed by seed: the winner and the number of turns of every
// game from seeds 1 to 300, at three and at four players, as the game played them when the
// table was written. Any change to a rule, a random draw or a computer player's choice moves
// some seed's line, and the test names the first one that moved.
//
// The table is made again only for a change meant to alter the games:
//   ZORET_UPDATE_SEEDS=1 build/dev/tests/zoret_tests --gtest_filter='SimulateSeeds*'
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/simulation.h"
#include "support/table_check.h"

namespace zoret::testing {
namespace {

constexpr int kLastSeed = 300;

std::string tablePath() {
  return std::string(ZORET_FIXTURES) + "/simulate-seeds.txt";
}

std::string playedTable() {
  std::string table = "# players seed winner turns (winner 0: unfinished)\n";
  for (int players = 3; players <= 4; ++players) {
    for (int seed = 1; seed <= kLastSeed; ++seed) {
      const app::GameResult result = app::playAutoplayedGame(players, seed, platform::Drawing::Off);
      table += std::to_string(players) + ' ' + std::to_string(seed) + ' ' +
               std::to_string(result.winner) + ' ' + std::to_string(result.turns) + '\n';
    }
  }
  return table;
}

TEST(SimulateSeeds, EverySeedEndsAsTheTableSays) {
  const std::string played = playedTable();
  expectTheTable(played, tablePath(), "ZORET_UPDATE_SEEDS");
  EXPECT_EQ(std::count(played.begin(), played.end(), '\n'), 1 + 2 * kLastSeed);
}

}  // namespace
}  // namespace zoret::testing
