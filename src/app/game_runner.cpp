/*
 * Plays the whole program without a window, its layers of hosts built by stackOf from the caller's
 * setup. The recording writes straight to the caller's stream, which must outlive the runner.
 */
#include "app/game_runner.h"

#include <utility>

namespace zoret::app {

namespace {

StackSetup stackOf(const RunnerSetup& setup) {
  StackSetup stack;
  stack.autoplay = StackSetup::Autoplay{players::AutoplayPace::Instant, setup.anotherGame,
                                        setup.autoplaySeed, setup.advisorBudget, 1};
  if (std::ostream* out = setup.recording) {
    stack.record = [out](std::string_view entry) { *out << entry; };
  }
  return stack;
}

}  // namespace

std::string setUpKeys(int players, int seed) {
  return std::to_string(players) + "\ny\n" + std::to_string(seed) + "\n\n";
}

// Members are built in the order the class declares them, each using earlier ones, so that order
// matters.
GameRunner::GameRunner(const RunnerSetup& setup)
    : screen(setup.drawing),
      host(platform::KeyQueue::ofScript(setup.keys), 0.0),
      stack(host, stackOf(setup)),
      autoplayer(*stack.autoplayer()),
      console(screen, stack.top()),
      game(console) {
  stack.watch(game);
}

int GameRunner::winner() const {
  const GameState& state = game.state;
  // Looks only at the current player, so it relies on the turn not having passed on after the
  // winning zoret.
  return state.zoretsHeld[state.currentPlayer] == state.targetZorets ? state.currentPlayer : 0;
}

}  // namespace zoret::app
