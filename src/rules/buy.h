#pragma once

#include "rules/step.h"

namespace zoret {
struct Game;
}

namespace zoret::rules {

// "b": three or more cards whose values reach the price of a higher rank buy the exposed card of
// the highest rank the total reaches (3 a BI, 7 a TR, 16 a QA, 36 a VI); 80 or more wins a
// zoret. No card of the rank bought may be among them. The human gives the count at "With how
// many cards" and then the card numbers; a refusal asks for the card numbers again.
Step buy(Game& game);

// Reads the i-th offered card from offeredSlot[i] into the exchange and adds its value to
// offeredTotal. A slot that holds no card, or that an earlier entry of this purchase already
// named, is refused with "No card" and leaves offeredCard[i] empty.
void readPurchaseCard(Game& game, int i);

// A computer player's purchase of the cards it has read with readPurchaseCard (cardCount of
// them), with moveFound set: the price, the test of the rank bought and the exchange, shown with
// the cards.
Step computerBuy(Game& game);

}  // namespace zoret::rules
