#pragma once

#include <string>

#include "rules/step.h"

namespace zoret {
struct GameState;
}

namespace zoret::flow {

// What must hold between two steps of play, given to it one step after another: every card where
// it belongs (conservationFault), no player with more zorets than the target, the turn flags
// cleared as a turn starts, and the exchange lists cleared once an exchange is finished. Between
// games (before a new game is dealt, and at the end of the program) nothing is checked.
class CycleCheck {
 public:
  // The first fault in the state with `next` about to run, or "" when it is sound.
  std::string afterStep(const GameState& state, Step next);

 private:
  Step last_ = Step::NewGame;
};

}  // namespace zoret::flow
