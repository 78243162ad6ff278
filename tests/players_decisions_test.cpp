/*
 * Checks which move the computer chooses for player 2 from a prepared position. The hand is first
 * analysed, then chooseMove tries its numbered steps on that analysis and returns the move with
 * the number of the step that chose it. The table test covers the steps as a whole, while later
 * tests call the leap, bonus pair, purchase and payment rules directly. An analysis describes the
 * hand at the time it was made, so it has to be made after the position is set up. Random numbers
 * come from the position's own generator, which lets tests check how many were used.
 */
#include "players/decisions.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <optional>

#include "game/random.h"
#include "support/position.h"

namespace zoret::testing {
namespace {

using players::ComputerMove;
using players::MoveKind;
using players::slotList;

ComputerMove trade(int a, int b) {
  return {MoveKind::Trade, slotList({a, b})};
}
ComputerMove purchase(std::initializer_list<int> slots) {
  return {MoveKind::Purchase, slotList(slots)};
}
ComputerMove leap(std::initializer_list<int> slots) {
  return {MoveKind::Leap, slotList(slots)};
}
// For the moves that name no cards, such as a draw, a flip or a pass; the slot list stays empty.
ComputerMove only(MoveKind kind) {
  return {kind, {}};
}

// Gives moves a readable form for failure messages, such as "trade 1 2". The names are indexed by
// the value of the kind, so their order has to follow the order of MoveKind.
std::string describe(const ComputerMove& move) {
  static constexpr const char* kNames[] = {"trade", "purchase", "leap",       "draw",
                                           "flip",  "pass",     "end of turn"};
  std::string text = kNames[static_cast<int>(move.kind)];
  for (int i = 1; i <= move.slots.size(); ++i) {
    text += " " + std::to_string(move.slots[i]);
  }
  return text;
}

// A fixed seed whose first pick of 1 to 6 is `pick`.
float seedWithFirstPick(int pick) {
  // Tries whole seeds upwards from 1 with no upper limit, so pick has to lie in 1 to 6 or the loop
  // would not end. Each seed gets a new generator, because the first number after seeding is what
  // counts.
  for (int seed = 1;; ++seed) {
    Random random;
    random.seed(static_cast<float>(seed));
    if (random.upTo(6) == pick) {
      return static_cast<float>(seed);
    }
  }
}

// Analyses the hand anew on every call, so a test may change the position between two choices. The
// position's generator is passed on and moves forward if the choice uses a random number.
players::Choice chooseWithStep(Position& position) {
  return players::chooseMove(position.state, players::analyseHand(position.state),
                             position.test.game.random);
}

ComputerMove choose(Position& position) {
  return chooseWithStep(position).move;
}

// The text in what has to begin with the number of the expected step, since the test reads the
// number from it. setUp runs after the hand is dealt and may change columns, piles and turn flags.
struct Case {
  const char* what;
  std::initializer_list<std::string_view> hand;
  std::function<void(Position&)> setUp;
  ComputerMove move;
};

// Player 2 (identity B, class c) of four, next player 3 (identity T). Every column exposes its
// Y card (class h) over the G card unless a case says otherwise; the piles are empty.
TEST(Decisions, TheFirstStepThatAppliesChoosesTheMove) {
  auto none = [](Position&) {};
  // R, O and Y are class h, and B, T and G are class c; a pair needs one of each. A column is
  // written from bottom to top, so "RTOGYB" exposes B. The first two cases show the order of
  // steps: with two zorets held, the Y and G VIs are traded at step 1, while the same hand without
  // them trades the B TR with the R QA at step 2.
  const Case cases[] = {
      {"1: the winning trade before a joker trade",
       {"BTR", "RQA", "YVI", "GVI"},
       [](Position& p) { p.state.zoretsHeld[2] = 2; },
       trade(3, 4)},
      {"2: the joker TR with a QA of the other class",
       {"BTR", "RQA", "YVI", "GVI"},
       none,
       trade(1, 2)},
      {"9: with the VI column empty no joker trade, but the commons for G over Y",
       {"BTR", "RQA", "GCO", "YCO"},
       [](Position& p) { p.column(4, ""); },
       trade(3, 4)},
      {"3: two commons for the identity BI",
       {"RCO", "TCO", "OCO"},
       [](Position& p) { p.column(1, "RTOGYB"); },
       trade(1, 2)},
      {"4: a bonus pair of TRs", {"TTR", "OTR"}, [](Position& p) { p.piles(1, 0); }, trade(1, 2)},
      {"17: a bonus pair of BIs waits while the deck is empty",
       {"GBI", "YBI", "RCO", "OCO"},
       [](Position& p) { p.column(1, "BGTOYR").piles(0, 1); },
       only(MoveKind::Flip)},
      {"5: the TRs bring the B QA to go with the R QA",
       {"GTR", "OTR", "RQA"},
       [](Position& p) { p.column(3, "RTOGYB"); },
       trade(1, 2)},
      {"6: the commons bring a G BI to pair with the O BI",
       {"RCO", "TCO", "OBI"},
       [](Position& p) { p.column(1, "RYOTBG"); },
       trade(1, 2)},
      {"7: a leap after an exchange",
       {"BCO", "RCO", "BCO", "TCO", "OCO"},
       [](Position& p) { p.state.exchangedThisTurn = 1; },
       leap({1, 2, 4, 5})},
      {"8: the next player's identity BI",
       {"GCO", "YCO"},
       [](Position& p) { p.column(1, "BROGYT"); },
       trade(1, 2)},
      {"9: G over Y in the BI column",
       {"GCO", "YCO"},
       [](Position& p) { p.piles(1, 0); },
       trade(1, 2)},
      {"10: two BIs for the identity TR, the joker for an R QA",
       {"TBI", "RBI", "RQA"},
       [](Position& p) { p.column(2, "RTOGYB").piles(1, 0); },
       trade(1, 2)},
      {"11: three commons, identity ones too, for the identity BI",
       {"TCO", "BCO", "RTR", "GCO", "TCO"},
       [](Position& p) { p.column(1, "RTOGYB"); },
       purchase({1, 2, 4})},
      {"11: BIs first, then commons, for the identity TR",
       {"TCO", "GCO", "BCO", "RQA", "RBI", "OBI"},
       [](Position& p) { p.column(2, "RTOGYB"); },
       purchase({5, 6, 1})},
      {"11: three BIs of one class pay 9 for the identity TR",
       {"TCO", "RQA", "RBI", "OBI", "YBI"},
       [](Position& p) { p.column(2, "RTOGYB"); },
       purchase({3, 4, 5})},
      {"18: no more than two commons for the identity TR, so a BI",
       {"TCO", "GCO", "BCO", "RQA", "RBI"},
       [](Position& p) { p.column(2, "RTOGYB"); },
       purchase({1, 2, 3})},
      {"12: two VIs for a zoret", {"GVI", "OVI"}, none, trade(1, 2)},
      {"13: no zoret trade after a bonus while holding a VI bonus pair",
       {"GVI", "YVI", "RCO", "OCO", "YCO"},
       [](Position& p) {
         // G and Y VIs would be a bonus pair, but a bonus already taken this turn rules that trade
         // out. Together with the exchange below this leads to step 13, which ends the turn and
         // keeps the VIs instead of trading them for a zoret at step 12.
         p.state.bonusTakenThisTurn = 1;
         p.state.exchangedThisTurn = 1;
       },
       only(MoveKind::EndTurn)},
      {"13: the turn ends after an exchange, even with a deck",
       {"RCO", "OCO", "YCO", "RCO", "OCO"},
       [](Position& p) {
         p.state.exchangedThisTurn = 1;
         // The deck makes a draw possible, so the case shows that the exchange, not a lack of
         // cards, ends the turn.
         p.piles(3, 0);
       },
       only(MoveKind::EndTurn)},
      {"15: the next player's identity TR, with a QA in the hand",
       {"GBI", "OBI", "RQA"},
       [](Position& p) { p.column(2, "BROGYT").column(1, "BRTOYG").piles(1, 0); },
       trade(1, 2)},
      {"17: a draw",
       {"RCO", "TCO", "OBI"},
       [](Position& p) { p.piles(2, 0); },
       only(MoveKind::Draw)},
      {"17: no deck: a flip",
       {"RCO", "TCO", "OBI"},
       [](Position& p) { p.piles(0, 2); },
       only(MoveKind::Flip)},
      {"17: no piles at all: any pair is traded", {"RCO", "TCO", "OBI"}, none, trade(1, 2)},
      {"18: nothing to draw, flip or pair: a purchase",
       {"RCO", "OCO", "YCO"},
       none,
       purchase({1, 2, 3})},
      {"18: nothing at all: a pass", {"RCO", "OCO"}, none, only(MoveKind::Pass)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Position position(c.hand);
    c.setUp(position);
    const players::Choice choice = chooseWithStep(position);
    // Compared as text so that a failure names both moves with their slots.
    EXPECT_EQ(describe(choice.move), describe(c.move));
    // atoi stops at the colon, so "11: three commons" gives 11. Checking the step as well as the
    // move catches a right move chosen for the wrong reason: trade(1, 2) is the answer at many
    // different steps.
    EXPECT_EQ(choice.step, std::atoi(c.what));
  }
}

TEST(Decisions, TwelveCardsAndADeckMeanNoDraw) {
  // Commons of class h only: no pair, nothing to buy but a BI.
  Position position({"RCO", "OCO", "YCO", "RCO", "OCO", "YCO", "RCO", "OCO", "YCO", "RCO", "OCO"});
  position.piles(3, 0);
  // Eleven cards still allow a draw, which makes twelve.
  EXPECT_EQ(choose(position), only(MoveKind::Draw));
  position.hand(
      {"RCO", "OCO", "YCO", "RCO", "OCO", "YCO", "RCO", "OCO", "YCO", "RCO", "OCO", "YCO"});
  // The deck still holds three cards, since only the hand was replaced. At twelve cards the draw
  // is ruled out, and the first three commons buy a BI instead.
  EXPECT_EQ(choose(position), purchase({1, 2, 3}));
  // With the deck empty the full hand does not stop a flip.
  position.piles(0, 3);
  EXPECT_EQ(choose(position), only(MoveKind::Flip));
}

TEST(Decisions, LargeHandsTradeByARandomPick) {
  // An ordinary pair (R and T commons) and nothing better; a deck to draw from.
  const std::initializer_list<std::string_view> base = {"RCO", "TCO", "OCO", "YCO", "RCO",
                                                        "OCO", "YCO", "RCO", "OCO", "YCO"};
  for (int cards : {9, 10, 11, 12}) {
    for (int pick = 1; pick <= 6; ++pick) {
      SCOPED_TRACE(std::to_string(cards) + " cards, pick " + std::to_string(pick));
      Position position(base);
      GameState& state = position.state;
      // Keeps the earlier steps from taking the pair. The exposed G BI is neither player 2's
      // colour B nor player 3's colour T, and it lies on a B BI of its own class, so the column
      // offers no bonus combination. The deck leaves a draw as the alternative to trading.
      position.column(1, "RYOTBG").piles(2, 0);
      // The hand is resized through its count: at 9 the tenth card is no longer part of it, and at
      // 11 or 12 the slots written below come into it. Both added cards are class h, so the T
      // common in slot 2 remains the single card of class c and the pair stays at slots 1 and 2.
      state.handCount[2] = cards;
      state.hand[2][11] = card("RCO");
      state.hand[2][12] = card("OCO");
      const float seed = seedWithFirstPick(pick);
      position.test.game.random.seed(seed);
      // Ten cards trade when 5 > pick, so for picks 1 to 4; eleven when 6 > pick, for 1 to 5;
      // twelve when 7 > pick, for all six. Nine cards need the separate test, because 4 > pick
      // would otherwise let picks 1 to 3 trade.
      const bool trades = cards >= 10 && cards - 5 > pick;
      EXPECT_EQ(choose(position), trades ? trade(1, 2) : only(MoveKind::Draw));
      // One random number exactly when step 14 is reached with more than nine cards.
      Random fresh;
      fresh.seed(seed);
      if (cards > 9) {
        fresh.next();
      }
      // Both generators started from the same seed, so equal numbers here mean that the choice
      // used as many as fresh did: one above nine cards, none at nine.
      EXPECT_EQ(position.test.game.random.next(), fresh.next());
    }
  }
}

TEST(Decisions, NoRandomNumberBeforeStepFourteen) {
  Position position({"RCO", "TCO", "OCO", "YCO", "RCO", "OCO", "YCO", "RCO", "OCO", "YCO", "RCO",
                     "OCO", "GVI", "OVI"});
  position.column(1, "RYOTBG");
  position.test.game.random.seed(5);
  // The G and O VIs differ in class and are traded for a zoret at step 12. With fourteen cards,
  // step 14 would have used a random number had it been reached.
  EXPECT_EQ(choose(position), trade(13, 14));
  Random fresh;
  fresh.seed(5);
  EXPECT_EQ(position.test.game.random.next(), fresh.next());
}

TEST(Decisions, LeapRules) {
  struct LeapCase {
    const char* what;
    std::initializer_list<std::string_view> hand;
    std::function<void(Position&)> setUp;
    // Empty when no leap is to be made.
    std::optional<ComputerMove> move;
  };
  auto none = [](Position&) {};
  // The number of different colours among the commons decides the card taken: four bring the TR,
  // five the QA and six the VI. The first common of each colour is given up, so with B, R, T, O, B
  // the second B in slot 5 stays. Six colours do not fall back to a smaller leap when the VI
  // column is empty. The lone R TR is class h like the exposed Y TR, so taking that one would not
  // make a pair.
  const LeapCase cases[] = {
      {"four colours take the TR", {"BCO", "RCO", "TCO", "OCO", "BCO"}, none, leap({1, 2, 3, 4})},
      {"five colours take the QA",
       {"BCO", "RCO", "TCO", "OCO", "GCO"},
       none,
       leap({1, 2, 3, 4, 5})},
      {"six colours and no VI: no leap",
       {"BCO", "RCO", "TCO", "OCO", "GCO", "YCO"},
       [](Position& p) { p.column(4, ""); },
       std::nullopt},
      {"six colours take the VI",
       {"BCO", "RCO", "TCO", "OCO", "GCO", "YCO"},
       none,
       leap({1, 2, 3, 4, 5, 6})},
      {"three colours are not enough", {"BCO", "RCO", "TCO", "BCO", "RCO"}, none, std::nullopt},
      {"four cards are not enough", {"BCO", "RCO", "TCO", "OCO"}, none, std::nullopt},
      {"not for a TR that matches the lone TR held",
       {"BCO", "RCO", "TCO", "OCO", "RTR"},
       none,
       std::nullopt},
      {"before any exchange",
       {"BCO", "RCO", "TCO", "OCO", "BCO"},
       [](Position& p) { p.state.exchangedThisTurn = 0; },
       std::nullopt},
  };
  for (const LeapCase& c : cases) {
    SCOPED_TRACE(c.what);
    Position position(c.hand);
    // Set before setUp runs, so that the last case can put it back to 0.
    position.state.exchangedThisTurn = 1;
    c.setUp(position);
    EXPECT_EQ(players::leap(position.state, players::analyseHand(position.state)), c.move);
  }
}

TEST(Decisions, BonusPairs) {
  struct BonusCase {
    const char* what;
    std::initializer_list<std::string_view> hand;
    std::function<void(Position&)> setUp;
    std::optional<ComputerMove> move;
    int noted;  // the column whose bonus pair the action's memory notes, 0 for none
  };
  // Bonus combinations are B with R, T with O and G with Y, in different classes. The noted column
  // is the one that supplies cards of the pair's rank: 1 for BIs, 3 for QAs, 4 for VIs. With both
  // a BI and a QA pair in the hand the search stops at the QAs, so column 1 stays unmarked.
  const BonusCase cases[] = {
      {"two VIs whatever else", {"GVI", "YVI"}, [](Position&) {}, trade(1, 2), 4},
      {"not after a bonus this turn",
       {"GVI", "YVI"},
       [](Position& p) { p.state.bonusTakenThisTurn = 1; },
       std::nullopt,
       4},
      {"the highest rank first", {"GBI", "YBI", "TQA", "OQA"}, [](Position&) {}, trade(3, 4), 3},
      {"a BI pair with a deck", {"GBI", "YBI"}, [](Position& p) { p.piles(1, 0); }, trade(1, 2), 1},
      {"a BI pair without one", {"GBI", "YBI"}, [](Position&) {}, std::nullopt, 1},
      {"not for a TR that only matches the lone TR",
       {"GBI", "YBI", "RTR"},
       [](Position& p) { p.piles(1, 0); },
       std::nullopt,
       1},
      {"unless the hand holds ten cards",
       {"GBI", "YBI", "RTR", "RCO", "RCO", "RCO", "OCO", "OCO", "OCO", "YCO"},
       [](Position& p) { p.piles(1, 0); },
       trade(1, 2),
       1},
      {"a pair whose colours make no bonus", {"GBI", "OBI"}, [](Position&) {}, std::nullopt, 0},
  };
  for (const BonusCase& c : cases) {
    SCOPED_TRACE(c.what);
    Position position(c.hand);
    c.setUp(position);
    // New for each case, because bonusPairTrade writes its findings here and marks from one case
    // would otherwise show up in the next.
    players::ActionMemory memory;
    EXPECT_EQ(players::bonusPairTrade(position.state, players::analyseHand(position.state), memory),
              c.move);
    // A bonus pair found is noted, whether it is traded or not.
    for (int column = 1; column <= kColumnCount; ++column) {
      // Checks the unmarked columns too, so a mark left on a wrong column fails as well.
      EXPECT_EQ(memory.columnFlag[column], column == c.noted ? 1 : 0) << column;
    }
    EXPECT_EQ(memory.bonusPairFound, c.noted != 0 ? 1 : 0);
  }
}

TEST(Decisions, CheapestPurchaseKeepsIdentityCardsWhileItCan) {
  struct PurchaseCase {
    std::initializer_list<std::string_view> hand;
    ComputerMove move;
  };
  // Player 2's colour is B. The R and O BIs with the T common pay in the first case, so the B BI
  // in slot 1 is kept; without the O BI in the second case it has to be spent.
  const PurchaseCase cases[] = {
      {{"BBI", "RBI", "OBI", "TCO"}, purchase({2, 3, 4})},
      {{"BBI", "RBI", "TCO"}, purchase({1, 2, 3})},
      {{"BQA", "RTR", "OBI"}, only(MoveKind::Pass)},
  };
  for (const PurchaseCase& c : cases) {
    Position position(c.hand);
    EXPECT_EQ(describe(players::cheapestPurchaseOrPass(position.state,
                                                       players::analyseHand(position.state), {})),
              describe(c.move));
  }
}

TEST(Decisions, APaymentNeverNeedsAnEleventhCard) {
  // Two BIs and ten commons would pay exactly 16 for the QA: twelve cards.
  Position position(
      {"RBI", "OBI", "RCO", "OCO", "YCO", "RCO", "OCO", "YCO", "RCO", "OCO", "YCO", "RCO"});
  GameState& state = position.state;
  // With the BI and TR columns empty, the QA in column 3 is the lowest card left to buy.
  position.column(1, "").column(2, "");
  const players::HandLook look = players::analyseHand(state);
  // A BI pays 3 and a common 1, so 2 * 3 + 10 = 16 would be enough in value, but it takes twelve
  // cards and a slot list holds ten. The result is no payment at all, not a shortened list.
  EXPECT_EQ(players::payment(state, look, {}, 3, players::IdentityCards::Kept,
                             players::TrPaymentRule::Off),
            std::nullopt);
  EXPECT_EQ(players::cheapestPurchaseOrPass(state, look, {}), only(MoveKind::Pass));
  // Three BIs and seven commons fill the ten entries exactly.
  position.hand({"RBI", "OBI", "YBI", "RCO", "OCO", "YCO", "RCO", "OCO", "YCO", "RCO"});
  // Here 3 * 3 + 7 = 16 with ten cards. The hand was replaced after look was made, so it has to be
  // analysed again.
  EXPECT_EQ(players::cheapestPurchaseOrPass(state, players::analyseHand(state), {}),
            purchase({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

// Plays each hand twice, once with the other players' hands filled, and expects the same move.
// Player 3's identity colour may matter to the choice, as in steps 8 and 15, but the cards player
// 3 holds may not. The hands are below ten cards, so step 14 uses no random number that could make
// the two choices differ.
TEST(Decisions, OtherHandsNeverChangeTheChoice) {
  struct Hand {
    std::initializer_list<std::string_view> cards;
  };
  const Hand hands[] = {
      {{"TCO", "RQA", "RBI", "OBI"}},
      {{"RCO", "TCO", "OBI"}},
      {{"BTR", "RQA", "YVI"}},
  };
  for (const Hand& hand : hands) {
    Position alone(hand.cards);
    Position crowded(hand.cards);
    crowded.hand({"GBI", "YBI", "TTR", "OTR", "BQA"}, 1);
    crowded.hand({"GVI", "TCO", "OBI", "RTR"}, 3);
    crowded.hand({"YQA", "BCO", "GCO"}, 4);
    EXPECT_EQ(describe(choose(alone)), describe(choose(crowded)));
  }
}

TEST(Decisions, SlotListsHoldTenEntries) {
  players::SlotList list;
  for (int slot = 1; slot <= kExchangeEntries; ++slot) {
    EXPECT_TRUE(list.add(slot));
  }
  // A full list reports the failed add through its result and keeps its size and its last entry.
  // Entries count from 1, so the tenth is read at index kExchangeEntries.
  EXPECT_FALSE(list.add(11));
  EXPECT_EQ(list.size(), kExchangeEntries);
  EXPECT_EQ(list[kExchangeEntries], kExchangeEntries);
}

}  // namespace
}  // namespace zoret::testing
