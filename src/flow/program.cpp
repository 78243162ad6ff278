#include "flow/program.h"

#include "rules/game.h"

namespace zoret::flow {

void runProgram(Game& game) {
  game.console.pauseSeconds(3);
}

}  // namespace zoret::flow
