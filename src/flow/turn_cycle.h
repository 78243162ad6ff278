#pragma once

#include "rules/step.h"

namespace zoret {
struct Game;
}

namespace zoret::flow {

// The ring of play. Every routine returns the step that follows; the actions enter the ring by
// returning FinishExchange (after an exchange), ResumeTurn (the same player again) or EndTurn.

// A new turn of currentPlayer: the human's hand back in YOUR CARDS, the pick-up phrase, the
// turn flags cleared.
Step startTurn(Game& game);
// Whose turn it is on row 10, then the human's action prompt or the computer player's action.
Step showTurnBanner(Game& game);
// After an exchange: the win test, the exchange state cleared, and "Going on?" for the human.
Step finishExchange(Game& game);
// The same player acts again unless reply is exactly "n".
Step resumeTurn(Game& game);
// The turn passes to the next player, announced on row 27.
Step endTurn(Game& game);
// currentPlayer has just won the deciding zoret: the result line, then the end of the game.
Step gameWon(Game& game);
// The human typed "q": the game stops where it stands.
Step abandonGame(Game& game);
// The fixed-seed reminder and the offer of another game.
Step endOfGame(Game& game);

}  // namespace zoret::flow
