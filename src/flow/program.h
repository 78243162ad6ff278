#pragma once

namespace zoret {
struct Game;
}

namespace zoret::flow {

// The whole program: the start-up screen once, then games one after the other until the human
// declines another or quits. Returns when the program ends by itself.
void runProgram(Game& game);

}  // namespace zoret::flow
