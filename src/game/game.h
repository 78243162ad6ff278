#pragma once

#include "game/draw_values.h"
#include "game/game_state.h"
#include "game/random.h"
#include "platform/hosts/console.h"
#include "platform/screen/screen_map.h"

namespace zoret {

// One running game: its state, the drawing values of the shapes, the random numbers, and the
// console it is shown on and read from. Nothing else holds game data.
struct Game {
  explicit Game(platform::Console& gameConsole) : console(gameConsole) {}

  platform::Console& console;
  GameState state;
  DrawValues draw;
  Random random;
  // The card pictures and the action codes the display has drawn, noted for a window's taps and
  // colour letters.
  platform::ScreenMap screenMap;

  platform::Framebuffer& screen() { return console.screen(); }
  platform::TextScreen& text() { return console.text(); }
  // Whether anything is shown: a game played only for its result draws nothing, and the
  // display skips its work.
  bool drawing() { return console.screen().drawing() == platform::Drawing::On; }
};

}  // namespace zoret
