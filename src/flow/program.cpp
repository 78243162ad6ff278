/*
 * Shows the title screen with its credits, holds it for a pause, then sets the text colour, the
 * redraw flag and the constant tables for play. It runs once, ahead of the first game.
 */
#include "flow/program.h"

#include <array>
#include <string_view>

#include "display/palette.h"
#include "display/title_picture.h"
#include "game/game.h"

namespace zoret::flow {

namespace {

using platform::LineBreak;

// The credits panel beside the title picture: six lines of 24 characters, blank first and last.
constexpr std::array<std::string_view, 6> kCredits{
    "                        ",  //
    "  ZORET  -  a card game ",  //
    "  of trades and leaps,  ",  //
    "  designed and written  ",  //
    "  by the Zoret makers   ",  //
    "                        ",
};
// Checked while compiling: a credits line of another length stops the build.
static_assert([] {
  for (std::string_view line : kCredits) {
    if (line.size() != 24) {
      return false;
    }
  }
  return true;
}());

}  // namespace

void startProgram(Game& game) {
  platform::TextScreen& text = game.text();
  text.clearScreen();
  display::setGamePalette(game.screen());
  display::drawTitlePicture(game);
  game.screen().fillBox(380, 240, 596, 303, 2);
  text.moveCursor(32, 50);
  text.setTextColor(6);
  for (std::string_view line : kCredits) {
    // Only the column is set; the line break after each line has already moved the cursor down.
    text.moveCursor(std::nullopt, 50);
    text.printText(line, LineBreak::Yes);
  }
  game.console.pauseSeconds(3);
  text.setTextColor(1);
  game.state.layoutFullRedraw = true;
  game.state.fillConstantTables();
}

}  // namespace zoret::flow
