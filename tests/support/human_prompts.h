#pragma once

#include <vector>

#include "support/autoplayed_game.h"

namespace zoret::testing {

// The game at the human's "Action:" prompts of an autoplayed game of `players` from the fixed
// seed `seed`, as each was about to be asked, up to `most` of them, with the seat's generator as
// it stood there and the moves made so far.
struct HumanPrompt {
  GameState state;
  Random seatRandom;
  std::vector<Move> moves;
};
inline std::vector<HumanPrompt> humanActionPrompts(int players, int seed, int most) {
  AutoplayedGame play(players, seed, platform::Drawing::Off);
  play.game.moves.keep();
  std::vector<HumanPrompt> prompts;
  play.run([&](const Game& played, Step next) {
    if (next == Step::ActionPrompt && static_cast<int>(prompts.size()) < most) {
      prompts.push_back({played.state, play.autoplayer.random(), played.moves.moves()});
    }
  });
  return prompts;
}

}  // namespace zoret::testing
