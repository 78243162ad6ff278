/*
 * Runs a turn as a chain of small steps: each one changes the game state, draws its part of the
 * play pane and returns the step that comes next. A turn is opened once, then goes round banner,
 * action, finished exchange and resumption until the reply is "n", when the next player's turn
 * opens. The reply held in the state carries that decision from one step to the next. A win or an
 * abandoned game leaves the round for the closing question, which leads to a new game or ends the
 * program.
 */
#include "flow/turn_cycle.h"

#include <algorithm>

#include "display/hand_pane.h"
#include "display/play_pane.h"
#include "game/game.h"
#include "game/key_waits.h"
#include "game/short_text.h"
#include "players/computer_turn.h"

namespace zoret::flow {

namespace {

using platform::LineBreak;

// Column `column` of the row the cursor is on.
void toColumn(Game& game, int column) {
  game.text().moveCursor(std::nullopt, column);
}

}  // namespace

Step startTurn(Game& game) {
  GameState& state = game.state;
  state.shownHandPlayer = kHuman;
  display::redrawHandPane(game);
  // Both phrases fill exactly 11 characters, the computer's with two leading spaces.
  static constexpr ShortText<11> kHumanPickUp("You pick up");
  static constexpr ShortText<11> kComputerPickUp("  I pick up");
  state.pickUpPhrase = state.humanPlays() ? kHumanPickUp : kComputerPickUp;
  state.exchangedThisTurn = 0;
  state.jokerUsed = 0;
  state.bonusTakenThisTurn = 0;
  state.selectedCount = 0;
  game.text().setTextColor(1);
  game.moves.note([&state] {
    return Move(state.currentPlayer, MoveAction::Turn)
        .counting(state.handCount[state.currentPlayer]);
  });
  return Step::ShowTurnBanner;
}

// A resumed turn comes back here and not to startTurn, so the flags of the whole turn survive its
// exchanges and no second Turn move is noted.
Step showTurnBanner(Game& game) {
  const GameState& state = game.state;
  platform::TextScreen& text = game.text();
  text.moveCursor(10, 2);
  if (state.humanPlays()) {
    text.printText("Your Turn", LineBreak::Yes);
    game.console.pauseSeconds(1);
    return Step::ActionPrompt;
  }
  display::printComputerBanner(game, state.currentPlayer, state.handCount[state.currentPlayer]);
  text.newLine();
  return players::playComputerAction(game);
}

Step finishExchange(Game& game) {
  GameState& state = game.state;
  // Tested before anything is cleared, while currentPlayer is still the one who made the exchange.
  if (state.zoretsHeld[state.currentPlayer] == state.targetZorets) {
    return gameWon(game);
  }
  // The exchange is over; the turn flags exchangedThisTurn and bonusTakenThisTurn stay.
  state.jokerUsed = 0;
  // Entries 1 to 6 of each table, each filled in one go.
  constexpr int kClearedEntries = 6;
  for (int i = 1; i <= kClearedEntries; ++i) {
    state.offeredCard[i].clear();
  }
  std::fill_n(state.offeredValue.begin() + 1, kClearedEntries, 0);
  state.returnCount = 0;
  state.moveFound = false;
  state.exchangeLevelValue = 0;
  // A computer player is not asked. Setting "y" replaces an older reply, since an "n" left there
  // would end its turn in resumeTurn.
  if (!state.humanPlays()) {
    state.reply = "y";
    return Step::ResumeTurn;
  }
  platform::TextScreen& text = game.text();
  text.moveCursor(25, 18);
  text.printText("Going on?");
  waitKey(game, Question::GoingOn);
  text.printTexts({" ", state.reply}, LineBreak::Yes);
  game.console.pauseSeconds(1);
  return Step::ResumeTurn;
}

Step resumeTurn(Game& game) {
  display::clearPlayBody(game);
  game.console.pauseSeconds(1);
  // Only "n" ends the turn; every other reply continues it.
  return game.state.reply == "n" ? Step::EndTurn : Step::ShowTurnBanner;
}

Step endTurn(Game& game) {
  GameState& state = game.state;
  // Players count from 1, so the remainder is taken before adding: with three players 1 gives 2,
  // and 3 gives 1. From here on humanPlays() speaks of the new player.
  state.currentPlayer = state.currentPlayer % state.playerCount + 1;
  platform::TextScreen& text = game.text();
  text.moveCursor(27, 14);
  if (state.humanPlays()) {
    text.printText("    Your turn");
  } else {
    display::printComputersTurn(game, state.currentPlayer);
  }
  game.console.pauseSeconds(1);
  display::clearPlayPane(game);
  return Step::StartTurn;
}

Step gameWon(Game& game) {
  const GameState& state = game.state;
  game.moves.note([&state] { return Move(state.currentPlayer, MoveAction::Win); });
  platform::TextScreen& text = game.text();
  toColumn(game, 9);
  if (state.humanPlays()) {
    text.printText("The game is yours!", LineBreak::Yes);
    return Step::EndOfGame;
  }
  // This completes the computer player's "I've got another Zoret!" line above.
  text.printText(" and have won the game!", LineBreak::Yes);
  game.console.pauseSeconds(2);
  display::clearPlayPane(game);
  toColumn(game, 7);
  // With a target of 4, three zorets count as close, two or fewer as a thrashing.
  const bool humanWasClose = state.zoretsHeld[kHuman] == state.targetZorets - 1;
  text.printText(humanWasClose ? "Better luck next time." : "That was a thrashing!",
                 LineBreak::Yes);
  return Step::EndOfGame;
}

Step abandonGame(Game& game) {
  display::clearPlayPane(game);
  toColumn(game, 10);
  game.text().printText("OK, game is abandoned", LineBreak::Yes);
  return Step::EndOfGame;
}

Step endOfGame(Game& game) {
  GameState& state = game.state;
  platform::TextScreen& text = game.text();
  // Zero means no fixed seed was chosen, as the set-up accepts only 1 to 9999.
  if (state.fixedSeed != 0) {
    text.printText("", LineBreak::Yes);
    toColumn(game, 3);
    text.printText("You chose a fixed random seed.  In case", LineBreak::Yes);
    toColumn(game, 3);
    text.printText("you want a replay, the number was");
    text.printNumber(state.fixedSeed, LineBreak::Yes);
  }
  waitKeyBlinking(game, display::kKeyWaitMarker, Question::AnyKey);
  toColumn(game, 3);
  text.printText("If you want another game, press <y>", LineBreak::Yes);
  waitKeyBlinking(game, display::kKeyWaitMarker, Question::AnotherGame);
  if (state.reply != "y") {
    return Step::EndProgram;
  }
  // Done while playerCount is still that of the finished game, because newGame asks for a new one.
  for (int p = 1; p <= state.playerCount; ++p) {
    state.zoretsHeld[p] = 0;
  }
  return Step::NewGame;
}

}  // namespace zoret::flow
