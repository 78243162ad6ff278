#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flow/game_words.h"
#include "game/game_state.h"

namespace zoret::flow {
namespace {

CardCode card(char colour, const char* rank) {
  // The ranks are compared as std::string because == on two char pointers would compare addresses.
  // A rank not named here gets 36, which is how "VI" gets its value.
  const int value = std::string(rank) == "CO"   ? 1
                    : std::string(rank) == "BI" ? 3
                    : std::string(rank) == "TR" ? 7
                    : std::string(rank) == "QA" ? 16
                                                : 36;
  return makeCardCode(colour, rank, value);
}

// Three players in the middle of a game: the human holds 13 cards, two columns are short and
// one is empty, and player 2 is about to name the cards of a trade.
GameState smallGame() {
  GameState state;
  state.fillConstantTables();
  state.playerCount = 3;
  state.targetZorets = 3;
  state.currentPlayer = 2;
  const char identities[] = {'B', 'T', 'G'};
  for (int p = 1; p <= 3; ++p) {
    state.playerColour[p] = std::string(1, identities[p - 1]);
  }
  // Entry 0 is unused; players 1 to 3 hold 0, 1 and 2, which tries "0 zorets", "1 zoret" and "2
  // zorets".
  state.zoretsHeld = {0, 0, 1, 2};
  const char colours[] = "BRTOGYBRTOGY";
  for (int s = 1; s <= 12; ++s) {
    // Ten commons, then the G and Y BIs in slots 11 and 12.
    state.hand[1][s] = card(colours[s - 1], s <= 10 ? "CO" : "BI");
  }
  // The thirteenth card is one more than the twelve that are drawn, so it gets a line of its own.
  state.hand[1][13] = card('Y', "QA");
  state.hand[1][14] = card('B', "VI");  // left over beyond the count: never told
  state.handCount[1] = 13;
  state.hand[2][1] = card('T', "TR");
  state.handCount[2] = 1;
  const char column1[] = "RTBGYO";
  for (int r = 1; r <= 6; ++r) {
    state.layout[1][r] = card(column1[r - 1], "BI");
    // Column 4 takes the same colours backwards: row 1 is O, from index 5, and row 6 is R, from
    // index 0. The card at the column's height is the exposed one.
    state.layout[4][r] = card(column1[5 - (r - 1)], "VI");
  }
  state.layout[2][1] = card('O', "TR");
  state.layout[2][2] = card('B', "TR");
  state.layout[2][3] = card('G', "TR");  // above the height: taken, never told
  state.layoutHeight[2] = 2;
  state.layoutHeight[3] = 0;
  // One card and four discards try both the singular and the plural.
  state.deckCount = 1;
  state.discardCount = 4;
  return state;
}

TEST(GameWords, CardsGoByTheGamesOwnNames) {
  EXPECT_EQ(cardName("BC 1c"), "B CO");
  EXPECT_EQ(cardName("RB 3h"), "R BI");
  // The value after the two letters may be absent; the name comes out in the same form.
  EXPECT_EQ(cardName("TT"), "T TR");
  EXPECT_EQ(cardName("OQ16h"), "O QA");
  EXPECT_EQ(cardName("YV36h"), "Y VI");
}

TEST(GameWords, WhereThingsStandTellsEveryPartOfTheScreen) {
  const std::vector<std::string> expected{
      "YOUR CARDS shows your hand: 1 B CO, 2 R CO, 3 T CO, 4 O CO, 5 G CO, 6 Y CO, 7 B CO, "
      "8 R CO, 9 T CO, 10 O CO, 11 G BI, 12 Y BI.",
      "Held but not drawn: 13 Y QA.",
      "Cards of B, T and G are of class c, of R, O and Y of class h.",
      "Layout column 1, the BIs, 6 high: R BI, T BI, B BI, G BI, Y BI, O BI exposed.",
      "Layout column 2, the TRs, 2 high: O TR, B TR exposed.",
      "Layout column 3, the QAs, empty.",
      "Layout column 4, the VIs, 6 high: O VI, Y VI, G VI, B VI, T VI, R VI exposed.",
      "Deck: 1 card. Discards: 4 cards.",
      "Player 1, you: identity B, 0 zorets.",
      "Player 2: identity T, 1 zoret; its turn.",
      "Player 3: identity G, 2 zorets.",
      "Target: 3 zorets.",
      "The game asks: Which 2 cards?",
  };
  EXPECT_EQ(whereThingsStand(smallGame(), Question::TradeCards), expected);
}

// While a computer player that cannot act shows its hand, YOUR CARDS is its hand.
TEST(GameWords, TheHandIsTheOneThatYourCardsShows) {
  GameState state = smallGame();
  state.shownHandPlayer = 2;
  state.currentPlayer = 1;
  const std::vector<std::string> lines = whereThingsStand(state, Question::AnyKey);
  EXPECT_EQ(lines.front(), "YOUR CARDS shows player 2's hand: 1 T TR.");
  EXPECT_EQ(lines[2],
            "Layout column 1, the BIs, 6 high: R BI, T BI, B BI, G BI, Y BI, O BI exposed.");
  EXPECT_EQ(lines[7], "Player 1, you: identity B, 0 zorets; your turn.");
  EXPECT_EQ(lines.back(), "The game waits for any key.");

  state.handCount[2] = 0;
  EXPECT_EQ(whereThingsStand(state, Question::AnyKey).front(),
            "YOUR CARDS shows player 2's hand: no cards.");
}

// While a card is taken from a column, its place is empty and YOUR CARDS still shows the hand
// before the take: the words say what the screen shows.
TEST(GameWords, ATakeInProgressIsToldAsTheScreenShowsIt) {
  GameState state = smallGame();
  state.layout[2][2].clear();
  EXPECT_EQ(whereThingsStand(state, Question::AnyKey)[4],
            "Layout column 2, the TRs, 1 high: O TR exposed.");
  state.layout[2][1].clear();
  EXPECT_EQ(whereThingsStand(state, Question::AnyKey)[4], "Layout column 2, the TRs, empty.");
  const ShownHand shown{kHuman, {"BC 1c", "", "RC 1h"}};
  EXPECT_EQ(whereThingsStand(state, Question::AnyKey, shown).front(),
            "YOUR CARDS shows your hand: 1 B CO, 3 R CO.");
}

}  // namespace
}  // namespace zoret::flow
