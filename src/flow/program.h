#pragma once

#include <functional>

#include "rules/step.h"

namespace zoret {
struct Game;
}

namespace zoret::flow {

// Called after every step of play with the step that comes next; tests use it to check the game
// between steps, where no card is in transit.
using StepObserver = std::function<void(const Game& game, Step next)>;

// What the step loop counts as it goes, for a caller that wants no more than that: a game played
// by the thousand for its result counts its turns here rather than through an observer called
// after every step.
struct StepCounts {
  int turnsStarted = 0;  // steps to StartTurn: one for each player's turn
};

// The whole program: the start-up screen once, then games one after the other until the human
// declines another or quits. Returns when the program ends by itself.
void runProgram(Game& game, const StepObserver& afterStep = {});
// The same, with the steps counted into `counts` as they are played: should the program end by
// an exception, `counts` holds the steps played until then.
void runProgram(Game& game, StepCounts& counts);
// The steps of play from `first` on, until the program ends: a game set up by hand starts at
// StartTurn.
void runSteps(Game& game, Step first, const StepObserver& afterStep = {});

}  // namespace zoret::flow
