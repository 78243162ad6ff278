#pragma once

#include "game/questions.h"

namespace zoret {
struct Game;
}

namespace zoret::display {

// Waits for a key while a white marker blinks near the lower right corner of the PLAY pane; the
// key lands in reply. A key already waiting returns at once and no marker is drawn; the marker
// is always left erased. `question` tells the host what the key answers.
void waitKeyBlinking(Game& game, Question question = Question::AnyKey);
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

// The two small waits every action shares.

// Waits for one key, any key (Enter included), and leaves it in reply. No echo, no marker.
// `question` tells the host what the key answers.
void waitKey(Game& game, Question question = Question::AnyKey);
// After a refusal printed on the current row: "Try again" on the same row, a 2-second pause (a
// key ends it early) and the PLAY pane wiped below the turn header.
void tryAgain(Game& game);

}  // namespace zoret::display
