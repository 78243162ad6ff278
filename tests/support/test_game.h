#pragma once

#include <string_view>

#include "game/game.h"
#include "platform/hosts/console.h"
#include "platform/hosts/headless_host.h"

namespace zoret::testing {

// A game on a headless console, with the constant tables filled, for tests that drive the game
// directly. Keys can be queued as a script ("\n" is Enter); the clock reads `clockSeconds` since
// midnight at the start.
struct TestGame {
  explicit TestGame(std::string_view script = "", double clockSeconds = 0.0)
      : host(platform::KeyQueue::ofScript(script), clockSeconds),
        console(screen, host),
        game(console) {
    game.state.fillConstantTables();
  }

  void type(std::string_view script) { host.addKeys(platform::KeyQueue::ofScript(script)); }
  int pixel(int x, int y) const { return screen.pixel(x, y); }

  platform::Framebuffer screen;
  platform::HeadlessHost host;
  platform::Console console;
  Game game;
};

}  // namespace zoret::testing
