#pragma once

#include "rules/step.h"

namespace zoret {
struct Game;
struct GameState;
}  // namespace zoret

namespace zoret::rules {

// The bonus combinations are the colour pairs B with R, T with O and G with Y. A trade of two
// ranked cards of such a pair, without a joker, earns once per turn one card of every rank below
// the one traded (each the exposed card of its column) and the deck's next common.

// Sets bonusDue when the trade's colours pair. While it runs targetColumn names the column the
// trade's new card came from; the bonus is ruled out when all it could bring is missing: the deck
// empty after two BIs, the deck and the BI column empty after two TRs.
void checkBonusCombination(GameState& state);

// Offers the bonus ("Taking bonus? " for the human, who may answer "n" and keep it open for a
// later trade this turn; a computer player always takes it) and takes it. targetColumn names the
// column of the traded rank.
void takeBonus(Game& game);

// The bonus after a trade that earned one: takeBonus, then, when it was taken, the pick-up line
// with the pictures of the cards. Ends the exchange.
Step offerBonus(Game& game);

}  // namespace zoret::rules
