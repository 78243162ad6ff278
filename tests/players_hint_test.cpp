/*
 * Checks the hint offered to the human: the answers to type and the reason for them, worked out
 * from the question being asked and the plan of the turn. The cases start from humansTurn() and
 * give hintAt a plan built by planned(), or an empty plan where no hint may come back.
 */
#include "players/hint.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zoret::players {
namespace {

// Slots count from 1 and the colour string from 0, so slot 1 gets B and slot 6 gets G: six
// commons, one of each colour.
GameState humansTurn() {
  GameState state;
  state.fillConstantTables();
  state.playerCount = 3;
  state.currentPlayer = kHuman;
  const char colours[] = "BRTOGY";
  for (int s = 1; s <= 6; ++s) {
    state.hand[kHuman][s] = makeCardCode(colours[s - 1], "CO", 1);
  }
  state.handCount[kHuman] = 6;
  return state;
}

TurnPlan planned(MoveKind kind, std::initializer_list<int> slots, int step) {
  return TurnPlan{ComputerMove{kind, slotList(slots)}, step};
}

TEST(Hint, TheLineGivesTheKeysAndTheReason) {
  EXPECT_EQ(hintLine({{"t", "2,5"}, "a trading pair of commons"}),
            "Hint: t 2,5 (a trading pair of commons)");
}

// The human typed another code than the seat's plan: its question is cancelled, as the seat
// cancels it.
TEST(Hint, AQuestionThatIsNotThePlansIsCancelled) {
  const GameState state = humansTurn();
  const Random random;
  const auto trade =
      hintAt(state, Question::TradeCards, planned(MoveKind::Purchase, {1, 2, 3}, 18), random);
  ASSERT_TRUE(trade.has_value());
  EXPECT_EQ(trade->answers, std::vector<std::string>{"0,0"});
  EXPECT_EQ(trade->reason, "cancelled: the list chose another action");

  // The card count takes one number, so its cancelling answer is a single 0, where the trade
  // question above needs the pair 0,0.
  const auto count =
      hintAt(state, Question::CardCount, planned(MoveKind::Trade, {1, 2}, 17), random);
  ASSERT_TRUE(count.has_value());
  EXPECT_EQ(count->answers, std::vector<std::string>{"0"});
}

// At the count of a purchase the count and every card number follow, with the plan's reason.
TEST(Hint, ACountIsFollowedByTheCardNumbers) {
  // The plan's three slots become four answers: the count 3, then slots 1, 3 and 5 in the plan's
  // order.
  const auto hint = hintAt(humansTurn(), Question::CardCount,
                           planned(MoveKind::Purchase, {1, 3, 5}, 18), Random());
  ASSERT_TRUE(hint.has_value());
  EXPECT_EQ(hint->answers, (std::vector<std::string>{"3", "1", "3", "5"}));
  EXPECT_EQ(hint->reason, "the cheapest purchase that can be paid");
}

TEST(Hint, OnlyTheHumansPromptsOfPlayAreHinted) {
  GameState state = humansTurn();
  for (const Question question : {Question::None, Question::AnyKey, Question::PlayerCount,
                                  Question::AnotherGame, Question::Unnamed}) {
    EXPECT_FALSE(hintAt(state, question, {}, Random()).has_value()) << static_cast<int>(question);
  }
  // Even the action question gets no hint once another seat is to move.
  state.currentPlayer = 2;
  EXPECT_FALSE(hintAt(state, Question::Action, {}, Random()).has_value());
}

}  // namespace
}  // namespace zoret::players
