#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "game/game_state.h"
#include "players/decisions.h"

namespace zoret::players {

// What the steps of one action read and note: the game and the look at the hand, which are only
// read, the action's memory, step 14's generator, and step 16's finding that the hand is full.
struct StepInputs {
  const GameState& state;
  const HandLook& look;
  Random& random;
  ActionMemory memory{};
  bool handFull = false;
};

// One step of the decision list: its number, the step itself (the move it finds, or nothing to
// go on down the list), and the reason the hint gives for the move it found, in the game's
// words. In a reason, "{rank}" stands for the rank of the move's first card as a plural ("BIs"),
// "{rank above}" for the rank above it, "{count}" for the number of cards the move names, and
// "{move}" for what the move itself is (a trade, a draw, a flip, a purchase or a pass).
//
// Each step's function is a type of its own, so that the list calls each step by its name and
// has it built in, as a list written out step by step would.
template <typename Find>
struct DecisionStep {
  int number;
  Find find;
  std::string_view reason;
};
template <typename Find>
DecisionStep(int, Find, const char*) -> DecisionStep<Find>;

inline constexpr std::tuple kDecisionSteps{
    DecisionStep{1, [](StepInputs& in) { return winningTrade(in.state, in.look); },
                 "two VIs win the deciding zoret"},
    DecisionStep{2, [](StepInputs& in) { return jokerTrade(in.state, in.look); },
                 "a card of your colour as a joker with a higher card"},
    DecisionStep{3, [](StepInputs& in) { return identityBiForTwoCommons(in.state, in.look); },
                 "two commons for a BI of your colour"},
    DecisionStep{4, [](StepInputs& in) { return bonusPairTrade(in.state, in.look, in.memory); },
                 "a bonus pair of {rank}"},
    DecisionStep{5, [](StepInputs& in) { return bringBonusPartner(in.state, in.look, in.memory); },
                 "the trade brings the partner of a bonus pair"},
    DecisionStep{6, [](StepInputs& in) { return completePairAbove(in.state, in.look, in.memory); },
                 "the trade completes a pair of {rank above}"},
    DecisionStep{7, [](StepInputs& in) { return leap(in.state, in.look); },
                 "{count} commons of different colours"},
    DecisionStep{8, [](StepInputs& in) { return nextPlayersIdentityBi(in.state, in.look); },
                 "the next player's identity BI, taken before that player can"},
    DecisionStep{9, [](StepInputs& in) { return bonusColumnTrade(in.state, in.look, in.memory); },
                 "a column whose two top cards are a bonus combination"},
    DecisionStep{10,
                 [](StepInputs& in) { return identityTrForTwoBis(in.state, in.look, in.memory); },
                 "two BIs for a TR of your colour, a joker for a QA or VI"},
    DecisionStep{11, [](StepInputs& in) { return buyIdentityCard(in.state, in.look, in.memory); },
                 "a purchase of a card of your colour"},
    DecisionStep{12, [](StepInputs& in) { return zoretTrade(in.state, in.look, in.memory); },
                 "two VIs for a zoret"},
    DecisionStep{13, [](StepInputs& in) { return stopAfterExchange(in.state); },
                 "no further exchange this turn"},
    DecisionStep{
        14, [](StepInputs& in) { return largeHandTrade(in.state, in.look, in.memory, in.random); },
        "a trading pair of {rank}, the hand being large"},
    DecisionStep{15, [](StepInputs& in) { return nextPlayersIdentityTr(in.state, in.look); },
                 "the next player's identity TR, taken before that player can"},
    // A full hand finds no move of its own: it sends the list past step 17 to step 18.
    DecisionStep{16,
                 [](StepInputs& in) -> std::optional<ComputerMove> {
                   in.handFull = fullHand(in.state);
                   return std::nullopt;
                 },
                 "{move}"},
    DecisionStep{17,
                 [](StepInputs& in) -> std::optional<ComputerMove> {
                   if (in.handFull) {
                     return std::nullopt;
                   }
                   return drawTradeOrFlip(in.state, in.look, in.memory);
                 },
                 "{move}"},
    // The last step always finds a move.
    DecisionStep{18,
                 [](StepInputs& in) -> std::optional<ComputerMove> {
                   return cheapestPurchaseOrPass(in.state, in.look, in.memory);
                 },
                 "{move}"},
};

inline constexpr std::size_t kDecisionStepCount = std::tuple_size_v<decltype(kDecisionSteps)>;

// The steps' numbers and reasons, in the list's order.
inline constexpr auto kStepNumbers =
    std::apply([](const auto&... step) { return std::array<int, sizeof...(step)>{step.number...}; },
               kDecisionSteps);
inline constexpr auto kStepReasons = std::apply(
    [](const auto&... step) {
      return std::array<std::string_view, sizeof...(step)>{step.reason...};
    },
    kDecisionSteps);

constexpr bool stepsInOrder() {
  for (std::size_t i = 0; i < kStepNumbers.size(); ++i) {
    if (kStepNumbers[i] != static_cast<int>(i) + 1) {
      return false;
    }
  }
  return true;
}
static_assert(stepsInOrder(), "each decision step stands at its number");

// Why the decision list chose `move` at step `step`, in the game's words: the step's reason with
// the move's cards named. A step that is none of the list's (0 for no plan) is told by its move.
std::string stepReason(const GameState& state, int step, const ComputerMove& move);

}  // namespace zoret::players
