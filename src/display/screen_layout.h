#pragma once

namespace zoret {
struct Game;
}

namespace zoret::display {

// The fixed part of the game screen, once per game on a cleared screen after the identities are
// chosen: the four panes with their titles, the bonus emblems, the zoret target, the identity
// discs, the DECK and DISCARDS headings and the action codes.
void drawScreenLayout(Game& game);

}  // namespace zoret::display
