#pragma once

#include "game/moves.h"
#include "players/autoplayer.h"

namespace zoret::app {

// The autoplayed seat's adviser: the advice at each "Action:" weighed with `budget` playouts on
// `threads` threads, from what the human may know: the game in sight and the cards seen, which
// `moves`, the game's record of its moves, tells.
players::Autoplayer::Adviser seatAdviser(int budget, int threads, const MoveRecord& moves);

}  // namespace zoret::app
