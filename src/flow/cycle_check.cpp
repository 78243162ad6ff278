/*
 * Judges a game state between two steps of play and answers with the first fault as text, or an
 * empty string. The local checks read only the state; afterStep chooses among them by the step
 * that just ran, kept in last_, and the step about to run. One object must therefore be given the
 * steps of a run in order.
 */
#include "flow/cycle_check.h"

#include "game/game_state.h"
#include "game/invariants.h"

namespace zoret::flow {

namespace {

std::string zoretFault(const GameState& state) {
  for (int p = 1; p <= state.playerCount; ++p) {
    // Holding exactly the target passes: with a target of 3, a count of 3 is sound while 4 or -1
    // is a fault.
    if (state.zoretsHeld[p] < 0 || state.zoretsHeld[p] > state.targetZorets) {
      return "player " + std::to_string(p) + " holds " + std::to_string(state.zoretsHeld[p]) +
             " zorets of a target of " + std::to_string(state.targetZorets);
    }
  }
  return "";
}

// A turn starts with its flags cleared.
std::string turnStartFault(const GameState& state) {
  if (state.exchangedThisTurn != 0 || state.jokerUsed != 0 || state.bonusTakenThisTurn != 0 ||
      state.selectedCount != 0) {
    return "a turn flag is set at the start of a turn";
  }
  return "";
}

// A finished exchange leaves no offered card, no flag and no count behind; only the turn's own
// flags stay.
std::string finishedExchangeFault(const GameState& state) {
  for (int i = 1; i <= 6; ++i) {
    if (!state.offeredCard[i].empty() || state.offeredValue[i] != 0) {
      return "offered entry " + std::to_string(i) + " is left after an exchange";
    }
  }
  if (state.jokerUsed != 0 || state.returnCount != 0 || state.moveFound ||
      state.exchangeLevelValue != 0) {
    return "the exchange's flags are left after it";
  }
  return "";
}

}  // namespace

std::string CycleCheck::afterStep(const GameState& state, Step next) {
  const Step last = last_;
  // Stored before the early return below, so that steps between games are remembered too.
  last_ = next;
  // Between games nothing is dealt.
  if (next == Step::NewGame || next == Step::EndProgram) {
    return "";
  }
  std::string fault = conservationFault(state);
  if (fault.empty()) {
    fault = zoretFault(state);
  }
  // StartTurn has run by now and cleared the flags; testing before it would see those of the turn
  // that ended.
  if (fault.empty() && last == Step::StartTurn) {
    fault = turnStartFault(state);
  }
  // A won game goes from FinishExchange to EndOfGame without clearing the exchange, so only the
  // way to ResumeTurn is checked.
  if (fault.empty() && last == Step::FinishExchange && next == Step::ResumeTurn) {
    fault = finishedExchangeFault(state);
  }
  return fault;
}

}  // namespace zoret::flow
