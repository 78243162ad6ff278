/*
 * Runs whole deals on a test game and checks the pack, the hands, the layout and the screen they
 * leave. A helper resets the state, seeds the generator and queues a key before dealing, so a deal
 * depends on the player count and seed alone. One test replays the generator beside the deal,
 * which pins the order of the random draws as well as their outcome. Cards, slots, players and
 * columns are all counted from 1.
 */
#include "rules/deal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "game/card.h"
#include "support/pixel_rows.h"
#include "support/test_game.h"

namespace zoret::rules {
namespace {

using testing::TestGame;

// A game after the new-game point, dealt with a fixed seed; "x" answers the key wait.
void dealWith(TestGame& t, int players, float seed) {
  t.game.state.resetForNewGame();
  t.game.state.playerCount = players;
  t.game.state.targetZorets = 7 - players;
  t.game.random.seed(seed);
  // The key must be queued before the deal, which otherwise ends in ProgramEnd at its wait.
  t.type("x");
  deal(t.game);
}

// Six colours with one common per player come first, then 24 ranked cards: 3 players give 18
// commons, so ranked cards run from 19 to 42.
struct PackCase {
  int players;
  int firstRanked;
  int last;
};

TEST(Deal, PackHoldsCommonsByColourThenRankedCards) {
  for (const PackCase& c : {PackCase{3, 19, 42}, PackCase{4, 25, 48}}) {
    TestGame t;
    dealWith(t, c.players, 7);
    const auto& pack = t.game.state.pack;
    EXPECT_EQ(pack[1], "BC 1c");
    EXPECT_EQ(pack[c.players], "BC 1c");
    EXPECT_EQ(pack[c.players + 1], "RC 1h");
    EXPECT_EQ(pack[c.firstRanked - 1], "YC 1h");
    EXPECT_EQ(pack[c.firstRanked], "BB 3c");
    // Ranked cards go rank by rank with six colours in each, so offset 7 is the second rank's
    // second colour and offset 14 the third rank's third.
    EXPECT_EQ(pack[c.firstRanked + 7], "RT 7h");
    EXPECT_EQ(pack[c.firstRanked + 14], "TQ16c");
    EXPECT_EQ(pack[c.last], "YV36h");
    for (int i = 1; i <= c.last; ++i) {
      EXPECT_EQ(t.game.state.packValue[i], cardValue(pack[i])) << i;
    }
  }
}

// Three players get the odd colour numbers, all of class c; four get 1 to 4. Comparing sets also
// catches a colour given twice, since the set would then be too small.
struct IdentityCase {
  int players;
  std::set<int> numbers;
  std::set<std::string> letters;
};

TEST(Deal, CardsEndInHandsAndLayoutOnly) {
  for (const IdentityCase& c : {IdentityCase{3, {1, 3, 5}, {"B", "T", "G"}},
                                IdentityCase{4, {1, 2, 3, 4}, {"B", "R", "T", "O"}}}) {
    for (float seed : {1.0f, 77.0f, 9999.0f}) {
      TestGame t;
      dealWith(t, c.players, seed);
      const GameState& s = t.game.state;
      std::set<int> numbers;
      std::set<std::string> letters;
      std::multiset<std::string> commons;
      for (int p = 1; p <= c.players; ++p) {
        numbers.insert(s.playerColourNumber[p]);
        letters.insert(s.playerColour[p]);
        EXPECT_EQ(s.playerColour[p], std::string(1, s.colourLetter[s.playerColourNumber[p]]));
        EXPECT_EQ(s.playerClass[p], s.playerColourNumber[p] % 2 == 0 ? "h" : "c");
        EXPECT_EQ(s.handCount[p], 6);
        for (int slot = 1; slot <= 6; ++slot) {
          EXPECT_EQ(cardValue(s.hand[p][slot]), 1) << p << "," << slot;
          commons.insert(s.hand[p][slot]);
        }
      }
      EXPECT_EQ(numbers, c.numbers);
      EXPECT_EQ(letters, c.letters);
      for (char colour : {'B', 'R', 'T', 'O', 'G', 'Y'}) {
        // The hands hold 6 cards per player, exactly the number of commons, so every copy must
        // turn up here and none is left for the deck.
        EXPECT_EQ(commons.count(makeCardCode(colour, "CO", 1)),
                  static_cast<std::size_t>(c.players));
      }
      for (int col = 1; col <= 4; ++col) {
        std::set<std::string> colours;
        for (int r = 1; r <= 6; ++r) {
          // Column 1 holds rank 2, as the commons of rank 1 are never laid out.
          EXPECT_EQ(cardRankNumber(s.layout[col][r]), col + 1);
          colours.insert(cardColour(s.layout[col][r]));
        }
        EXPECT_EQ(colours.size(), 6u);
        EXPECT_EQ(s.layoutHeight[col], 6);
      }
      EXPECT_EQ(s.deckCount, 0);
      EXPECT_EQ(s.discardCount, 0);
      EXPECT_EQ(s.reply, "x");
      // The reset raised this flag, and showing the layout lowers it.
      EXPECT_FALSE(s.layoutFullRedraw);
    }
  }
}

TEST(Deal, RandomNumbersAreDrawnIdentitiesHandsThenColumns) {
  TestGame t;
  dealWith(t, 4, 1234);
  const GameState& s = t.game.state;
  // The same draws replayed: a used entry is drawn again.
  Random random;
  random.seed(1234);
  // A rejected draw still uses up a random number, so the replay must reject exactly as the deal
  // does or all later draws shift.
  auto drawFree = [&random](std::vector<int>& used, int n) {
    int k = random.upTo(n);
    while (used[static_cast<std::size_t>(k)] != 0) {
      k = random.upTo(n);
    }
    used[static_cast<std::size_t>(k)] = 1;
    return k;
  };
  std::vector<int> identities(5, 0);
  for (int p = 1; p <= 4; ++p) {
    EXPECT_EQ(s.playerColourNumber[p], drawFree(identities, 4)) << p;
  }
  // One table serves all the hands, and the slot loop is the outer one: each player gets a first
  // card before anyone gets a second.
  std::vector<int> commons(25, 0);
  for (int slot = 1; slot <= 6; ++slot) {
    for (int p = 1; p <= 4; ++p) {
      EXPECT_EQ(s.hand[p][slot], s.pack[drawFree(commons, 24)]) << p << "," << slot;
    }
  }
  for (int col = 1; col <= 4; ++col) {
    // Each column starts with a fresh table because it shuffles its own six cards. Column 3 draws
    // from pack entries 37 to 42.
    std::vector<int> colours(7, 0);
    for (int r = 1; r <= 6; ++r) {
      EXPECT_EQ(s.layout[col][r], s.pack[24 + 6 * (col - 1) + drawFree(colours, 6)]);
    }
  }
}

std::string dealtCards(const GameState& s) {
  std::string cards;
  for (int p = 1; p <= s.playerCount; ++p) {
    cards += s.playerColour[p];
    for (int slot = 1; slot <= 6; ++slot) {
      cards += s.hand[p][slot];
    }
  }
  for (int col = 1; col <= 4; ++col) {
    for (int r = 1; r <= 6; ++r) {
      cards += s.layout[col][r];
    }
  }
  return cards;
}

TEST(Deal, SameSeedSameDeal) {
  TestGame a;
  TestGame b;
  TestGame c;
  dealWith(a, 4, 321);
  dealWith(b, 4, 321);
  dealWith(c, 4, 322);
  EXPECT_EQ(dealtCards(a.game.state), dealtCards(b.game.state));
  EXPECT_NE(dealtCards(a.game.state), dealtCards(c.game.state));
  EXPECT_TRUE(zoret::testing::sameScreens(a.screen, b.screen));
}

TEST(Deal, ShowsTheLayoutButLeavesTheHandPaneToTheTurn) {
  TestGame t;
  // Attribute 9 marks the whole screen, so pixels the deal leaves alone would show.
  t.screen.fillBox(0, 0, 639, 349, 9);
  dealWith(t, 3, 5);
  const GameState& s = t.game.state;
  EXPECT_EQ(t.pixel(0, 0), 0);  // the screen was cleared
  EXPECT_EQ(t.pixel(s.slotX[4][6] + 1, s.slotY[4][6] + 10), cardAttribute(s.layout[4][6]));
  int handPane = 0;
  for (int y = 8; y <= 53; ++y) {
    for (int x = 6; x <= 350; ++x) {
      handPane += t.pixel(x, y) == 11;
    }
  }
  // Both ranges include their ends, giving 345 by 46 pixels. A single card drawn in the pane would
  // lower the count.
  EXPECT_EQ(handPane, 345 * 46);
}

TEST(Deal, WaitsForAKeyAfterTheLayout) {
  TestGame t;
  t.game.state.resetForNewGame();
  t.game.state.playerCount = 3;
  EXPECT_THROW(deal(t.game), platform::ProgramEnd);
  // The lowered flag shows that the layout was finished before the wait threw.
  EXPECT_FALSE(t.game.state.layoutFullRedraw);
}

}  // namespace
}  // namespace zoret::rules
