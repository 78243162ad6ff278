#pragma once

#include "rules/step.h"

namespace zoret {
struct Game;
}

namespace zoret::flow {

// The start of every game, the first and each replay: the per-game state reset, the four set-up
// questions (players, fixed seed, target), the seeding, the starting player and its
// announcement, then the deal. Goes on with the first turn.
Step newGame(Game& game);

}  // namespace zoret::flow
