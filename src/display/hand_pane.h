#pragma once

namespace zoret {
struct Game;
}

namespace zoret::display {

// The pane has room for twelve cards; the slots from 13 on are still named by their numbers.
inline constexpr int kHandPaneSlots = 12;

// The YOUR CARDS pane: the hand of shownHandPlayer, at most its first 12 cards, each with its
// slot number below it.
void redrawHandPane(Game& game);

}  // namespace zoret::display
