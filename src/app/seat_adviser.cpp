/*
 * Gives the autoplayed seat its move by working out the seen cards afresh from the record at each
 * call, then taking the best choice of the playouts' advice.
 */
#include "app/seat_adviser.h"

#include "flow/playout.h"
#include "players/advisor.h"
#include "players/seen_cards.h"

namespace zoret::app {

players::Autoplayer::Adviser seatAdviser(int budget, int threads, const MoveRecord& moves) {
  // `moves` is captured by reference, so the record must outlive the returned adviser.
  return [budget, threads, &moves](const GameState& state,
                                   const Random& random) -> std::optional<players::ComputerMove> {
    const players::SeenCards seen = players::seenCards(moves.moves(), players::visibleState(state));
    const std::optional<players::Advice> advice = players::adviseAt(
        state, seen, random, {.budget = budget, .threads = threads}, flow::GamePlayouts::maker());
    if (!advice) {
      return std::nullopt;
    }
    return advice->choices[static_cast<std::size_t>(advice->best)].move;
  };
}

}  // namespace zoret::app
