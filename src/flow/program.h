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

// The whole program: the start-up screen once, then games one after the other until the human
// declines another or quits. Returns when the program ends by itself.
void runProgram(Game& game, const StepObserver& afterStep = {});
// The steps of play from `first` on, until the program ends: a game set up by hand starts at
// StartTurn.
void runSteps(Game& game, Step first, const StepObserver& afterStep = {});

}  // namespace zoret::flow
