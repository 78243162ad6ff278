#pragma once

namespace zoret {
struct Game;
struct GameState;
}  // namespace zoret

namespace zoret::rules {

// The level of an exchange that wins a zoret: a trade of two VIs, or a purchase worth 80.
inline constexpr int kZoretLevel = 36;

// Every trade, purchase and leap ends here, once its own tests have passed. The exchange in
// progress names the cards (offeredSlot, offeredCard, offeredValue for 1 to selectedCount), the
// kind of exchange, its level (kZoretLevel wins a zoret) and the column to take from.
//
// The offered slots are given up and the kept cards close up in their old order; the exposed card
// of targetColumn goes into the next slot and is shown (or the zoret is announced); on the
// winning zoret nothing more happens. Otherwise the spent commons go onto the discard pile in
// offered order, a trade is tested for a bonus combination, one group of equal ranked cards goes
// back under its column in the order the player chooses, and every other ranked card goes back
// singly. When it returns after putting cards back, targetColumn names the column of the last.
void acquireCard(Game& game);

// The exchange goes ahead only when targetColumn holds a card: otherwise "Nothing there" and
// "Try again" (no pause), and nothing changes.
void checkColumnStocked(Game& game);

// The column a trade at `value` takes from: 1 gives 1, 3 gives 2, 7 gives 3, 16 gives 4 and 36
// gives 0, a zoret. Any other value leaves targetColumn as it is.
void columnForTradeValue(GameState& state, int value);
// The column of the ranked cards of `value`: 3 gives 1, 7 gives 2, 16 gives 3, 36 gives 4. Any
// other value leaves targetColumn as it is.
void columnForValue(GameState& state, int value);

// The value of the one group of equal ranked cards that goes back in the order the player
// chooses, 0 for none: the value of the second ordered pair of equal ranked values found by
// scanning i, then j. So 3,3,7,7 orders the BIs, 3,7,7,3 the TRs, 3,3,3 all three BIs.
int orderedGroupValue(const GameState& state);

// Inserts returnCount offered cards at the bottom of column targetColumn, pushing the cards there
// up, and redraws the column. With several, returnOrder names them: the first named ends just
// under the cards already there, the last named at the bottom.
void putBackUnderColumn(Game& game);

// A computer player's order for the offered cards of value returnValue: all of them, each once,
// in random order, into returnOrder[1..returnCount].
void chooseOrderAtRandom(Game& game);

// Whether returnOrder[k] was already named among returnOrder[1..k-1].
bool isRepeatedChoice(const GameState& state, int k);

// The offered position a key names at the order prompt: "1" to "9" their digit, "0" position
// 10, any other key none (0).
int orderPositionOfKey(const GameState& state);

}  // namespace zoret::rules
