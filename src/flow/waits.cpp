/*
 * Stores a pressed key in reply, and holds a refusal on screen for a pause before wiping it.
 */
#include "flow/waits.h"

#include "display/play_pane.h"
#include "rules/game.h"

namespace zoret::flow {

void waitKey(Game& game) {
  game.state.reply = game.console.waitKey();
}

void tryAgain(Game& game) {
  game.text().printText("Try again", platform::LineBreak::Yes);
  game.console.pauseSeconds(2);
  display::clearPlayBody(game);
}

}  // namespace zoret::flow
