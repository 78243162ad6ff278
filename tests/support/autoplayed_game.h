#pragma once

#include <string>
#include <string_view>

#include "app/game_runner.h"
#include "flow/cycle_check.h"

namespace zoret::testing {

// The program played headless with the human's seat autoplayed, as --simulate plays it, with the
// tests' two ways of starting it.
struct AutoplayedGame : app::GameRunner {
  // The set-up answers come from `script`, and the offer of another game is declined.
  explicit AutoplayedGame(std::string_view script, float autoplaySeed = 1.0f)
      : GameRunner({.keys = script, .autoplaySeed = autoplaySeed}) {}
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
