/*
 * Works out what the decision list would type at one of the human's prompts, with its reason, and
 * formats both as one line. hintAt answers the prompt itself first, then the prompts that
 * followingQuestions derives from the plan as that answer left it. All the answers share one local
 * plan and one local random, so they must be asked in typing order.
 */
#include "players/hint.h"

#include "players/decision_steps.h"
#include "players/hand_analysis.h"

namespace zoret::players {

namespace {

// Drops one closing carriage return, so "2,5\r" becomes "2,5"; an answer without one is kept
// whole.
std::string typed(const TypedKeys& keys) {
  std::string text(keys.view());
  if (!text.empty() && text.back() == '\r') {
    text.pop_back();
  }
  return text;
}

// A planned end of turn is tested before the move's kind, because it alone decides then, whatever
// move the plan still holds.
bool matchesPlan(const TurnPlan& plan, Question question) {
  if (plan.endTurnPlanned) {
    return question == Question::CardCount;
  }
  switch (question) {
    case Question::TradeCards:
      return plan.move.kind == MoveKind::Trade;
    case Question::CardCount:
    case Question::CardNumber:
      return plan.move.kind == MoveKind::Purchase || plan.move.kind == MoveKind::Leap;
    default:
      return false;
  }
}

// The questions that follow an answer to `question` under `plan`, in the order they are asked.
std::vector<Question> followingQuestions(const TurnPlan& plan, Question question) {
  if (question != Question::Action && question != Question::CardCount) {
    return {};
  }
  if (plan.endTurnPlanned) {
    return question == Question::Action
               ? std::vector<Question>{Question::CardCount, Question::GoingOn}
               : std::vector<Question>{Question::GoingOn};
  }
  std::vector<Question> following;
  switch (plan.move.kind) {
    case MoveKind::Trade:
      if (question == Question::Action) {
        following.push_back(Question::TradeCards);
      }
      break;
    case MoveKind::Purchase:
    case MoveKind::Leap:
      if (question == Question::Action) {
        following.push_back(Question::CardCount);
      }
      // One card prompt per slot: a purchase with three slots gives the count and three card
      // numbers at the action prompt, but only the three numbers at the count prompt.
      following.insert(following.end(), static_cast<std::size_t>(plan.move.slots.size()),
                       Question::CardNumber);
      break;
    default:
      break;
  }
  return following;
}

}  // namespace

std::optional<Hint> hintAt(const GameState& state, Question question, TurnPlan plan,
                           Random random) {
  const QuestionRow& row = questionRow(question);
  if (row.hint == HintAt::None || state.currentPlayer != kHuman) {
    return std::nullopt;
  }
  Hint hint;
  // What the seat has chosen before this question, for the questions that follow the code.
  const bool followsPlan = matchesPlan(plan, question);
  if (question == Question::GoingOn && !plan.endTurnPlanned) {
    // The look ahead draws from its own copy, so answerQuestion below still starts from the random
    // state the caller passed in.
    Random ahead = random;
    const Choice next = chooseMove(state, analyseHand(state), ahead);
    hint.reason = stepReason(state, next.step, next.move);
  }
  hint.answers.push_back(typed(answerQuestion(state, question, plan, random)));
  for (const Question next : followingQuestions(plan, question)) {
    hint.answers.push_back(typed(answerQuestion(state, next, plan, random)));
  }
  // Only the look ahead can have set a reason by now, and it takes precedence over the row's.
  if (!hint.reason.empty()) {
    return hint;
  }
  switch (row.hint) {
    case HintAt::Plan:
      hint.reason = stepReason(state, plan.step, plan.move);
      break;
    case HintAt::PlansAnswer:
      hint.reason = followsPlan ? stepReason(state, plan.step, plan.move)
                                : "cancelled: the list chose another action";
      break;
    case HintAt::Fixed:
      hint.reason = std::string(row.hintReason);
      break;
    case HintAt::None:
      break;
  }
  return hint;
}

std::string hintLine(const Hint& hint) {
  std::string line = "Hint:";
  for (const std::string& answer : hint.answers) {
    line += " " + answer;
  }
  return line + " (" + hint.reason + ")";
}

}  // namespace zoret::players
