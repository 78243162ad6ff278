#pragma once

#include "game/draw_values.h"
#include "game/game_state.h"
#include "game/moves.h"
#include "game/random.h"
#include "game/shown_cards.h"
#include "platform/hosts/console.h"

namespace zoret {

// One running game: its state, the drawing values of the shapes, the random numbers, and the
// console it is shown on and read from. Nothing else holds game data.
struct Game {
  // The game is shown or not as its screen is made: a game played only for its result (a
  // simulation) is made on a screen that draws nothing, and stays undrawn to its end.
  explicit Game(platform::Console& gameConsole)
      : console(gameConsole), drawn_(gameConsole.screen().drawing() == platform::Drawing::On) {}

  platform::Console& console;
  GameState state;
  DrawValues draw;
  Random random;
  // The card pictures and the action codes the display has drawn, noted for a window's taps and
  // colour letters.
  ShownCards shown;
  // The moves as the rules make them, kept only while something reads them (the words, the
  // advisor).
  MoveRecord moves;

  platform::Framebuffer& screen() { return console.screen(); }
  platform::TextScreen& text() { return console.text(); }
  // Whether anything is shown. Only the display asks: the rules and the turns hand it what there
  // is to show, and without drawing it skips its work, the working out of the texts that only
  // the screen reads included.
  bool drawing() const { return drawn_; }

 private:
  bool drawn_;
};

}  // namespace zoret
