#pragma once

#include "players/autoplayer.h"

namespace zoret::app {

// The autoplayed seat's adviser: the advice at each "Action:" weighed with `budget` playouts on
// `threads` threads, from what the human may know.
players::Autoplayer::Adviser seatAdviser(int budget, int threads);

}  // namespace zoret::app
