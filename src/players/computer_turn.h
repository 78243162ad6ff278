#pragma once

#include "rules/step.h"

namespace zoret {
struct Game;
}

namespace zoret::players {

struct ComputerMove;

// A computer player's action, entered after its turn banner: it analyses its own hand, walks the
// decision list and starts the first move found, which leads on through the turn cycle. Pressing
// "e" at the key wait before a computer player's turn ends the program here.
Step playComputerAction(Game& game);

// Starts the move: the chosen cards go into the exchange lists and the action is entered past
// the human's questions.
Step playMove(Game& game, const ComputerMove& move);

}  // namespace zoret::players
