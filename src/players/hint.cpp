#include "players/hint.h"

#include "players/hand_analysis.h"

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
  return move.slots.size() == 0 ? 0
                                : cardRankNumber(state.hand[state.currentPlayer][move.slots[1]]);
}

// Why the decision list chose `move` at step `step`, in the game's words.
std::string reasonOf(const GameState& state, int step, const ComputerMove& move) {
  const int rank = firstRank(state, move);
  switch (step) {
    case 1:
      return "two VIs win the deciding zoret";
    case 2:
      return "a card of your colour as a joker with a higher card";
    case 3:
      return "two commons for a BI of your colour";
    case 4:
      return "a bonus pair of " + rankNames(rank);
    case 5:
      return "the trade brings the partner of a bonus pair";
    case 6:
      return "the trade completes a pair of " + rankNames(rank + 1);
    case 7:
      return std::to_string(move.slots.size()) + " commons of different colours";
    case 8:
      return "the next player's identity BI, taken before that player can";
    case 9:
      return "a column whose two top cards are a bonus combination";
    case 10:
      return "two BIs for a TR of your colour, a joker for a QA or VI";
    case 11:
      return "a purchase of a card of your colour";
    case 12:
      return "two VIs for a zoret";
    case 13:
      return "no further exchange this turn";
    case 14:
      return "a trading pair of " + rankNames(rank) + ", the hand being large";
    case 15:
      return "the next player's identity TR, taken before that player can";
    default:
      break;
  }
  switch (move.kind) {
    case MoveKind::Trade:
      return "a trading pair of " + rankNames(rank);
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

std::string typed(const TypedKeys& keys) {
  std::string text(keys.view());
  if (!text.empty() && text.back() == '\r') {
    text.pop_back();
  }
  return text;
}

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
    Random ahead = random;
    const Choice next = chooseMove(state, analyseHand(state), ahead);
    hint.reason = next.move.kind == MoveKind::EndTurn ? reasonOf(state, 13, next.move)
                                                      : reasonOf(state, next.step, next.move);
  }
  hint.answers.push_back(typed(answerQuestion(state, question, plan, random)));
  for (const Question next : followingQuestions(plan, question)) {
    hint.answers.push_back(typed(answerQuestion(state, next, plan, random)));
  }
  if (!hint.reason.empty()) {
    return hint;
  }
  switch (row.hint) {
    case HintAt::Plan:
      hint.reason = reasonOf(state, plan.step, plan.move);
      break;
    case HintAt::PlansAnswer:
      hint.reason = followsPlan ? reasonOf(state, plan.step, plan.move)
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
