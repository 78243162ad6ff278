// The keys the autoplayed seat types, turn by turn, over a few whole games, against the table
// written when the seat last changed its play on purpose. The per-seed table sees only who won
// and when; this one sees every answer, so a changed choice that happens to end the game the
// same way is caught too, at the turn where it was made.
//
// The table is made again only for a change meant to alter the seat's play:
//   ZORET_UPDATE_ANSWERS=1 build/dev/tests/zoret_tests --gtest_filter='AutoplayAnswers*'
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "game/game.h"
#include "support/autoplayed_game.h"
#include "support/table_check.h"

namespace zoret::testing {
namespace {

std::string tablePath() {
  return std::string(ZORET_FIXTURES) + "/autoplay-answers.txt";
}

// One line per turn of the seat: the turn's number, then each answer the game took from it, in
// order. Enter, which ends every typed line, is left out, and the space that answers a key wait
// is shown as "_".
std::string answersOfGame(int players, int seed) {
  // The recording takes down every key the game takes; the marks between them say which wait
  // each answer was for.
  std::ostringstream keys;
  AutoplayedGame play(players, seed, platform::Drawing::Off, &keys);
  bool dealt = false;
  int turn = 0;
  play.host.setWaitObserver([&](platform::WaitKind kind) {
    if (kind != platform::WaitKind::Pause && dealt) {
      keys << (play.game.state.humanPlays() ? "# turn " + std::to_string(turn) : "# other") << "\n";
    }
  });
  play.run([&](const Game&, Step next) {
    dealt = dealt || next == Step::StartTurn;
    turn += next == Step::StartTurn ? 1 : 0;
  });
  std::string table = "game " + std::to_string(players) + " " + std::to_string(seed) + "\n";
  std::istringstream lines(keys.str());
  std::string line;
  std::string answer;
  int answerTurn = 0;
  int lineTurn = 0;
  const auto endAnswer = [&] {
    if (answer.empty()) {
      return;
    }
    if (answerTurn != lineTurn) {
      table += (lineTurn == 0 ? "" : "\n") + std::to_string(answerTurn);
      lineTurn = answerTurn;
    }
    table += " " + answer;
    answer.clear();
  };
  bool marked = false;
  while (std::getline(lines, line)) {
    if (line.rfind("# turn ", 0) == 0) {
      endAnswer();
      answerTurn = std::stoi(line.substr(7));
      marked = true;
    } else if (line == "# other") {
      endAnswer();
      marked = false;
    } else if (line.rfind("key ", 0) == 0 && marked) {
      const std::string key = line.substr(4);
      answer += key == "\\x20" ? "_" : key == "\\r" ? "" : key;
    }
  }
  endAnswer();
  return table + "\n";
}

TEST(AutoplayAnswers, TheSeatTypesTheAnswersOfItsTable) {
  std::string played;
  for (const auto& [players, seed] : {std::pair{3, 1}, std::pair{4, 2}, std::pair{4, 41}}) {
    played += answersOfGame(players, seed);
  }
  expectTheTable(played, tablePath(), "ZORET_UPDATE_ANSWERS");
}

}  // namespace
}  // namespace zoret::testing
