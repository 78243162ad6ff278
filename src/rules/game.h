#pragma once

#include "display/draw_values.h"
#include "platform/console.h"
#include "rules/game_state.h"
#include "rules/random.h"

namespace zoret {

// One running game: its state, the drawing values of the shapes, the random numbers, and the
// console it is shown on and read from. Nothing else holds game data.
struct Game {
  explicit Game(platform::Console& gameConsole) : console(gameConsole) {}

  platform::Console& console;
  GameState state;
  display::DrawValues draw;
  Random random;

  platform::Framebuffer& screen() { return console.screen(); }
  platform::TextScreen& text() { return console.text(); }
};

}  // namespace zoret
