#pragma once

#include "rules/step.h"

namespace zoret {
struct Game;
}

namespace zoret::players {

// A computer player's action, entered after its turn banner: it chooses a move and starts the
// action, which leads on through the turn cycle. Pressing "e" at the key wait before a computer
// player's turn ends the program here.
Step playComputerAction(Game& game);

}  // namespace zoret::players
