#include "flow/new_game.h"

#include <cmath>

#include "game/game.h"
#include "game/questions.h"
#include "rules/deal.h"

namespace zoret::flow {

namespace {

using platform::LineBreak;

void askPlayerCount(Game& game) {
  platform::TextScreen& text = game.text();
  float answer = 0;
  do {
    text.clearScreen();
    text.moveCursor(7, 20);
    answer = game.console.inputNumber("How many players (3/4)", questionId(Question::PlayerCount));
  } while (answer != 3 && answer != 4);
  game.state.playerCount = static_cast<int>(answer);
  // The norm: 4 zorets with three players, 3 with four.
  game.state.targetZorets = 7 - game.state.playerCount;
}

void askSeed(Game& game) {
  GameState& state = game.state;
  game.text().moveCursor(9, 20);
  state.reply = game.console.inputText("Do you want a fixed random seed (y/n)",
                                       questionId(Question::FixedSeed));
  if (state.reply != "y") {
    game.random.seed(static_cast<float>(game.console.host().secondsSinceMidnight()));
    return;
  }
  float seed = 0;
  do {
    game.text().moveCursor(10, 20);
    // Mended: a question asked again stands over the answer it refused, and a shorter new
    // answer would read together with what is left of the old one (5 typed over 10000 reads
    // 50000), so the rest of its row is blanked first.
    game.text().eraseToEndOfRow();
    seed = game.console.inputNumber("Enter a number between 1 & 9999",
                                    questionId(Question::SeedNumber));
  } while (seed < 1 || seed > 9999);
  state.fixedSeed = seed;
  game.random.seed(-state.fixedSeed);
}

bool isTarget(float answer) {
  return answer >= 1 && answer <= 5 && answer == std::floor(answer);
}

void askTarget(Game& game) {
  platform::TextScreen& text = game.text();
  while (true) {
    text.moveCursor(12, 20);
    text.printText("Target no. of zorets", LineBreak::Yes);
    text.tabTo(20);
    text.printText("(just press return if you don't", LineBreak::Yes);
    text.tabTo(23);
    text.eraseToEndOfRow();  // Mended: as for the seed, no refused answer is left to read
    text.printText("want to change the norm)");
    const float answer = game.console.inputNumber("", questionId(Question::Target));
    if (answer == 0) {
      return;  // an empty line keeps the norm
    }
    if (isTarget(answer)) {
      game.state.targetZorets = static_cast<int>(answer);
      return;
    }
  }
}

void announceStartingPlayer(Game& game) {
  platform::TextScreen& text = game.text();
  text.printText("", LineBreak::Yes);
  text.tabTo(20);
  text.printText("OK, you are player no.1.", LineBreak::Yes);
  text.printText("", LineBreak::Yes);
  text.tabTo(20);
  if (game.state.currentPlayer == 1) {
    text.printText("You start", LineBreak::Yes);
  } else {
    text.printText("Player no.");
    text.printNumber(static_cast<float>(game.state.currentPlayer));
    text.printText("starts", LineBreak::Yes);
  }
}

}  // namespace

Step newGame(Game& game) {
  game.state.resetForNewGame();
  game.moves.newGame();
  askPlayerCount(game);
  askSeed(game);
  askTarget(game);
  game.state.currentPlayer = game.random.upTo(game.state.playerCount);
  announceStartingPlayer(game);
  game.console.pauseSeconds(2);
  rules::deal(game);
  return Step::StartTurn;
}

}  // namespace zoret::flow
