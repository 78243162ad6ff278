#pragma once

#include "rules/step.h"

namespace zoret {
struct Game;
}

namespace zoret::rules {

// "l", only after an exchange this turn: four, five or six commons of different colours take the
// exposed TR, QA or VI. The human gives the count at "With how many cards" and then the card
// numbers, each looked at as it is typed; a refusal asks for the card numbers again.
Step leap(Game& game);

// A computer player's leap of the cardCount commons in offeredSlot, with moveFound set and
// "Leaping with" already shown: each card is drawn as it is read, then the exchange.
Step computerLeap(Game& game);

}  // namespace zoret::rules
