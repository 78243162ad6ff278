#pragma once

namespace zoret {
struct Game;
}

namespace zoret::display {

// Brings the discard pile up to date and, when layoutFullRedraw is set, draws the whole layout
// with its value labels and the ZORETS caption and clears the flag.
void refreshPiles(Game& game);

}  // namespace zoret::display
