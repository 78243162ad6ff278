#pragma once

#include "rules/step.h"

namespace zoret {
struct Game;
}

namespace zoret::rules {

// "t": two cards of equal value and opposite class for the exposed card of the next rank; two
// VIs win a zoret. A ranked card of the player's own identity colour is a joker: it pairs with a
// ranked card of another value and the pair counts at the higher ("JOKER USED"), with no bonus.
// The human names the cards at "Which 2 cards"; a refusal asks again, 0 cancels.
Step trade(Game& game);

// A computer player's trade of the cards it has put in offeredSlot[1] and offeredSlot[2], with
// moveFound set: the tests and the exchange of the human's trade, shown with the two cards.
Step computerTrade(Game& game);

}  // namespace zoret::rules
