#pragma once

#include <chrono>

#include "display/palette.h"
#include "platform/hosts/console.h"

namespace zoret {
struct Game;
}

namespace zoret::display {

// The white marker that blinks near the lower right corner of the PLAY pane while the game waits
// for a key (waitKeyBlinking), on for 300 ms, then off for as long.
inline constexpr platform::BlinkingMarker kKeyWaitMarker{
    320, 206, 328, 211, 1, kPlayPaneAttribute, std::chrono::milliseconds{300}};
// Refills the PLAY pane inside its six-pixel rim.
void clearPlayPane(Game& game);
// Refills the PLAY pane below the turn header on text row 10.
void clearPlayBody(Game& game);
// Both clearings also wipe, from their top down, the strips beside the pane where its words can
// stand partly outside it: the screen's left margin, the pane's lower rim and the gap below it.

// While one lives, drawing reaches only the PLAY pane, (6, 64)-(350, 228). Card pictures that an
// action shows in a row can run past the pane's right edge, where no clearing of the pane would
// ever erase them again.
class PlayPaneClip {
 public:
  explicit PlayPaneClip(Game& game);
  ~PlayPaneClip();
  PlayPaneClip(const PlayPaneClip&) = delete;
  PlayPaneClip& operator=(const PlayPaneClip&) = delete;

 private:
  Game& game_;
};

// The turn texts whose numbers only the screen reads, at the cursor and without a line break. A
// game played without drawing works none of their digits out.

// A computer player's banner: "Player", the player's number in the number format of printNumber,
// " (", the cards in its hand as plain digits and " Cards)". For player 3 with 11 cards:
// "Player 3  (11 Cards)".
void printComputerBanner(Game& game, int player, int cards);
// The turn passing to a computer player: "Player 2's turn".
void printComputersTurn(Game& game, int player);

}  // namespace zoret::display
