#pragma once

#include <functional>
#include <utility>

#include "flow/new_game.h"
#include "flow/turn_cycle.h"
#include "rules/action_input.h"
#include "rules/step.h"

namespace zoret {
struct Game;
}

namespace zoret::flow {

// Called after every step of play with the step that comes next; tests use it to check the game
// between steps, where no card is in transit. The loops below take an observer of any type and
// call it in place, so that a game played for its result alone runs its steps with nothing
// between them. An observer chosen at run time can be held as a StepObserver.
using StepObserver = std::function<void(const Game& game, Step next)>;

// The observer of a run that watches nothing.
struct NoObserver {
  void operator()(const Game&, Step) const {}
};

// Once per program: the screen and palette, the title with its credits, the constant tables.
void startProgram(Game& game);
// One step of play; returns the step that comes next.
inline Step runStep(Game& game, Step step) {
  switch (step) {
    case Step::NewGame:
      return newGame(game);
    case Step::StartTurn:
      return startTurn(game);
    case Step::ShowTurnBanner:
      return showTurnBanner(game);
    case Step::ActionPrompt:
      return rules::actionPrompt(game);
    case Step::FinishExchange:
      return finishExchange(game);
    case Step::ResumeTurn:
      return resumeTurn(game);
    case Step::EndTurn:
      return endTurn(game);
    case Step::AbandonGame:
      return abandonGame(game);
    case Step::EndOfGame:
      return endOfGame(game);
    case Step::EndProgram:
      break;
  }
  return Step::EndProgram;
}

// The steps of play from `first` on, until the program ends: a game set up by hand starts at
// StartTurn. Each step returns the next, so games of any length and any number of replays run at
// the same stack depth. `afterStep(game, next)` is called after every step.
template <typename AfterStep>
void runSteps(Game& game, Step first, AfterStep&& afterStep) {
  Step step = first;
  while (step != Step::EndProgram) {
    step = runStep(game, step);
    afterStep(std::as_const(game), step);
  }
}

// The whole program: the start-up screen once, then games one after the other until the human
// declines another or quits. Returns when the program ends by itself.
template <typename AfterStep = NoObserver>
void runProgram(Game& game, AfterStep&& afterStep = {}) {
  startProgram(game);
  runSteps(game, Step::NewGame, afterStep);
}

}  // namespace zoret::flow
