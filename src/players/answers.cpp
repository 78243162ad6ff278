#include "players/answers.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <string_view>

#include "game/random.h"
#include "players/hand_analysis.h"

namespace zoret::players {

namespace {

// Numbers as the line input takes them: their digits, separated by commas, then Enter.
TypedKeys typedNumbers(std::initializer_list<int> numbers) {
  TypedKeys typed;
  for (int n : numbers) {
    if (!typed.empty()) {
      typed.push_back(',');
    }
    char digits[12];
    const char* const end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    for (const char* c = digits; c != end; ++c) {
      typed.push_back(*c);
    }
  }
  typed.push_back('\r');
  return typed;
}

// The move of the decision list for the hand as it stands.
ComputerMove chosenMove(const GameState& state, Random& random) {
  return chooseMove(state, analyseHand(state), random).move;
}

}  // namespace

TypedKeys typeMove(const GameState& state, TurnPlan& plan) {
  switch (plan.move.kind) {
    case MoveKind::Trade:
      return keys("t");
    case MoveKind::Purchase:
      return keys("b");
    case MoveKind::Leap:
      return keys("l");
    case MoveKind::Draw:
      return keys("d");
    case MoveKind::Flip:
      return keys("f");
    case MoveKind::Pass:
      if (state.deckCount == 0 && state.discardCount == 0) {
        return keys("p");
      }
      break;
    case MoveKind::EndTurn:
      break;
  }
  // Deliberate: the human's pass is refused while either pile holds cards, and so are the draw
  // and the flip with 12 cards and a deck that holds cards. The seat then ends its turn as the
  // human would: a purchase of 0 cards leads to "Going on?", where "n" ends the turn.
  plan.endTurnPlanned = true;
  return keys("b");
}

namespace {

TypedKeys actionCode(const GameState& state, TurnPlan& plan, Random& random) {
  const Choice choice = chooseMove(state, analyseHand(state), random);
  plan = TurnPlan{choice.move, choice.step};
  return typeMove(state, plan);
}

TypedKeys orderPosition(const GameState& state, TurnPlan& plan, Random& random) {
  // Positions 1 to 9 are their digits and position 10 is "0", as the prompt reads them.
  const int n = std::clamp(state.selectedCount, 0, kExchangeEntries);
  const auto open = [&](int j) {
    return state.offeredValue[j] == state.returnValue && ((plan.positionsNamed >> j) & 1U) == 0;
  };
  bool any = false;
  for (int j = 1; j <= n; ++j) {
    any = any || open(j);
  }
  // A group with no open position cannot be asked for; should it be, "1" is refused like any
  // other key.
  if (!any) {
    return keys("1");
  }
  // As a computer player chooses: positions drawn at random until one is still open.
  int j = 0;
  do {
    j = random.upTo(n);
  } while (!open(j));
  plan.positionsNamed |= 1U << j;
  constexpr std::string_view kPositionKeys = "1234567890";  // positions 1 to 10
  static_assert(kPositionKeys.size() == kExchangeEntries);
  TypedKeys key;
  key.push_back(kPositionKeys[static_cast<std::size_t>(j - 1)]);
  return key;
}

}  // namespace

TypedKeys answerQuestion(const GameState& state, Question question, TurnPlan& plan,
                         Random& random) {
  switch (question) {
    case Question::AnyKey:
      return keys(" ");
    case Question::Action:
      return actionCode(state, plan, random);
    case Question::TradeCards:
      if (plan.move.kind == MoveKind::Trade && !plan.endTurnPlanned) {
        return typedNumbers({plan.move.slots[1], plan.move.slots[2]});
      }
      // Two numbers are asked for; one alone would be answered with "Redo from start".
      return keys("0,0\r");
    case Question::CardCount:
      if ((plan.move.kind == MoveKind::Purchase || plan.move.kind == MoveKind::Leap) &&
          !plan.endTurnPlanned) {
        plan.cardNumbersTyped = 0;
        return typedNumbers({plan.move.slots.size()});
      }
      return keys("0\r");
    case Question::CardNumber:
      if (plan.cardNumbersTyped < plan.move.slots.size() && !plan.endTurnPlanned) {
        return typedNumbers({plan.move.slots[++plan.cardNumbersTyped]});
      }
      return keys("0\r");
    case Question::GoingOn:
      if (plan.endTurnPlanned) {
        plan.endTurnPlanned = false;
        return keys("n");
      }
      return chosenMove(state, random).kind == MoveKind::EndTurn ? keys("n") : keys("y");
    case Question::Bonus:
      return keys("y");  // a computer player always takes its bonus
    case Question::Order:
      return orderPosition(state, plan, random);
    case Question::None:
    case Question::PlayerCount:
    case Question::FixedSeed:
    case Question::SeedNumber:
    case Question::Target:
    case Question::AnotherGame:
    case Question::Unnamed:
      break;
  }
  return {};
}

}  // namespace zoret::players
