/*
 * Plays single actions of the computer, player 2, on prepared positions and checks the step
 * returned, the texts on screen and the changes to hand and piles. The fixture deals the hand and
 * records what the screen showed at the waits, so a text can be read as it stood at that moment.
 * Piles, typed keys and turn flags have to be set before play(), which runs one action on the
 * game. Snapshot rows count from 0, so rows[17] is screen row 18.
 */
#include "players/computer_turn.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/random.h"
#include "players/decisions.h"
#include "rules/refusal.h"
#include "support/position.h"
#include "support/program_script.h"

namespace zoret::testing {
namespace {

using platform::WaitKind;

struct ComputerAction {
  explicit ComputerAction(std::initializer_list<std::string_view> hand) : position(hand) {
    recordWaits(position.test, waits);
    // The human holds B commons alone, so a hand drawn on screen can be told apart from the
    // computer's by its colours.
    position.hand({"BCO", "BCO", "BCO"}, 1);
    position.state.layoutFullRedraw = false;
    position.state.pickUpPhrase = "  I pick up";
  }
  Step play() { return players::playComputerAction(position.test.game); }

  Position position;
  // Refers into position, so position has to be declared first, and a copy of the fixture would
  // still refer to the original's state.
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
  // Slots 1 and 2 of the computer's hand are an R and an O common, and their colours are looked
  // for at two places on the same line.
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
  // Slots count from 1, so the card drawn onto a hand of three lies in slot 4.
  EXPECT_EQ(action.state.hand[2][4], card("BCO"));
  EXPECT_EQ(action.state.deckCount, 1);
}

TEST(ComputerTurn, AFlipTurnsThePileOver) {
  ComputerAction action({"RCO", "TCO", "OBI"});
  action.position.piles(0, 2);
  EXPECT_EQ(action.play(), Step::EndTurn);
  // Read from the screen after the action has ended, not from a recorded wait: the text is still
  // standing then.
  EXPECT_EQ(platform::readTextRows(action.position.test.screen)[17], atColumn(19, "Flipping"));
  EXPECT_EQ(action.state.deckCount, 2);
  EXPECT_EQ(action.state.discardCount, 0);
}

TEST(ComputerTurn, AfterAnExchangeWithNothingMoreTheTurnEndsQuietly) {
  ComputerAction action({"RCO", "OCO", "YCO"});
  action.state.exchangedThisTurn = 1;
  // A draw would be possible with this deck; the exchange already made this turn is what rules it
  // out.
  action.position.piles(3, 0);
  EXPECT_EQ(action.play(), Step::EndTurn);
  EXPECT_TRUE(action.waits.empty());
  EXPECT_EQ(action.state.handCount[2], 3);
  EXPECT_EQ(action.state.deckCount, 3);
}

TEST(ComputerTurn, ExchangesEnterTheirActionsWithTheChosenCards) {
  struct Case {
    const char* what;
    std::initializer_list<std::string_view> hand;
    int exchanged;
    std::string shown;  // row 12 while the new card is shown
    int handAfter;
    int discardsAfter;
  };
  // Hands shrink by the cards paid and grow by the one taken: the trade goes 3 - 2 + 1 = 2, the
  // purchase 3 - 3 + 1 = 1 and the leap 5 - 4 + 1 = 2. The cards paid are the discards, as the
  // pile starts empty. The leap alone needs an exchange made earlier in the turn.
  const Case cases[] = {
      {"a trade of two commons", {"RCO", "TCO", "OBI"}, 0, atColumn(15, "Trading"), 2, 2},
      {"a purchase of a BI", {"RCO", "OCO", "YCO"}, 0, atColumn(10, "Buying with"), 1, 3},
      {"a leap for a TR",
       {"BCO", "RCO", "BCO", "TCO", "OCO"},
       1,
       atColumn(9, "Leaping with"),
       2,
       4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ComputerAction action(c.hand);
    action.state.exchangedThisTurn = c.exchanged;
    action.position.test.type(" ");  // the key wait after the card is taken
    EXPECT_EQ(action.play(), Step::FinishExchange);
    const auto pauses = waitsOfKind(action.waits, WaitKind::Pause);
    // Stops the test before pauses[0] would read from an empty list.
    ASSERT_FALSE(pauses.empty());
    EXPECT_EQ(pauses[0].rows[11], c.shown);
    EXPECT_EQ(pauses[0].rows[19], atColumn(13, "  I pick up the"));
    EXPECT_EQ(action.state.handCount[2], c.handAfter);
    EXPECT_EQ(action.state.discardCount, c.discardsAfter);
    EXPECT_EQ(action.state.exchangedThisTurn, 1);
  }
}

TEST(ComputerTurn, ARefusedComputerMoveStopsTheGame) {
  ComputerAction action({"RCO", "OCO"});
  // Two commons of one class: the trade would be refused with "Wrong match.  ".
  players::ComputerMove sameClass{players::MoveKind::Trade, players::slotList({1, 2})};
  EXPECT_THROW(players::playMove(action.position.test.game, sameClass), rules::ComputerMoveRefused);
  // The human's refusals are shown as ever.
  action.state.currentPlayer = 1;
  EXPECT_NO_THROW(rules::refuse(action.position.test.game, 12, "Wrong match.  "));
}

TEST(ComputerTurn, TheLastKeyEQuitsBeforeAnyChoice) {
  // Ten cards and a deck: the choice draws step 14's random number.
  const std::initializer_list<std::string_view> hand = {"RCO", "TCO", "OCO", "YCO", "RCO",
                                                        "OCO", "YCO", "RCO", "OCO", "YCO"};
  // A second generator with the same seed tells whether the action used a random number: if it
  // used none, the game's next number is still the first of the sequence.
  Random fresh;
  fresh.seed(5);
  const float unused = fresh.next();
  for (const char* reply : {"", "e"}) {
    SCOPED_TRACE(reply);
    ComputerAction action(hand);
    // Column 1 exposes a G BI over a B BI, both of class c, so no bonus combination there settles
    // the choice before step 14.
    action.position.column(1, "RYOTBG").piles(2, 0);
    action.position.test.type(" ");  // the key wait after a card taken, should it trade
    action.state.reply = reply;
    action.position.test.game.random.seed(5);
    const Step next = action.play();
    const float after = action.position.test.game.random.next();
    if (*reply == '\0') {
      EXPECT_NE(next, Step::EndProgram);
      EXPECT_NE(after, unused);
    } else {
      EXPECT_EQ(next, Step::EndProgram);
      EXPECT_TRUE(action.waits.empty());
      EXPECT_EQ(after, unused);
      EXPECT_EQ(action.state.handCount[2], 10);
    }
  }
}

}  // namespace
}  // namespace zoret::testing
