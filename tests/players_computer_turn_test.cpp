#include "players/computer_turn.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/position.h"
#include "support/program_script.h"

namespace zoret::testing {
namespace {

using platform::WaitKind;

struct ComputerAction {
  explicit ComputerAction(std::initializer_list<std::string_view> hand) : position(hand) {
    recordWaits(position.test, waits);
    position.hand({"BCO", "BCO", "BCO"}, 1);
    position.state.layoutFullRedraw = false;
    position.state.pickUpPhrase = "  I pick up";
  }
  Step play() { return players::playComputerAction(position.test.game); }

  Position position;
  GameState& state = position.state;
  std::vector<WaitSnapshot> waits;
};

TEST(ComputerTurn, APassShowsTheHandAndWaitsForAKey) {
  ComputerAction action({"RCO", "OCO"});  // no pair, nothing to buy, empty piles
  action.position.test.type("x");
  EXPECT_EQ(action.play(), Step::EndTurn);
  ASSERT_EQ(action.waits.size(), 1u);
  ASSERT_EQ(action.waits[0].kind, WaitKind::Key);
  EXPECT_EQ(action.waits[0].rows[13], atColumn(16, "I have to pass."));
  EXPECT_EQ(action.waits[0].rows[16], atColumn(15, "See my hand above"));
  // YOUR CARDS shows the computer player's R and O commons, not the human's B commons.
  EXPECT_EQ(action.state.shownHandPlayer, 2);
  EXPECT_EQ(action.position.test.pixel(11, 19), cardAttribute("RC 1h"));
  EXPECT_EQ(action.position.test.pixel(40, 19), cardAttribute("OC 1h"));
  EXPECT_EQ(action.state.reply, "x");
  EXPECT_EQ(action.state.handCount[2], 2);
}

TEST(ComputerTurn, ADrawIsAnnouncedOnRowEighteen) {
  ComputerAction action({"RCO", "TCO", "OBI"});
  action.position.piles(2, 0);
  EXPECT_EQ(action.play(), Step::EndTurn);
  const auto pauses = waitsOfKind(action.waits, WaitKind::Pause);
  ASSERT_EQ(pauses.size(), 1u);
  EXPECT_EQ(pauses[0].rows[17], atColumn(19, "Drawing"));
  EXPECT_EQ(action.state.handCount[2], 4);
  EXPECT_EQ(action.state.hand[2][4], card("BCO"));
  EXPECT_EQ(action.state.deckCount, 1);
}

TEST(ComputerTurn, AFlipTurnsThePileOver) {
  ComputerAction action({"RCO", "TCO", "OBI"});
  action.position.piles(0, 2);
  EXPECT_EQ(action.play(), Step::EndTurn);
  EXPECT_EQ(platform::readTextRows(action.position.test.screen)[17], atColumn(19, "Flipping"));
  EXPECT_EQ(action.state.deckCount, 2);
  EXPECT_EQ(action.state.discardCount, 0);
}

TEST(ComputerTurn, AfterAnExchangeWithNothingMoreTheTurnEndsQuietly) {
  ComputerAction action({"RCO", "OCO", "YCO"});
  action.state.exchangedThisTurn = 1;
  action.position.piles(3, 0);
  EXPECT_EQ(action.play(), Step::EndTurn);
  EXPECT_TRUE(action.waits.empty());
  EXPECT_EQ(action.state.handCount[2], 3);
  EXPECT_EQ(action.state.deckCount, 3);
}

TEST(ComputerTurn, TheLastKeyEQuitsBeforeAnyChoice) {
  ComputerAction action({"RCO", "OCO"});
  action.state.reply = "e";
  EXPECT_EQ(action.play(), Step::EndProgram);
  EXPECT_TRUE(action.waits.empty());
  // The analysis has been made all the same.
  EXPECT_EQ(action.state.loneClass[1], "h");
}

}  // namespace
}  // namespace zoret::testing
