#include "rules/refusal.h"

#include "display/play_pane.h"
#include "game/game.h"

namespace zoret::rules {

void refuse(Game& game, int column, std::string_view message, RefusalEnd end) {
  platform::TextScreen& text = game.text();
  text.moveCursor(std::nullopt, column);
  if (end == RefusalEnd::SameRow) {
    text.printText(message);
    display::tryAgain(game);
    return;
  }
  text.printText(message, platform::LineBreak::Yes);
  if (end == RefusalEnd::NextRow) {
    display::tryAgain(game);
    return;
  }
  text.moveCursor(std::nullopt, 12);
  text.printText("Try again", platform::LineBreak::Yes);
}

}  // namespace zoret::rules
