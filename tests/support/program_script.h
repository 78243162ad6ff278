#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "flow/cycle_check.h"
#include "flow/program.h"
#include "game/questions.h"
#include "game/random.h"
#include "platform/screen/text_readback.h"
#include "support/test_game.h"

namespace zoret::testing {

// The text rows at one wait of the game (rows[0] is text row 1).
struct WaitSnapshot {
  platform::WaitKind kind;
  std::array<std::string, platform::kTextRows> rows;
  Question question = Question::None;
};

// Records the text on screen at the start of every wait, so that what stood there during a pause
// can be checked after the run.
inline void recordWaits(TestGame& test, std::vector<WaitSnapshot>& snapshots) {
  test.host.setWaitObserver([&test, &snapshots](platform::WaitKind kind) {
    snapshots.push_back(
        {kind, platform::readTextRows(test.screen), questionOf(test.host.question())});
  });
}

inline std::vector<WaitSnapshot> waitsOfKind(const std::vector<WaitSnapshot>& snapshots,
                                             platform::WaitKind kind) {
  std::vector<WaitSnapshot> found;
  for (const WaitSnapshot& snapshot : snapshots) {
    if (snapshot.kind == kind) {
      found.push_back(snapshot);
    }
  }
  return found;
}

// Checks the game after every step of play and reports the first fault as a test failure.
inline flow::StepObserver checkEveryStep() {
  return [check = flow::CycleCheck(), failed = false](const Game& game, Step next) mutable {
    const std::string fault = check.afterStep(game.state, next);
    if (!fault.empty() && !failed) {
      failed = true;
      ADD_FAILURE() << "before step " << static_cast<int>(next) << ": " << fault;
    }
  };
}

// Runs the whole program on the queued keys, checking the game after every step. 0 when it ends
// by itself, otherwise the status it was stopped with (kExitScriptUsedUp when it wanted a key the
// script does not have).
inline int runScript(TestGame& test) {
  try {
    flow::runProgram(test.game, checkEveryStep());
  } catch (const platform::ProgramEnd& end) {
    return end.exitStatus;
  }
  return 0;
}

// A text row as it reads when `text` starts at `column`.
inline std::string atColumn(int column, std::string_view text) {
  return std::string(static_cast<std::size_t>(column - 1), ' ') + std::string(text);
}

// A fixed seed with which `starter` begins a game of `players` players.
inline int seedWhoseStarterIs(int players, int starter) {
  for (int seed = 1; seed <= 9999; ++seed) {
    Random random;
    random.seed(static_cast<float>(-seed));
    if (random.upTo(players) == starter) {
      return seed;
    }
  }
  return 0;
}

// Whole seconds since midnight that, read by the clock when the seed is not fixed, let
// `starter` begin a game of `players` players.
inline double clockWhoseStarterIs(int players, int starter) {
  for (int seconds = 0; seconds < 86400; ++seconds) {
    Random random;
    random.seed(static_cast<float>(seconds));
    if (random.upTo(players) == starter) {
      return seconds;
    }
  }
  return -1;
}

}  // namespace zoret::testing
