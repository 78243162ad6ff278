/*
 * Checks card codes in both directions, splitting a five-character code into its parts and
 * building it again, then the tables and reset of the game state. A code holds colour, rank
 * letter, a value padded to two columns and class, each at a fixed position. The state tests fill
 * the constant tables before reading them, and tie the colour numbers to the attributes derived
 * from codes.
 */
#include "game/card.h"

#include <gtest/gtest.h>

#include "game/game_state.h"

namespace zoret {
namespace {

TEST(CardCode, Derivations) {
  struct Case {
    const char* code;
    const char* colour;
    const char* kind;
    int rank;
    int value;
    const char* cls;
    int attribute;
  };
  const Case cases[] = {
      {"BC 1c", "B", "BC", 1, 1, "c", 3},  {"RB 3h", "R", "RB", 2, 3, "h", 4},
      {"TT 7c", "T", "TT", 3, 7, "c", 5},  {"OQ16h", "O", "OQ", 4, 16, "h", 6},
      {"GV36c", "G", "GV", 5, 36, "c", 7}, {"YV36h", "Y", "YV", 5, 36, "h", 8},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(cardColour(c.code), c.colour) << c.code;
    EXPECT_EQ(cardKind(c.code), c.kind) << c.code;
    EXPECT_EQ(cardRankNumber(c.code), c.rank) << c.code;
    EXPECT_EQ(cardValue(c.code), c.value) << c.code;
    EXPECT_EQ(cardClass(c.code), c.cls) << c.code;
    EXPECT_EQ(cardAttribute(c.code), c.attribute) << c.code;
    // The value alone decides the rank: 1, 3, 7, 16 and 36 give 1 to 5, whatever the colour.
    EXPECT_EQ(rankOfValue(c.value), c.rank) << c.code;
  }
  // A zoret's 80, and any value that is no card's, has no rank.
  for (int value : {0, 2, 80}) {
    EXPECT_EQ(rankOfValue(value), 0) << value;
  }
}

TEST(CardCode, MadeFromColourRankAndValue) {
  // Just the first letter of the rank name enters the code, and a one-digit value gets a leading
  // space. The class follows from the colour.
  EXPECT_EQ(makeCardCode('B', "CO", 1), "BC 1c");
  EXPECT_EQ(makeCardCode('R', "BI", 3), "RB 3h");
  EXPECT_EQ(makeCardCode('O', "QA", 16), "OQ16h");
  EXPECT_EQ(makeCardCode('Y', "VI", 36), "YV36h");
  for (char letter : std::string("BRTOGY")) {
    EXPECT_EQ(classOfColour(letter), letter == 'B' || letter == 'T' || letter == 'G' ? "c" : "h");
  }
}

TEST(GameState, ConstantTablesAndLayoutPositions) {
  GameState state;
  state.fillConstantTables();
  // Entry 0 is skipped because colour numbers start at 1.
  EXPECT_EQ(std::string(state.colourLetter.begin() + 1, state.colourLetter.end()), "BRTOGY");
  EXPECT_EQ(state.rankName[5], "VI");
  EXPECT_EQ(state.rankValue[6], 80);
  EXPECT_EQ(state.slotX[3][6], 504);
  EXPECT_EQ(state.slotY[3][6], 174);
  EXPECT_EQ(state.layoutHeight[0], 6);
  EXPECT_EQ(state.layoutHeight[5], 6);
  // Colour number and attribute agree: attribute = colour number + 2.
  for (int k = 1; k <= kColourCount; ++k) {
    EXPECT_EQ(cardAttribute(std::string(1, state.colourLetter[k])), k + 2);
  }
}

TEST(GameState, NewGameEmptiesThePilesButKeepsScores) {
  GameState state;
  state.fillConstantTables();
  state.deckCount = 3;
  state.deck[2] = "BC 1c";
  state.discardCount = 1;
  state.discards[1] = "RC 1h";
  state.fixedSeed = 42;
  state.layoutHeight[2] = 1;
  state.zoretsHeld[1] = 2;
  state.resetForNewGame();
  EXPECT_EQ(state.deckCount, 0);
  EXPECT_EQ(state.discardCount, 0);
  // The entries are emptied along with the counts, so no old card lingers behind a zero count.
  EXPECT_EQ(state.deck[2], "");
  EXPECT_EQ(state.discards[1], "");
  EXPECT_EQ(state.fixedSeed, 0);
  EXPECT_EQ(state.layoutHeight[2], 6);
  EXPECT_TRUE(state.layoutFullRedraw);
  EXPECT_EQ(state.zoretsHeld[1], 2);
}

}  // namespace
}  // namespace zoret
