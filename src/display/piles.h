#pragma once

namespace zoret {
struct Game;
}

namespace zoret::display {

// Brings the discard pile up to date and, when layoutFullRedraw is set, draws the whole layout
// with its value labels and the ZORETS caption and clears the flag.
void refreshPiles(Game& game);
// The cards of layout column c (1 to 4) over their slots, from the top slot down; empty slots
// are left as they are.
void drawLayoutColumn(Game& game, int column);
// The exposed card of layout column c is leaving: its slot, at layoutHeight[c], becomes an empty
// disc. Called before the height goes down; a column without a card there draws nothing.
void eraseExposedCard(Game& game, int column);

}  // namespace zoret::display
