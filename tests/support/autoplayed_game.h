#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "app/game_runner.h"
#include "flow/cycle_check.h"

namespace zoret::testing {

// The program played headless with the human's seat autoplayed, by --simulate's game runner, in
// the ways the tests start it.
struct AutoplayedGame : app::GameRunner {
  // The set-up answers come from `script`, and the offer of another game is declined.
  explicit AutoplayedGame(std::string_view script) : GameRunner({.keys = script}) {}
  // A game of `players` from the fixed seed `seed`, as --simulate plays it (the seat's random
  // numbers seeded with the game's seed), drawn or not, its session recorded into `recording`
  // when given.
  AutoplayedGame(int players, int seed, platform::Drawing drawing,
                 std::ostream* recording = nullptr)
      : GameRunner({.keys = app::setUpKeys(players, seed),
                    .autoplaySeed = static_cast<float>(seed),
                    .drawing = drawing,
                    .recording = recording}) {}
  // No keys: the test answers the set-up at the host's waits, and the offer of another game too.
  explicit AutoplayedGame(float autoplaySeed)
      : GameRunner(
            {.anotherGame = players::AnotherGame::LeftToThePlayer, .autoplaySeed = autoplaySeed}) {}

  // Runs the program with the game checked after every step; the first fault found lands in
  // `fault`, and `afterStep` is called after the check. The status it ended with, as run() gives.
  template <typename AfterStep = flow::NoObserver>
  int runChecked(std::string& fault, AfterStep&& afterStep = {}) {
    flow::CycleCheck check;
    return run([&](const Game& played, Step next) {
      if (fault.empty()) {
        fault = check.afterStep(played.state, next);
      }
      afterStep(played, next);
    });
  }
};

}  // namespace zoret::testing
