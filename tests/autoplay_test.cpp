#include "players/autoplayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/simulation.h"
#include "flow/program.h"
#include "game/game.h"
#include "platform/hosts/headless_host.h"
#include "rules/buy.h"
#include "support/autoplayed_game.h"
#include "support/clock_host.h"
#include "support/run_zoret.h"

namespace zoret::testing {
namespace {

using app::setUpKeys;

TEST(Autoplay, GamesEndByAWinOrAStallWithTheSeatTypingOnlyKeys) {
  int wins = 0;
  int humanWins = 0;
  for (int players : {3, 4}) {
    for (int seed = 1; seed <= 30; ++seed) {
      SCOPED_TRACE(std::to_string(players) + " players, seed " + std::to_string(seed));
      AutoplayedGame play(setUpKeys(players, seed));
      std::string fault;
      const int status = play.runChecked(fault, [&](const Game& game, Step) {
        // The seat's choices never reach the game's state: on the human's turn no computer
        // move is ever marked.
        if (fault.empty() && game.state.humanPlays() && game.state.moveFound) {
          fault = "moveFound is set on the human's turn";
        }
      });
      EXPECT_EQ(fault, "");
      // The offer of another game is declined, and the program ends by itself.
      EXPECT_EQ(status, 0);
      const GameState& state = play.game.state;
      const bool won = state.zoretsHeld[state.currentPlayer] == state.targetZorets;
      EXPECT_NE(won, play.autoplayer.gamesAbandoned() == 1);
      wins += won ? 1 : 0;
      humanWins += won && state.currentPlayer == kHuman ? 1 : 0;
    }
  }
  // The seat plays as well as the computer players do.
  EXPECT_GT(wins, 50);
  EXPECT_GT(humanWins, 8);
}

TEST(Autoplay, TheSetUpQuestionsAreNeverItsOwn) {
  AutoplayedGame play("3\n");
  std::vector<Question> asked;
  play.host.setWaitObserver([&](platform::WaitKind kind) {
    if (kind != platform::WaitKind::Pause) {
      asked.push_back(questionOf(play.host.question()));
    }
  });
  EXPECT_EQ(play.run(), platform::kExitScriptUsedUp);
  EXPECT_EQ(asked, (std::vector<Question>{Question::PlayerCount, Question::FixedSeed}));
}

TEST(Autoplay, InTheWindowTheSetUpIsThePlayersAndAKeyLaterHandsTheSeatBack) {
  ClockHost keyboard;
  players::Autoplayer autoplayer(keyboard, players::AutoplayPace::Game,
                                 players::AnotherGame::LeftToThePlayer, 1.0f);
  GameState state;
  autoplayer.watch(state);
  // The set-up answers go to the game.
  keyboard.press("3");
  autoplayer.beginWait(platform::WaitKind::Line, questionId(Question::PlayerCount));
  EXPECT_EQ(autoplayer.takeKey(), "3");
  EXPECT_TRUE(autoplayer.active());
  // Once the game is dealt, a key from the player is the handover and reaches nothing.
  keyboard.press("x");
  autoplayer.beginWait(platform::WaitKind::Blink, questionId(Question::AnyKey));
  EXPECT_FALSE(autoplayer.active());
  EXPECT_EQ(keyboard.keysLeft(), 0u);
  EXPECT_EQ(autoplayer.takeKey(), std::nullopt);
  // From then on the player plays.
  keyboard.press("d");
  autoplayer.beginWait(platform::WaitKind::Key, questionId(Question::Action));
  EXPECT_EQ(autoplayer.takeKey(), "d");
}

TEST(Autoplay, InTheWindowTheOfferOfAnotherGameIsThePlayers) {
  ClockHost keyboard;
  players::Autoplayer autoplayer(keyboard, players::AutoplayPace::Game,
                                 players::AnotherGame::LeftToThePlayer, 1.0f);
  GameState state;
  autoplayer.watch(state);
  autoplayer.beginWait(platform::WaitKind::Blink, questionId(Question::AnyKey));
  // The player's "y" answers the offer and leaves the seat autoplayed.
  keyboard.press("y");
  autoplayer.beginWait(platform::WaitKind::Blink, questionId(Question::AnotherGame));
  EXPECT_EQ(autoplayer.takeKey(), "y");
  EXPECT_TRUE(autoplayer.active());
}

TEST(Autoplay, NamesTheTenthOfferedCardAtTheOrderPromptWithZero) {
  // A purchase of ten cards whose two BIs, offered last, go back in an order the seat chooses.
  AutoplayedGame autoplayed("10\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n");
  GameState& state = autoplayed.game.state;
  state.fillConstantTables();
  state.playerCount = 3;
  state.currentPlayer = kHuman;
  state.layoutFullRedraw = false;
  state.pickUpPhrase = "You pick up";
  const char* held[] = {"BC 1c", "RC 1h", "TC 1c", "OC 1h", "GC 1c",
                        "YC 1h", "BC 1c", "RC 1h", "RB 3h", "TB 3c"};
  state.handCount[kHuman] = 10;
  for (int s = 1; s <= 10; ++s) {
    state.hand[kHuman][s] = held[s - 1];
  }
  state.layoutHeight[1] = 0;
  state.layoutHeight[2] = 1;
  state.layout[2][1] = "OT 7h";
  // The seat answers the order itself, so the purchase ends without a key of the host's.
  EXPECT_EQ(rules::buy(autoplayed.game), Step::FinishExchange);
  EXPECT_EQ(state.handCount[kHuman], 1);
  EXPECT_EQ(state.hand[kHuman][1], "OT 7h");
  ASSERT_EQ(state.layoutHeight[1], 2);
  EXPECT_NE(state.layout[1][1], state.layout[1][2]);
  for (int r = 1; r <= 2; ++r) {
    EXPECT_TRUE(state.layout[1][r] == "RB 3h" || state.layout[1][r] == "TB 3c");
  }
}

TEST(Autoplay, ARecordingOfAnAutoplayedGameReplaysWithoutAutoplay) {
  const ScratchDir scratch;
  const std::string recording = (scratch / "autoplayed.rec").string();
  const RunResult played = runZoret({"--headless", "--autoplay", "--keys-text", "4\\ny\\n7\\n\\n",
                                     "--record", recording, "--dump-text"});
  ASSERT_EQ(played.exitStatus, 0) << played.err;
  EXPECT_NE(played.out.find("If you want another game, press <y>"), std::string::npos)
      << played.out;
  const RunResult replayed = runZoret({"--headless", "--replay", recording, "--dump-text"});
  EXPECT_EQ(replayed.exitStatus, 0) << replayed.err;
  EXPECT_EQ(replayed.out, played.out);
}

TEST(Simulate, TheSameGamesGiveTheSameResultsOnAnyNumberOfThreads) {
  const app::Options::Simulation simulation{40, 3, 101, std::nullopt};
  const std::vector<app::GameResult> one = app::simulateGames(simulation, 1);
  EXPECT_EQ(app::simulateGames(simulation, 3), one);
  // Each is the game its seed deals, drawn or not: the display skips its work without drawing,
  // and nothing the game decides may depend on it.
  for (int i = 0; i < 40; i += 3) {
    EXPECT_EQ(app::playAutoplayedGame(3, 101 + i, platform::Drawing::On),
              one[static_cast<std::size_t>(i)])
        << "seed " << 101 + i;
  }
  int finished = 0;
  for (const app::GameResult& result : one) {
    finished += result.winner != 0 ? 1 : 0;
    EXPECT_GT(result.turns, 0);
  }
  EXPECT_GT(finished, 30);
}

// The turns --simulate counts are the steps to StartTurn that an observer chosen at run time
// sees, in the same game drawn.
TEST(Simulate, TheTurnsCountedAreTheStepsToStartTurnThatAnObserverSees) {
  for (int seed : {7, 8, 9}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    AutoplayedGame watched(4, seed, platform::Drawing::On);
    int observed = 0;
    const flow::StepObserver observer = [&observed](const Game&, Step next) {
      observed += next == Step::StartTurn ? 1 : 0;
    };
    EXPECT_EQ(watched.run(observer), 0);
    EXPECT_GT(observed, 0);
    EXPECT_EQ(app::playAutoplayedGame(4, seed, platform::Drawing::Off).turns, observed);
  }
}

TEST(Simulate, PrintsEachSeatTheUnfinishedGamesAndTheSpeed) {
  const RunResult run = runZoret({"--simulate", "12", "--players", "3", "--seed", "9988"});
  EXPECT_EQ(run.exitStatus, 0) << run.err;
  const std::vector<std::string> starts{"Player 1 (autoplayed): won ", "Player 2: won ",
                                        "Player 3: won ", "Unfinished: ", "Speed: "};
  std::size_t at = 0;
  for (const std::string& start : starts) {
    EXPECT_EQ(run.out.compare(at, start.size(), start), 0) << run.out;
    at = run.out.find('\n', at) + 1;
  }
  EXPECT_EQ(at, run.out.size()) << run.out;
  EXPECT_EQ(runZoret({"--simulate", "13", "--seed", "9988"}).exitStatus, 2);
}

// A seat that won nothing, and unfinished games when there are none, have no average to show.
TEST(Simulate, ReportsNoAverageWhereThereAreNoGames) {
  const std::vector<app::GameResult> results{{1, 30}, {1, 41}, {3, 20}};
  const std::string report = app::simulationReport(results, 3, 0.0, 1);
  EXPECT_EQ(report.substr(0, report.find("Speed: ")),
            "Player 1 (autoplayed): won 2 of 3 games, in 35.5 turns on average\n"
            "Player 2: won 0 of 3 games\n"
            "Player 3: won 1 of 3 games, in 20.0 turns on average\n"
            "Unfinished: 0 of 3 games\n");
  const std::string stalled = app::simulationReport({{0, 12}, {0, 15}}, 4, 1.0, 2);
  EXPECT_NE(stalled.find("Player 1 (autoplayed): won 0 of 2 games\n"), std::string::npos)
      << stalled;
  EXPECT_NE(stalled.find("Unfinished: 2 of 2 games, abandoned after 13.5 turns on average\n"),
            std::string::npos)
      << stalled;
}

}  // namespace
}  // namespace zoret::testing
