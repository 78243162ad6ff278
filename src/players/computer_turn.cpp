#include "players/computer_turn.h"

#include "game/game.h"

namespace zoret::players {

Step playComputerAction(Game& game) {
  GameState& state = game.state;
  state.moveFound = 0;
  // The quit test: the last key the human pressed was "e".
  if (state.reply == "e") {
    return Step::EndProgram;
  }
  // The hand analysis and the decision list come later; until then a computer player ends its
  // turn at once.
  return Step::EndTurn;
}

}  // namespace zoret::players
