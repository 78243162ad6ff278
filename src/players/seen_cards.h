#pragma once

#include <vector>

#include "game/game_state.h"
#include "game/moves.h"
#include "players/advisor.h"

namespace zoret::players {

// The cards the human has seen go where they cannot be seen since the deal, from the moves of
// the game in progress, checked against the game as the human sees it: the cards a computer
// player took or was shown to hold and has not given up since, the deck as the discards turned
// over into it (every discard lies face up), and the cards drawn from a deck so known. Only what
// the screen showed is read: the moves' cards of a computer's draw and bonus common are not
// shown, and are known only when the deck was.
SeenCards seenCards(const std::vector<Move>& moves, const GameState& visible);

}  // namespace zoret::players
