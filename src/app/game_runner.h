#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "app/host_stack.h"
#include "flow/program.h"
#include "game/game.h"
#include "platform/hosts/console.h"
#include "platform/hosts/headless_host.h"
#include "platform/screen/framebuffer.h"
#include "players/autoplayer.h"

namespace zoret::app {

// How a GameRunner is set up.
struct RunnerSetup {
  // The host's keys, as a key script: the set-up answers, which are never the autoplayer's.
  std::string_view keys = {};
  // What the seat does with the offer of another game.
  players::AnotherGame anotherGame = players::AnotherGame::Declined;
  // The seed of the autoplayer's own random numbers.
  float autoplaySeed = 1.0f;
  // Whether the game is drawn, chosen once as its screen is made: --simulate's draws nothing.
  platform::Drawing drawing = platform::Drawing::On;
  // Where the session is recorded, as --record writes it; nowhere when null.
  std::ostream* recording = nullptr;
  // Above 0, the advisor plays the seat on the calling thread, with this many playouts at each
  // "Action:"; 0 leaves it to the decision list.
  int advisorBudget = 0;
};

// The set-up answers of a game of `players` from the fixed seed `seed`, with the norm as the
// target.
std::string setUpKeys(int players, int seed);

// The whole program played headless with the human's seat autoplayed at once, from the title to
// its end: --simulate's games, the replay corpus's sessions and the tests' autoplayed games are
// all played by it. Its parts are open, so that a caller can give the host more keys or watch
// its waits.
class GameRunner {
 public:
  explicit GameRunner(const RunnerSetup& setup);
  GameRunner(const GameRunner&) = delete;
  GameRunner& operator=(const GameRunner&) = delete;

  // Plays the program until it ends, with `afterStep(game, next)` called after every step (see
  // flow::runSteps). The status it ended with: 0 when it ended by itself, otherwise the one it
  // was stopped with (platform::kExitScriptUsedUp when a wait found no key).
  template <typename AfterStep = flow::NoObserver>
  int run(AfterStep&& afterStep = {}) {
    try {
      flow::runProgram(game, afterStep);
    } catch (const platform::ProgramEnd& end) {
      return end.exitStatus;
    }
    return 0;
  }

  // The player who won the game played last, 0 when it was not won: abandoned, or cut short.
  int winner() const;

  platform::Framebuffer screen;
  platform::HeadlessHost host;
  // The autoplayer in front of the host, and the recording in front of it when the session is
  // recorded.
  HostStack stack;
  players::Autoplayer& autoplayer;
  platform::Console console;
  Game game;
};

}  // namespace zoret::app
