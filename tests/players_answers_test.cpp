/*
 * Checks the keys a computer seat types for each question of a turn, by calling answerQuestion on
 * hand-built positions and comparing the text it returns. A TurnPlan and a seeded Random go into
 * each call by reference, so a later answer can depend on the earlier ones, and the questions must
 * be asked in the order listed. The table test walks whole moves this way, the order test asks one
 * question three times, and the last test compares two runs that begin from equal plans and
 * generators.
 */
#include "players/answers.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/random.h"
#include "support/position.h"

namespace zoret::testing {
namespace {

// Makes the carriage returns readable, so that "1,2\r" compares as "1,2<Enter>" and a failure
// prints on one line. The loop ends because the text put in holds no '\r' itself.
std::string shown(const players::TypedKeys& keys) {
  std::string text(keys.view());
  for (std::size_t at = text.find('\r'); at != std::string::npos; at = text.find('\r')) {
    text.replace(at, 1, "<Enter>");
  }
  return text;
}

// The questions of one move, asked in turn, with the keys each is answered with.
TEST(Answers, EachQuestionOfAMoveIsAnsweredFromTheTurnsPlan) {
  struct Case {
    const char* what;
    std::initializer_list<std::string_view> hand;
    std::function<void(Position&)> setUp;
    // Asked from first to last against one plan. The same question may come more than once with a
    // different answer each time: in the purchase, CardNumber gives 1, 2, 3 and then 0 when no
    // card is left to name.
    std::vector<std::pair<Question, const char*>> answers;
  };
  // A callable that does nothing, since calling an empty std::function would throw.
  auto none = [](Position&) {};
  // Card numbers are places in the hand counted from 1. In the leap, BCO stands at 1 and 3, so the
  // four cards named are 1, 2, 4 and 5, passing over the second BCO.
  const Case cases[] = {
      {"a trade; the questions of other moves are cancelled",
       {"RCO", "TCO", "OBI"},
       none,
       {{Question::Action, "t"},
        {Question::TradeCards, "1,2<Enter>"},
        {Question::CardCount, "0<Enter>"},
        {Question::Bonus, "y"}}},
      {"a purchase, card by card",
       {"RCO", "OCO", "YCO"},
       none,
       {{Question::Action, "b"},
        {Question::TradeCards, "0,0<Enter>"},
        {Question::CardCount, "3<Enter>"},
        {Question::CardNumber, "1<Enter>"},
        {Question::CardNumber, "2<Enter>"},
        {Question::CardNumber, "3<Enter>"},
        {Question::CardNumber, "0<Enter>"}}},
      {"a leap",
       {"BCO", "RCO", "BCO", "TCO", "OCO"},
       [](Position& p) { p.state.exchangedThisTurn = 1; },
       {{Question::Action, "l"},
        {Question::CardCount, "4<Enter>"},
        {Question::CardNumber, "1<Enter>"},
        {Question::CardNumber, "2<Enter>"},
        {Question::CardNumber, "4<Enter>"},
        {Question::CardNumber, "5<Enter>"}}},
      {"a draw",
       {"RCO", "TCO", "OBI"},
       [](Position& p) { p.piles(2, 0); },
       {{Question::Action, "d"}}},
      {"a flip",
       {"RCO", "TCO", "OBI"},
       [](Position& p) { p.piles(0, 2); },
       {{Question::Action, "f"}}},
      {"a pass with both piles empty", {"RCO", "OCO"}, none, {{Question::Action, "p"}}},
      {"a pass refused while the deck holds cards: a purchase of no cards, then the turn ends",
       {"RCO", "OCO", "RCO", "OCO", "RCO", "OCO", "RCO", "OCO", "RCO", "OCO", "RCO", "OCO"},
       [](Position& p) {
         p.piles(2, 0);
         for (int c = 1; c <= kColumnCount; ++c) {
           p.column(c, "");
         }
       },
       {{Question::Action, "b"},
        {Question::CardCount, "0<Enter>"},
        {Question::CardNumber, "0<Enter>"},
        {Question::GoingOn, "n"}}},
      {"after an exchange, a further one goes on",
       {"GVI", "OVI"},
       [](Position& p) { p.state.exchangedThisTurn = 1; },
       {{Question::GoingOn, "y"}, {Question::Action, "t"}, {Question::TradeCards, "1,2<Enter>"}}},
      {"after an exchange, nothing more ends the turn",
       {"RCO", "OCO", "YCO"},
       [](Position& p) {
         // The purchase case buys with these same three cards; here, with an exchange already
         // counted and three cards in the deck, the turn stops instead.
         p.state.exchangedThisTurn = 1;
         p.piles(3, 0);
       },
       {{Question::GoingOn, "n"}}},
      {"the waits, and questions that are not of play",
       {"RCO"},
       none,
       {{Question::AnyKey, " "},
        {Question::PlayerCount, ""},
        {Question::Target, ""},
        {Question::AnotherGame, ""},
        {Question::Unnamed, ""}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Position position(c.hand);
    c.setUp(position);
    // Fresh for each case but shared by its questions: a plan made anew inside the inner loop
    // would lose the place reached in the move.
    players::TurnPlan plan;
    Random random;
    random.seed(1);
    for (const auto& [question, keys] : c.answers) {
      EXPECT_EQ(shown(players::answerQuestion(position.state, question, plan, random)), keys)
          << static_cast<int>(question);
    }
  }
}

TEST(Answers, OrderPositionsAreDrawnUntilOneIsOpen) {
  Position position({"RCO"});
  GameState& state = position.state;
  // Three cards offered; the two BIs, at positions 1 and 3, go back in an order drawn at random.
  state.selectedCount = 3;
  // Positions count from 1. Those whose value equals returnValue may be named, so 1 and 3 qualify
  // and 2, with value 1, does not.
  state.offeredValue[1] = 3;
  state.offeredValue[2] = 1;
  state.offeredValue[3] = 3;
  state.returnValue = 3;
  players::TurnPlan plan;
  Random random;
  random.seed(7);
  const std::string first(players::answerQuestion(state, Question::Order, plan, random).view());
  ASSERT_TRUE(first == "1" || first == "3") << first;
  // The test changes nothing between the calls, so the first answer must be remembered by the
  // calls themselves: after "1" only "3" is open, and after "3" only "1".
  const std::string second(players::answerQuestion(state, Question::Order, plan, random).view());
  EXPECT_EQ(second, first == "1" ? "3" : "1");
  // Both named: no position is open, and "1" is typed, to be refused.
  EXPECT_EQ(players::answerQuestion(state, Question::Order, plan, random), "1");
}

TEST(Answers, AskingWithCopiesOfThePlanAndTheGeneratorChangesNothingOfTheSeat) {
  // Ten cards and a deck: the choice draws step 14's random number.
  Position position({"RCO", "TCO", "OCO", "YCO", "RCO", "OCO", "YCO", "RCO", "OCO", "YCO"});
  position.column(1, "RYOTBG").piles(2, 0);
  std::string answers;
  for (int seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    players::TurnPlan plan;
    Random random;
    // Each seed starts a new plan and generator, so the twelve rounds are independent and differ
    // only in the numbers drawn.
    random.seed(static_cast<float>(seed));
    // A hint asks first, with copies.
    players::TurnPlan hintPlan = plan;
    // Both copies are taken before either call, so the hint and the seat start from the same
    // point.
    Random hintRandom = random;
    const players::TypedKeys hint =
        players::answerQuestion(position.state, Question::Action, hintPlan, hintRandom);
    // The seat's own answer is the hint's, and its plan and generator come out as the copies did.
    EXPECT_EQ(players::answerQuestion(position.state, Question::Action, plan, random), hint);
    EXPECT_EQ(plan.move, hintPlan.move);
    // Drawing one more number from each shows that both generators stand at the same place. It
    // comes last because next() moves them on.
    EXPECT_EQ(random.next(), hintRandom.next());
    answers += hint.view();
  }
  // The pick decides between the trade and the draw, and both come up.
  EXPECT_NE(answers.find('t'), std::string::npos) << answers;
  EXPECT_NE(answers.find('d'), std::string::npos) << answers;
}

}  // namespace
}  // namespace zoret::testing
