#pragma once

namespace zoret {
struct Game;
}

namespace zoret::display {

// The YOUR CARDS pane: the hand of shownHandPlayer, at most its first 12 cards, each with its
// slot number below it.
void redrawHandPane(Game& game);

}  // namespace zoret::display
