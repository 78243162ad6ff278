#include "rules/refusal.h"

#include <string>

#include "display/play_pane.h"
#include "game/game.h"

namespace zoret::rules {

namespace {

// After a refusal printed on the current row: "Try again" on the same row, a 2-second pause (a
// key ends it early) and the PLAY pane wiped below the turn header.
void tryAgain(Game& game) {
  game.text().printText("Try again", platform::LineBreak::Yes);
  game.console.pauseSeconds(2);
  display::clearPlayBody(game);
}

}  // namespace

void refuse(Game& game, int column, std::string_view message, RefusalEnd end) {
  if (!game.state.humanPlays()) {
    throw ComputerMoveRefused("player " + std::to_string(game.state.currentPlayer) +
                              " chose a move that was refused: \"" + std::string(message) + "\"");
  }
  platform::TextScreen& text = game.text();
  text.moveCursor(std::nullopt, column);
  if (end == RefusalEnd::SameRow) {
    text.printText(message);
    tryAgain(game);
    return;
  }
  text.printText(message, platform::LineBreak::Yes);
  if (end == RefusalEnd::NextRow) {
    tryAgain(game);
    return;
  }
  text.moveCursor(std::nullopt, 12);
  text.printText("Try again", platform::LineBreak::Yes);
}

}  // namespace zoret::rules
