// Ten thousand whole games, half with three players and half with four, each from a fixed seed so
// that any failure replays. Half are autoplayed and must end by a win or a stall; the other half
// are random keys, biased towards the keys the game answers to, with the autoplayer stepping in
// between bursts. Nothing may crash, and the game is checked after every step.
#include <gtest/gtest.h>

#include <string>

#include "game/random.h"
#include "support/autoplayed_game.h"

namespace zoret::testing {
namespace {

using platform::WaitKind;

// The games are cut into shards that the test runner can spread over the cores.
constexpr int kShards = 10;
constexpr int kGamesPerShard = 500;  // per half: 10 x 500 x 2 = 10,000 games

// The shard's games: players and seed of its n-th game.
int playersOf(int game) {
  return game % 2 == 0 ? 3 : 4;
}

struct Soak : AutoplayedGame {
  explicit Soak(float autoplaySeed) : AutoplayedGame(autoplaySeed) {}

  // The set-up answers of the game `players` with the fixed seed `seed`.
  std::string setUpAnswer(Question question, int players, int seed) const {
    switch (question) {
      case Question::PlayerCount:
        return std::to_string(players) + "\n";
      case Question::FixedSeed:
        return "y\n";
      case Question::SeedNumber:
        return std::to_string(seed) + "\n";
      case Question::Target:
        return "\n";
      default:
        return "";
    }
  }

  // Runs the program with the game checked after every step; the status it ended with.
  int run(std::string& fault) {
    return runChecked(fault, [this](const Game&, Step next) {
      if (next == Step::EndOfGame) {
        ++gamesEnded;
      }
    });
  }

  int gamesEnded = 0;
};

class SoakShard : public ::testing::TestWithParam<int> {};

// One program plays the shard's games one after another, "y" at each offer of another game.
TEST_P(SoakShard, AutoplayedGamesEndByAWinOrAStall) {
  const int shard = GetParam();
  Soak soak(static_cast<float>(shard));
  int played = 0;  // games set up so far
  int wins = 0;
  int abandonedBefore = 0;
  const auto seedOf = [shard](int game) { return shard * kGamesPerShard + game / 2 + 1; };
  soak.host.setWaitObserver([&](WaitKind kind) {
    const Question question = questionOf(soak.host.question());
    if (kind == WaitKind::Pause || soak.host.keysLeft() > 0) {
      return;
    }
    if (question == Question::PlayerCount) {
      ++played;
    }
    if (question == Question::AnotherGame) {
      const GameState& state = soak.game.state;
      const bool won = state.zoretsHeld[state.currentPlayer] == state.targetZorets;
      const bool abandoned = soak.autoplayer.gamesAbandoned() > abandonedBefore;
      abandonedBefore = soak.autoplayer.gamesAbandoned();
      wins += won ? 1 : 0;
      EXPECT_NE(won, abandoned) << playersOf(played - 1) << " players, seed " << seedOf(played - 1);
      soak.host.addKeys(platform::KeyQueue::ofScript(played < kGamesPerShard ? "y" : "n"));
      return;
    }
    soak.host.addKeys(platform::KeyQueue::ofScript(
        soak.setUpAnswer(question, playersOf(played - 1), seedOf(played - 1))));
  });
  std::string fault;
  EXPECT_EQ(soak.run(fault), 0);
  EXPECT_EQ(fault, "") << "in the game of " << playersOf(played - 1) << " players, seed "
                       << seedOf(played - 1);
  EXPECT_EQ(played, kGamesPerShard);
  EXPECT_EQ(soak.gamesEnded, kGamesPerShard);
  // Most games are won; a few stall.
  EXPECT_GT(wins, kGamesPerShard * 9 / 10);
}

// Keys a player might press anywhere, weighted towards action codes, digits, commas and Enter.
constexpr std::string_view kKeys =
    "tbldfptbldfptbldfp"
    "01234567890123456789,,,,\n\n\n\n\n\n"
    "yynnNYq e.-\b\x1b\tx";

// Each game: its set-up answered, then bursts of random keys, and after each burst the
// autoplayer plays for a while. The game ends by itself or when the last burst has run out.
TEST_P(SoakShard, RandomKeysWithAutoplayBetweenBurstsNeverBreakTheGame) {
  const int shard = GetParam();
  int autoplayed = 0;
  int dealt = 0;
  for (int n = 0; n < kGamesPerShard; ++n) {
    const int players = playersOf(n);
    const int seed = 5000 + shard * kGamesPerShard / 2 + n / 2;
    SCOPED_TRACE(std::to_string(players) + " players, seed " + std::to_string(seed));
    Soak soak(static_cast<float>(seed));
    soak.autoplayer.setActive(false);
    Random random;
    random.seed(static_cast<float>(seed));
    int burstsLeft = 8;
    int autoplayWaits = 0;
    bool inPlay = false;
    soak.host.setWaitObserver([&](WaitKind kind) {
      if (kind == WaitKind::Pause || soak.host.keysLeft() > 0) {
        return;
      }
      const std::string answer = soak.setUpAnswer(questionOf(soak.host.question()), players, seed);
      if (!answer.empty()) {
        soak.host.addKeys(platform::KeyQueue::ofScript(answer));
        return;
      }
      if (!inPlay) {
        inPlay = true;
        ++dealt;
      }
      if (autoplayWaits > 0) {
        --autoplayWaits;
        ++autoplayed;
        soak.autoplayer.setActive(true);
        return;
      }
      soak.autoplayer.setActive(false);
      if (burstsLeft == 0) {
        return;  // the script has run out
      }
      --burstsLeft;
      std::string burst;
      for (int k = random.upTo(60); k > 0; --k) {
        burst += kKeys[static_cast<std::size_t>(random.upTo(static_cast<int>(kKeys.size())) - 1)];
      }
      soak.host.addKeys(platform::KeyQueue::ofScript(burst));
      autoplayWaits = random.upTo(40);
    });
    std::string fault;
    const int status = soak.run(fault);
    EXPECT_TRUE(status == 0 || status == platform::kExitScriptUsedUp) << status;
    EXPECT_EQ(fault, "");
  }
  EXPECT_EQ(dealt, kGamesPerShard);
  EXPECT_GT(autoplayed, kGamesPerShard * 5);
}

INSTANTIATE_TEST_SUITE_P(Shards, SoakShard, ::testing::Range(0, kShards));

}  // namespace
}  // namespace zoret::testing
