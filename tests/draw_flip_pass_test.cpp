/*
 * Runs the draw, flip and pass rules, for the human and for computer players, on small tables
 * built by hand, and checks the returned step, the cards and the screen text. Each test sets up a
 * Turn from two strings of colour letters, calls the rules on its game, and compares the state or
 * the waits recorded on the way. Piles and hands count from 1 but snapshot rows count from 0, so
 * screen row 14 is rows[13]. The 18 commons are spread over piles and hands at the start, so a
 * total of 18 afterwards shows that cards were moved, not copied or dropped.
 */
#include "rules/draw_flip_pass.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/program_script.h"

namespace zoret::testing {
namespace {

using platform::WaitKind;

// Used both to lay out the table and to write expected cards, so the two sides of a comparison
// spell a common the same way.
CardCode common(char colour) {
  return makeCardCode(colour, "CO", 1);
}

// A three-player game in the middle of a turn, with every one of its 18 commons somewhere: the
// piles as given, six commons with the human (plus BIs up to `humanCards`), six with player 2,
// and the rest with player 3.
struct Turn {
  // `humanCards` must be at least 6: the share of player 3 is worked out as if players 1 and 2
  // already hold 12 commons.
  Turn(std::string_view deck, std::string_view discards, int humanCards = 6, int player = 1) {
    recordWaits(test, waits);
    state.playerCount = 3;
    state.currentPlayer = player;
    state.layoutFullRedraw = false;  // the layout was drawn when the game began
    // Both phrases are 11 characters wide, the second by its two leading blanks, so the words
    // after them start in the same column.
    state.pickUpPhrase = player == 1 ? "You pick up" : "  I pick up";
    for (std::size_t i = 0; i < deck.size(); ++i) {
      // The strings count from 0 and the piles from 1: the first letter goes to slot 1, the next
      // card to be drawn.
      state.deck[static_cast<int>(i) + 1] = common(deck[i]);
    }
    state.deckCount = static_cast<int>(deck.size());
    // The top card is a second copy of slot 1, so the two have to be set together.
    state.deckTopCard = state.deck[1];
    for (std::size_t i = 0; i < discards.size(); ++i) {
      state.discards[static_cast<int>(i) + 1] = common(discards[i]);
    }
    state.discardCount = static_cast<int>(discards.size());
    // Player 3 gets what is left of the 18. A deck of "BR" with no discards leaves 18 - 12 - 2 - 0
    // = 4; the two piles together may hold at most 6, or the count turns negative.
    const int third = 18 - 12 - state.deckCount - state.discardCount;
    // Entry 0 only fills the place before player 1.
    const int counts[] = {0, humanCards, 6, third};
    for (int p = 1; p <= 3; ++p) {
      state.handCount[p] = counts[p];
      for (int s = 1; s <= counts[p]; ++s) {
        // Slots 1 to 6 run through the six colours once. From slot 7 on the human gets a BI
        // instead, so a hand of 11 or 12 cards does not raise the number of commons above 18.
        state.hand[p][s] = s <= 6 || p != 1 ? common("BRTOGY"[(s - 1) % 6]) : "TB 3c";
      }
    }
  }
  std::vector<WaitSnapshot> pauses() const { return waitsOfKind(waits, WaitKind::Pause); }

  // `state` refers into `test`, so `test` must be declared first. A copied Turn would still refer
  // to the game of the one it was copied from.
  TestGame test;
  GameState& state = test.game.state;
  std::vector<WaitSnapshot> waits;
};

// One refused action: the piles and hand it starts from, the value for exchangedThisTurn, and the
// text expected. `row` is a screen row counted from 1.
struct Refusal {
  const char* what;
  Step (*action)(Game&);
  const char* deck;
  const char* discards;
  int exchanged;
  int humanCards;
  std::string name;  // row 12
  int row;
  std::string message;
};

// The cases give each rule every reason for refusal tested here. The row is part of the case
// because it varies: drawing from an empty deck is refused on row 13, the other two draws on row
// 14.
TEST(DrawFlipPass, RefusalsSayWhyAndChangeNothing) {
  const Refusal cases[] = {
      {"draw, deck empty", rules::draw, "", "R", 0, 6, "Drawing", 13,
       atColumn(13, "No cards.  Try again")},
      {"draw after an exchange", rules::draw, "B", "", 1, 6, "Drawing", 14,
       atColumn(12, "You can't. Try again")},
      {"draw with 12 cards", rules::draw, "B", "", 0, 12, "Drawing", 14,
       atColumn(5, "Sorry, your hand's full up. Try again")},
      {"flip, pile empty", rules::flip, "B", "", 0, 6, "Flipping", 13,
       atColumn(13, "No cards.  Try again")},
      {"flip while the deck holds a card", rules::flip, "B", "R", 0, 6, "Flipping", 13,
       atColumn(12, "You can't.  Try again")},
      {"flip after an exchange", rules::flip, "", "R", 1, 6, "Flipping", 13,
       atColumn(12, "You can't.  Try again")},
      {"pass while the deck holds a card", rules::pass, "B", "", 0, 6, "Passing", 13,
       atColumn(12, "You can't.  Try again")},
      {"pass while the pile holds a card", rules::pass, "", "R", 0, 6, "Passing", 13,
       atColumn(12, "You can't.  Try again")},
  };
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.what);
    Turn turn(c.deck, c.discards, c.humanCards);
    GameState& state = turn.state;
    state.exchangedThisTurn = c.exchanged;
    // Copied after the exchange count is set and before the action runs, so a later difference can
    // only come from the action.
    const GameState before = state;
    EXPECT_EQ(c.action(turn.test.game), Step::ActionPrompt);
    // The refusal and "Try again" stand on one row during the pause, then the body is wiped.
    ASSERT_EQ(turn.waits.size(), 1u);
    // The size check above has to come first, since these lines index the only snapshot.
    ASSERT_EQ(turn.waits[0].kind, WaitKind::Pause);
    EXPECT_EQ(turn.waits[0].rows[11], atColumn(21, c.name));
    EXPECT_EQ(turn.waits[0].rows[static_cast<std::size_t>(c.row - 1)], c.message);
    // This reads the screen as it stands after the action has returned, not the snapshot from the
    // pause, and so sees the wiped row.
    EXPECT_EQ(platform::readTextRows(turn.test.screen)[static_cast<std::size_t>(c.row - 1)], "");
    EXPECT_EQ(turn.test.pixel(6, 82), 10);
    EXPECT_EQ(state.deck, before.deck);
    EXPECT_EQ(state.deckCount, before.deckCount);
    EXPECT_EQ(state.discards, before.discards);
    EXPECT_EQ(state.discardCount, before.discardCount);
    EXPECT_EQ(state.hand, before.hand);
    EXPECT_EQ(state.handCount, before.handCount);
  }
}

// Eleven cards is the largest hand that may still draw, as 12 is refused. From the deck "BR" the B
// goes to hand slot 12 and the R moves up from deck slot 2 to slot 1.
TEST(DrawFlipPass, DrawTakesTheNextCardOfTheDeck) {
  Turn turn("BR", "", 11);
  GameState& state = turn.state;
  EXPECT_EQ(rules::draw(turn.test.game), Step::EndTurn);
  EXPECT_EQ(state.handCount[1], 12);
  EXPECT_EQ(state.hand[1][12], common('B'));
  EXPECT_EQ(state.deckCount, 1);
  EXPECT_EQ(state.deck[1], common('R'));
  EXPECT_EQ(state.deckTopCard, common('R'));
  EXPECT_EQ(state.commonsInPlay(), 18);
  // The drawn card is shown during the 2-second pause that ends the draw.
  const auto pauses = turn.pauses();
  ASSERT_EQ(pauses.size(), 1u);
  EXPECT_EQ(pauses[0].rows[19], atColumn(14, "You pick up a"));
  // Counts the pixels in B's colour inside a 30 by 30 square. One is enough, so the test does not
  // depend on the exact shape of the disc.
  int discPixels = 0;
  for (int y = 145; y < 175; ++y) {
    for (int x = 220; x < 250; ++x) {
      discPixels += turn.test.pixel(x, y) == cardAttribute(common('B')) ? 1 : 0;
    }
  }
  EXPECT_GT(discPixels, 0);
}

// The hand grows from 6 to 7 and the deck count falls to 0; a second draw must then be refused and
// leave the hand at 7.
TEST(DrawFlipPass, DrawingTheLastCardEmptiesTheDeck) {
  Turn turn("G", "");
  GameState& state = turn.state;
  EXPECT_EQ(rules::draw(turn.test.game), Step::EndTurn);
  EXPECT_EQ(state.deckCount, 0);
  EXPECT_EQ(state.hand[1][7], common('G'));
  EXPECT_EQ(state.commonsInPlay(), 18);
  EXPECT_EQ(rules::draw(turn.test.game), Step::ActionPrompt);
  // The first draw paused as well, so the refusal is in the last pause.
  EXPECT_EQ(turn.pauses().back().rows[12], atColumn(13, "No cards.  Try again"));
  EXPECT_EQ(state.handCount[1], 7);
}

// The pile keeps its order when it becomes the deck: discard slot 1, the oldest, is the new deck
// slot 1. With "BRT" the B is drawn first and the R is then on top.
TEST(DrawFlipPass, FlipMakesTheOldestDiscardTheNextCard) {
  Turn turn("", "BRT");
  GameState& state = turn.state;
  EXPECT_EQ(rules::flip(turn.test.game), Step::EndTurn);
  EXPECT_EQ(state.deckCount, 3);
  EXPECT_EQ(state.discardCount, 0);
  EXPECT_EQ(state.deckTopCard, common('B'));
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(state.deck[i], common("BRT"[i - 1])) << i;
    // The old slots must be emptied too, not just the count set to 0.
    EXPECT_EQ(state.discards[i], "") << i;
  }
  EXPECT_EQ(state.commonsInPlay(), 18);
  const auto pauses = turn.pauses();
  ASSERT_EQ(pauses.size(), 1u);
  EXPECT_EQ(pauses[0].rows[13], atColumn(12, "OK, discard pack flipped"));

  // The next turn draws the oldest discard.
  state.handCount[1] = 6;
  EXPECT_EQ(rules::draw(turn.test.game), Step::EndTurn);
  EXPECT_EQ(state.hand[1][7], common('B'));
  EXPECT_EQ(state.deckTopCard, common('R'));
  EXPECT_EQ(state.commonsInPlay(), 18);
}

TEST(DrawFlipPass, FlipErasesTheDiscardsPicture) {
  Turn turn("", "BRT");
  // Painted in another colour first, so that finding colour 12 later proves the flip has wiped the
  // strip.
  turn.test.screen.fillBox(476, 300, 630, 312, 5);
  // The check runs inside flip, at its wait. A failed assertion leaves only this function, which
  // stops at the first wrong pixel instead of reporting up to 155 x 13 = 2015 of them.
  turn.test.host.setWaitObserver([&turn](platform::WaitKind) {
    // Before the piles are brought up to date again, the whole strip is in the pane's colour.
    for (int y = 300; y <= 312; ++y) {
      for (int x = 476; x <= 630; ++x) {
        ASSERT_EQ(turn.test.pixel(x, y), 12) << x << "," << y;
      }
    }
  });
  EXPECT_EQ(rules::flip(turn.test.game), Step::EndTurn);
}

TEST(DrawFlipPass, PassWithBothPilesEmptyEndsTheTurnAtOnce) {
  // Also after an exchange this turn, when drawing and flipping are refused.
  for (int exchanged : {0, 1}) {
    SCOPED_TRACE(exchanged);
    Turn turn("", "");
    turn.state.exchangedThisTurn = exchanged;
    EXPECT_EQ(rules::pass(turn.test.game), Step::EndTurn);
    // No wait of any kind, unlike a refused pass, which pauses before the prompt returns.
    EXPECT_TRUE(turn.waits.empty());
    EXPECT_EQ(platform::readTextRows(turn.test.screen)[11], atColumn(21, "Passing"));
  }
}

// A computer's action is named on row 18, not on row 12 as the human's is. The rows below must
// stay blank: row 20, where the human reads the pick-up line, and row 19 after a flip.
TEST(DrawFlipPass, ComputerDrawsAndFlipsWithoutTheHumansLines) {
  Turn drawing("YO", "", 6, 2);
  EXPECT_EQ(rules::computerDraw(drawing.test.game), Step::EndTurn);
  EXPECT_EQ(drawing.state.handCount[2], 7);
  EXPECT_EQ(drawing.state.hand[2][7], common('Y'));
  EXPECT_EQ(drawing.state.deckTopCard, common('O'));
  EXPECT_EQ(drawing.state.commonsInPlay(), 18);
  auto rows = platform::readTextRows(drawing.test.screen);
  EXPECT_EQ(rows[17], atColumn(19, "Drawing"));
  EXPECT_EQ(rows[19], "");

  Turn flipping("", "OR", 6, 3);
  EXPECT_EQ(rules::computerFlip(flipping.test.game), Step::EndTurn);
  EXPECT_EQ(flipping.state.deckCount, 2);
  EXPECT_EQ(flipping.state.deckTopCard, common('O'));
  EXPECT_EQ(flipping.state.commonsInPlay(), 18);
  EXPECT_TRUE(flipping.pauses().empty());
  // `rows` still holds the text of the first game's screen, so it has to be read again from the
  // second.
  rows = platform::readTextRows(flipping.test.screen);
  EXPECT_EQ(rows[17], atColumn(19, "Flipping"));
  EXPECT_EQ(rows[18], "");
}

// Where the human would be refused and asked again, the computer's turn simply ends, with every
// pile and hand as it was.
TEST(DrawFlipPass, ComputerDrawAndFlipNeverMakeOrLoseACard) {
  struct Case {
    const char* what;
    Step (*action)(Game&);
    const char* deck;
    const char* discards;
  };
  const Case cases[] = {
      {"draw from an empty deck", rules::computerDraw, "", "RT"},
      {"flip onto a deck that holds a card", rules::computerFlip, "B", "RT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Turn turn(c.deck, c.discards, 6, 2);
    GameState& state = turn.state;
    if (state.deckCount == 0) {
      // With a count of 0 but a card still in slot 1, a draw that went by the slot and not by the
      // count would deal a 19th common.
      state.deck[1] = common('G');  // the copy of the last card drawn
      state.deckTopCard = state.deck[1];
    }
    // Taken after the leftover card is put in, so that the card counts as part of the unchanged
    // deck.
    const GameState before = state;
    EXPECT_EQ(c.action(turn.test.game), Step::EndTurn);
    EXPECT_EQ(state.commonsInPlay(), 18);
    EXPECT_EQ(state.hand, before.hand);
    EXPECT_EQ(state.handCount, before.handCount);
    EXPECT_EQ(state.deckCount, before.deckCount);
    EXPECT_EQ(state.deck, before.deck);
    EXPECT_EQ(state.discardCount, before.discardCount);
    EXPECT_EQ(state.discards, before.discards);
  }
}

}  // namespace
}  // namespace zoret::testing
