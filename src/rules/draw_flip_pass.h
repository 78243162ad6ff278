#pragma once

#include "rules/step.h"

namespace zoret {
struct Game;
}

namespace zoret::rules {

// The three actions that end a turn. Each is refused with a message and "Try again" (and goes
// back to the action prompt) or ends the turn.

// "d": the deck's next card into the hand. Refused when the deck is empty, after an exchange
// this turn, and when the human holds 12 cards or more.
Step draw(Game& game);
// "f": the discard pile becomes the new deck, its oldest card on top. Refused when the pile is
// empty, while the deck holds a card, and after an exchange this turn.
Step flip(Game& game);
// "p": nothing happens. Refused while the deck or the discard pile holds a card.
Step pass(Game& game);

// A computer player's draw and flip: announced on row 18, past the human's refusals, and without
// the human's pick-up line or flip message. A draw from an empty deck takes nothing and a flip
// onto a deck that still holds cards moves nothing, so no card is ever made or lost.
Step computerDraw(Game& game);
Step computerFlip(Game& game);

// Takes deck[1] off the deck (the rest move up), refreshes deckTopCard and redraws the DECK pile.
void popDeck(Game& game);

}  // namespace zoret::rules
