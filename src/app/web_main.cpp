// The program in a browser page: the same game as in the window, shown on the page's canvas and
// played with its keyboard or touch key row, with the window's help and colour letters. There is
// no command line; when the game ends by itself the page says so.
#include "app/help_text.h"
#include "app/host_stack.h"
#include "display/palette.h"
#include "flow/program.h"
#include "game/game.h"
#include "platform/hosts/console.h"
#include "platform/web/web_host.h"

int main() {
  zoret::platform::Framebuffer screen;
  zoret::display::setGamePalette(screen);
  {
    const auto host = zoret::platform::web::openPageHost(screen, zoret::app::helpPages());
    // The page tells the game in words for a screen reader, as the window does.
    zoret::app::HostStack stack(*host, {.told = true});
    zoret::platform::Console console(screen, stack.top());
    zoret::Game game(console);
    stack.watch(game);
    try {
      zoret::flow::runProgram(game);
    } catch (const zoret::platform::ProgramEnd&) {
      // The page's host never ends the program itself; nothing is left to do.
    }
  }
  zoret::platform::web::announceProgramEnd(screen);
  return 0;
}
