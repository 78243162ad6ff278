/*
 * Turns a decision step's number and its move into the sentence that explains the choice. The
 * step's reason template is copied piece by piece, and each braced name is replaced by words
 * worked out from the move and the current player's hand. A step outside the list skips the
 * templates and is described by its move alone.
 */
#include "players/decision_steps.h"

namespace zoret::players {

namespace {

std::string rankNames(int rank) {
  switch (rank) {
    case 1:
      return "commons";
    case 2:
      return "BIs";
    case 3:
      return "TRs";
    case 4:
      return "QAs";
    case 5:
      return "VIs";
    default:
      return "cards";
  }
}

// The rank of the first card a move names.
int firstRank(const GameState& state, const ComputerMove& move) {
  // Slots count from 1, and a move without cards gives 0, which rankNames words as "cards". The
  // hand is read now, so the named cards must still be in their slots.
  return move.slots.size() == 0 ? 0
                                : cardRankNumber(state.hand[state.currentPlayer][move.slots[1]]);
}

// What the move itself is, for the steps whose move says it.
std::string moveReason(const GameState& state, const ComputerMove& move) {
  switch (move.kind) {
    case MoveKind::Trade:
      return "a trading pair of " + rankNames(firstRank(state, move));
    case MoveKind::Draw:
      return "a draw from the deck";
    case MoveKind::Flip:
      return "the discards flipped into a new deck";
    case MoveKind::Purchase:
      return "the cheapest purchase that can be paid";
    case MoveKind::Pass:
      return state.deckCount == 0 && state.discardCount == 0
                 ? "nothing can be exchanged, drawn or flipped"
                 : "no exchange, and a pass is refused while a pile holds cards";
    case MoveKind::Leap:
    case MoveKind::EndTurn:
      break;
  }
  return "no further exchange this turn";
}

// The words a reason's "{name}" stands for.
std::string named(std::string_view name, const GameState& state, const ComputerMove& move) {
  if (name == "rank") {
    return rankNames(firstRank(state, move));
  }
  if (name == "rank above") {
    return rankNames(firstRank(state, move) + 1);
  }
  if (name == "count") {
    return std::to_string(move.slots.size());
  }
  if (name == "move") {
    return moveReason(state, move);
  }
  // An unknown name goes back in with its braces, so it stays visible in the sentence.
  return "{" + std::string(name) + "}";
}

}  // namespace

std::string stepReason(const GameState& state, int step, const ComputerMove& move) {
  if (step < 1 || step > static_cast<int>(kDecisionStepCount)) {
    return moveReason(state, move);
  }
  const std::string_view reason = kStepReasons[static_cast<std::size_t>(step - 1)];
  std::string words;
  std::size_t from = 0;
  while (from < reason.size()) {
    const std::size_t open = reason.find('{', from);
    // Without an opening brace, close becomes npos too, so one test covers both plain text and an
    // unclosed brace.
    const std::size_t close = open == std::string_view::npos ? open : reason.find('}', open);
    if (close == std::string_view::npos) {
      words += reason.substr(from);
      break;
    }
    words += reason.substr(from, open - from);
    words += named(reason.substr(open + 1, close - open - 1), state, move);
    // For "a bonus pair of {rank}", open is 16 and close 21; from becomes 22, the length, and the
    // loop ends.
    from = close + 1;
  }
  return words;
}

}  // namespace zoret::players
