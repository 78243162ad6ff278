#include "display/palette.h"
#include "flow/program.h"
#include "platform/headless_host.h"
#include "rules/game.h"

int main() {
  zoret::platform::Framebuffer screen;
  zoret::platform::HeadlessHost host;
  zoret::platform::Console console(screen, host);
  zoret::Game game(console);
  try {
    zoret::flow::runProgram(game);
  } catch (const zoret::platform::ProgramEnd& end) {
    return end.exitStatus;
  }
  return 0;
}
