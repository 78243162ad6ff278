#pragma once

namespace zoret {
struct Game;
}

namespace zoret::flow {

// The two small waits every action shares.

// Waits for one key, any key (Enter included), and leaves it in reply. No echo, no marker.
void waitKey(Game& game);
// After a refusal printed on the current row: "Try again" on the same row, a 2-second pause (a
// key ends it early) and the PLAY pane wiped below the turn header.
void tryAgain(Game& game);

}  // namespace zoret::flow
