/*
 * Passes each wait to the console under its question's number and leaves the key in state.reply.
 */
#include "game/key_waits.h"

#include "game/game.h"

namespace zoret {

void waitKey(Game& game, Question question) {
  game.state.reply = game.console.waitKey(questionId(question));
}

void waitKeyBlinking(Game& game, const platform::BlinkingMarker& marker, Question question) {
  game.state.reply = game.console.waitKeyBlinking(questionId(question), marker);
}

}  // namespace zoret
