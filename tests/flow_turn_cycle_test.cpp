#include "flow/turn_cycle.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/program_script.h"

namespace zoret::testing {
namespace {

using platform::WaitKind;

// The set-up answers for a game of `players` with the fixed seed `seed`, keeping the norm.
std::string setUp(int players, int seed) {
  return std::to_string(players) + "\ny\n" + std::to_string(seed) + "\n\n";
}

struct Play {
  explicit Play(double clockSeconds = 0.0) : test("", clockSeconds) {}
  int run(std::string_view script) {
    recordWaits(test, waits);
    test.type(script);
    return runScript(test);
  }
  const GameState& state() const { return test.game.state; }

  TestGame test;
  std::vector<WaitSnapshot> waits;
};

TEST(TurnCycle, ComputerBannerCountsItsCards) {
  // One turn in which the hand shrinks, the banner printed again over the last one each time.
  TestGame test;
  GameState& state = test.game.state;
  state.currentPlayer = 3;
  for (int cards : {11, 10, 9}) {
    SCOPED_TRACE(cards);
    state.handCount[3] = cards;
    for (int s = 1; s <= cards; ++s) {
      state.hand[3][s] = makeCardCode('B', "CO", 1);
    }
    // "e" was the last key: the computer player's action stops before any choice.
    state.reply = "e";
    EXPECT_EQ(flow::showTurnBanner(test.game), Step::EndProgram);
    const std::string count = std::to_string(cards);
    EXPECT_EQ(platform::readTextRows(test.screen)[9], " Player 3  (" + count + " Cards)");
  }
  // The cell after the shorter banner is the PLAY pane's again.
  EXPECT_EQ(test.pixel(8 * 20, 72), 10);
}

TEST(TurnCycle, OnlyLowerCaseNEndsTheTurnAtGoingOn) {
  const std::pair<const char*, Step> cases[] = {
      {"n", Step::EndTurn},
      {"N", Step::ShowTurnBanner},
      {"y", Step::ShowTurnBanner},
      {"\n", Step::ShowTurnBanner},
  };
  for (auto [key, after] : cases) {
    SCOPED_TRACE(key);
    TestGame test(key);
    GameState& state = test.game.state;
    state.currentPlayer = 1;
    state.exchangedThisTurn = 1;
    state.offeredCard[2] = "RB 3h";
    state.offeredValue[2] = 3;
    state.exchangeLevelValue = 3;
    EXPECT_EQ(flow::finishExchange(test.game), Step::ResumeTurn);
    EXPECT_EQ(state.reply, key == std::string("\n") ? "\r" : key);
    if (std::string(key) != "\n") {
      EXPECT_EQ(platform::readTextRows(test.screen)[24],
                atColumn(18, std::string("Going on? ") + key));
    }
    // The exchange is cleared, the turn's flag stays.
    EXPECT_EQ(state.offeredCard[2], "");
    EXPECT_EQ(state.offeredValue[2], 0);
    EXPECT_EQ(state.exchangeLevelValue, 0);
    EXPECT_EQ(state.exchangedThisTurn, 1);
    EXPECT_EQ(flow::resumeTurn(test.game), after);
    EXPECT_EQ(platform::readTextRows(test.screen)[24], "");
  }
}

TEST(TurnCycle, ComputerGoesOnAfterAnExchangeWithoutBeingAsked) {
  TestGame test;
  GameState& state = test.game.state;
  state.currentPlayer = 2;
  state.reply = "n";
  EXPECT_EQ(flow::finishExchange(test.game), Step::ResumeTurn);
  EXPECT_EQ(state.reply, "y");
  EXPECT_EQ(platform::readTextRows(test.screen)[24], "");
  EXPECT_EQ(flow::resumeTurn(test.game), Step::ShowTurnBanner);
}

struct WinCase {
  int winner;
  int humanZorets;
  int row;
  std::string text;
};

TEST(TurnCycle, TheWinningZoretEndsTheGame) {
  const WinCase cases[] = {
      {1, 3, 20, atColumn(9, "The game is yours!")},
      {2, 2, 21, atColumn(7, "Better luck next time.")},
      {4, 1, 21, atColumn(7, "That was a thrashing!")},
  };
  for (const WinCase& c : cases) {
    SCOPED_TRACE(c.text);
    TestGame test;
    std::vector<WaitSnapshot> waits;
    recordWaits(test, waits);
    GameState& state = test.game.state;
    state.playerCount = 4;
    state.targetZorets = 3;
    state.currentPlayer = c.winner;
    state.zoretsHeld[1] = c.humanZorets;
    state.zoretsHeld[c.winner] = 3;
    test.game.text().moveCursor(20, 1);
    EXPECT_EQ(flow::finishExchange(test.game), Step::EndOfGame);
    const auto rows = platform::readTextRows(test.screen);
    EXPECT_EQ(rows[static_cast<std::size_t>(c.row - 1)], c.text);
    if (c.winner != 1) {
      // The computer's zoret line is completed, then the pane is cleared for the verdict.
      ASSERT_EQ(waits.size(), 1u);
      EXPECT_EQ(waits[0].rows[19], atColumn(9, " and have won the game!"));
      EXPECT_EQ(rows[19], "");
    }
  }
}

TEST(TurnCycle, AbandonedGameShowsTheSeedOnlyWhenFixed) {
  struct Case {
    std::string seedAnswer;
    std::vector<std::string> endRows;  // rows 13 on, at the offer of another game
  };
  const Case cases[] = {
      {"n\n",
       {atColumn(10, "OK, game is abandoned"), atColumn(3, "If you want another game, press <y>")}},
      {"y\n" + std::to_string(seedWhoseStarterIs(3, 1)) + "\n",
       {atColumn(10, "OK, game is abandoned"), "",
        atColumn(3, "You chose a fixed random seed.  In case"),
        atColumn(3,
                 "you want a replay, the number was " + std::to_string(seedWhoseStarterIs(3, 1))),
        atColumn(3, "If you want another game, press <y>")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seedAnswer);
    // The human starts, so "q" comes at the first prompt of the game.
    Play play(clockWhoseStarterIs(3, 1));
    // A key at the deal, "q", a key at the first blinking wait, "Y" declines another game.
    EXPECT_EQ(play.run("3\n" + c.seedAnswer + "\n qzY"), 0);
    EXPECT_EQ(play.state().currentPlayer, 1);
    const auto blinks = waitsOfKind(play.waits, WaitKind::Blink);
    ASSERT_EQ(blinks.size(), 3u);  // the deal's, then the two of the end
    const auto& atOffer = blinks[2].rows;
    EXPECT_EQ(atOffer[11], "");  // the pane was cleared, "Action:q" with it
    for (std::size_t i = 0; i < c.endRows.size(); ++i) {
      EXPECT_EQ(atOffer[12 + i], c.endRows[i]) << i;
    }
    // The offer comes only after the first key.
    EXPECT_EQ(blinks[1].rows[12 + c.endRows.size() - 1], "");
  }
}

TEST(TurnCycle, AnotherGameAsksEverythingAgainWithScoresCleared) {
  Play play(clockWhoseStarterIs(4, 1));
  for (int p = 1; p <= 4; ++p) {
    play.test.game.state.zoretsHeld[p] = p - 1;
  }
  EXPECT_EQ(play.run("4\nn\n\n q y3\n"), platform::kExitScriptUsedUp);
  const auto lines = waitsOfKind(play.waits, WaitKind::Line);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[3].rows[6], atColumn(20, "How many players (3/4)?"));
  EXPECT_EQ(lines[4].rows[8], atColumn(20, "Do you want a fixed random seed (y/n)?"));
  EXPECT_EQ(play.state().playerCount, 3);
  for (int p = 1; p <= 4; ++p) {
    EXPECT_EQ(play.state().zoretsHeld[p], 0) << p;
  }
}

TEST(TurnCycle, EveryWaitSaysWhichQuestionItAsks) {
  Play play;
  const int seed = seedWhoseStarterIs(3, 1);
  // A refused seed, a key at the deal, a key that is no code, a draw, the next "Action:" after
  // the computer turns, "q", a key, and "n" declines another game.
  EXPECT_EQ(play.run("3\ny\n0\n" + std::to_string(seed) + "\n\n xdq n"), 0);
  std::vector<Question> asked;
  for (const WaitSnapshot& wait : play.waits) {
    if (wait.kind == WaitKind::Pause) {
      EXPECT_EQ(wait.question, Question::None);
    } else {
      asked.push_back(wait.question);
    }
  }
  const std::vector<Question> expected{
      Question::PlayerCount, Question::FixedSeed, Question::SeedNumber, Question::SeedNumber,
      Question::Target,      Question::AnyKey,    Question::Action,     Question::Action,
      Question::Action,      Question::AnyKey,    Question::AnotherGame};
  EXPECT_EQ(asked, expected);
}

TEST(TurnCycle, EBeforeAComputerTurnEndsTheProgramAtOnce) {
  Play play;
  const int seed = seedWhoseStarterIs(3, 2);
  // "e" at the deal's key wait; player 2 starts.
  EXPECT_EQ(play.run(setUp(3, seed) + "e"), 0);
  const auto rows = platform::readTextRows(play.test.screen);
  EXPECT_EQ(rows[9], " Player 2  (6 Cards)");
  EXPECT_EQ(rows[26], "");
  EXPECT_EQ(play.waits.back().kind, WaitKind::Blink);
  EXPECT_EQ(play.state().currentPlayer, 2);
}

}  // namespace
}  // namespace zoret::testing
