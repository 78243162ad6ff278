// The program in a browser page: the same game as in the window, shown on the page's canvas and
// played with its keyboard or touch key row. There is no command line; when the game ends by
// itself the page says so.
#include "display/palette.h"
#include "flow/program.h"
#include "game/game.h"
#include "platform/console.h"
#include "platform/web/web_host.h"

int main() {
  zoret::platform::Framebuffer screen;
  zoret::display::setGamePalette(screen);
  {
    const auto host = zoret::platform::web::openPageHost(screen);
    zoret::platform::Console console(screen, *host);
    zoret::Game game(console);
    try {
      zoret::flow::runProgram(game);
    } catch (const zoret::platform::ProgramEnd&) {
      // The page's host never ends the program itself; nothing is left to do.
    }
  }
  zoret::platform::web::announceProgramEnd(screen);
  return 0;
}
