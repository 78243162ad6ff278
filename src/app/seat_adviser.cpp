#include "app/seat_adviser.h"

#include "flow/playout.h"
#include "players/advisor.h"

namespace zoret::app {

players::Autoplayer::Adviser seatAdviser(int budget, int threads) {
  return [budget, threads](const GameState& state,
                           const Random& random) -> std::optional<players::ComputerMove> {
    const std::optional<players::Advice> advice = players::adviseAt(
        state, {}, random, {.budget = budget, .threads = threads}, flow::GamePlayouts::maker());
    if (!advice) {
      return std::nullopt;
    }
    return advice->choices[static_cast<std::size_t>(advice->best)].move;
  };
}

}  // namespace zoret::app
