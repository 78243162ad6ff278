#include "players/hand_analysis.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "players/decisions.h"
#include "support/position.h"

namespace zoret::testing {
namespace {

using players::ActionMemory;
using players::HandLook;
using players::SlotPair;

SlotPair pairOf(const HandLook& look, int rank) {
  return {look.pairSlot[rank][1], look.pairSlot[rank][2]};
}

struct RankCase {
  const char* what;
  std::initializer_list<std::string_view> hand;
  int rank;
  int pairFound;
  SlotPair pair;  // read only when pairFound is 1
  const char* loneClass;
  int ownColourHeld;
};

TEST(HandAnalysis, EachRankHasItsPairOrItsLoneClass) {
  // Player 2's identity colour is B (class c).
  const RankCase cases[] = {
      {"a pair, the other-class card further on", {"RBI", "OBI", "TBI"}, 2, 1, {1, 3}, "", 0},
      {"one class only", {"RBI", "OBI"}, 2, 0, {}, "h", 0},
      {"the identity card swapped for a later like card",
       {"BBI", "RBI", "TBI"},
       2,
       1,
       {3, 2},
       "",
       1},
      {"the scan stops at the pair", {"RBI", "TBI", "BBI"}, 2, 1, {1, 2}, "", 0},
      {"no card of the rank", {"RBI", "TBI"}, 3, 0, {}, "", 0},
      {"the identity card is the last slot", {"RBI", "BBI"}, 2, 1, {1, 2}, "", 1},
      {"the identity card second, no like card after it",
       {"RBI", "BBI", "OBI"},
       2,
       1,
       {1, 2},
       "",
       1},
      {"commons among ranked cards", {"TQA", "BCO", "RQA", "GCO", "YCO"}, 1, 1, {4, 5}, "", 1},
      {"two VIs trade for a zoret", {"YVI", "GVI"}, 5, 1, {1, 2}, "", 0},
  };
  for (const RankCase& c : cases) {
    SCOPED_TRACE(c.what);
    Position position(c.hand);
    const HandLook look = players::analyseHand(position.state);
    EXPECT_EQ(look.pairFound[c.rank], c.pairFound);
    if (c.pairFound == 1) {
      EXPECT_EQ(pairOf(look, c.rank), c.pair);
    }
    EXPECT_EQ(look.loneClass[c.rank], c.loneClass);
    EXPECT_EQ(look.ownColourHeld[c.rank], c.ownColourHeld);
  }
}

TEST(HandAnalysis, DecodesEverySlot) {
  Position position({"OQA", "BCO", "GVI"});
  const HandLook look = players::analyseHand(position.state);
  EXPECT_EQ((std::vector<int>{look.handValue[1], look.handValue[2], look.handValue[3]}),
            (std::vector<int>{16, 1, 36}));
  EXPECT_EQ(std::string({look.handColour[1], look.handColour[2], look.handColour[3]}), "OBG");
  EXPECT_EQ(std::string({look.handClass[1], look.handClass[2], look.handClass[3]}), "hcc");
}

TEST(HandAnalysis, AnEmptyColumnNeverKeepsAnotherHandsAnalysis) {
  // Player 3 was analysed last, with a lone TR of class c and an identity BI.
  Position position({"RBI", "OTR", "YTR"});
  GameState& state = position.state;
  position.hand({"TBI", "GTR"}, 3);
  state.currentPlayer = 3;
  const HandLook third = players::analyseHand(state);
  ASSERT_EQ(third.loneClass[3], "c");
  ASSERT_EQ(third.ownColourHeld[2], 1);
  // Then the BI and TR columns are emptied, and player 2 acts: both its ranks with empty
  // columns are read from its own hand.
  position.column(2, "").column(1, "");
  state.currentPlayer = 2;
  const HandLook second = players::analyseHand(state);
  EXPECT_EQ(second.pairFound[2], 0);
  EXPECT_EQ(second.loneClass[2], "h");
  EXPECT_EQ(second.ownColourHeld[2], 0);
  EXPECT_EQ(second.pairFound[3], 0);
  EXPECT_EQ(second.loneClass[3], "h");
  EXPECT_EQ(second.pairSlot[3][1], 2);
  // A pair of an empty column's rank is still no pair to trade.
  position.hand({"TBI", "RBI"});
  const HandLook paired = players::analyseHand(state);
  EXPECT_EQ(paired.pairFound[2], 0);
  EXPECT_EQ(paired.loneClass[2], "");
}

TEST(HandAnalysis, ExposedMatchesLoneLooksAtTheRankAbove) {
  Position position({"RTR", "OTR"});  // rank 3 held in class h only
  GameState& state = position.state;
  // The exposed Y TR is h as well.
  EXPECT_TRUE(players::exposedMatchesLone(state, players::analyseHand(state), 2));
  position.column(2, "BRTOYG");
  EXPECT_EQ(players::exposedClass(state, 2), "c");
  EXPECT_FALSE(players::exposedMatchesLone(state, players::analyseHand(state), 2));
  // No TR in the hand: no lone class, no match with any card.
  position.hand({"RBI"});
  EXPECT_FALSE(players::exposedMatchesLone(state, players::analyseHand(state), 2));
  position.column(2, "");
  EXPECT_EQ(players::exposedClass(state, 2), "");
}

TEST(HandAnalysis, PairForColourCard) {
  struct Case {
    const char* what;
    std::initializer_list<std::string_view> hand;
    const char* column1;
    int player;
    std::optional<SlotPair> found;
  };
  const Case cases[] = {
      {"own identity BI exposed", {"BCO", "TCO", "RCO"}, "RTOGYB", 2, SlotPair{1, 3}},
      {"identity cards are not avoided", {"BCO", "BCO", "OCO"}, "RTOGYB", 2, SlotPair{1, 3}},
      {"another colour exposed", {"BCO", "RCO"}, "BRTOGY", 2, std::nullopt},
      {"the next player's colour", {"BCO", "RCO"}, "BROGYT", 3, SlotPair{1, 2}},
      {"one class only", {"BCO", "TCO", "GCO"}, "RTOGYB", 2, std::nullopt},
      {"a single common", {"RCO", "OBI"}, "RTOGYB", 2, std::nullopt},
      {"an empty column", {"BCO", "RCO"}, "", 2, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Position position(c.hand);
    position.column(1, c.column1);
    const HandLook look = players::analyseHand(position.state);
    EXPECT_EQ(players::findPairForColourCard(position.state, look, 1, c.player), c.found);
  }
}

TEST(HandAnalysis, JokerPartner) {
  struct Case {
    const char* what;
    std::initializer_list<std::string_view> hand;
    const char* column4;
    std::optional<SlotPair> found;
  };
  // Slot 1 is the identity card. The VI column exposes Y (h) unless given.
  const Case cases[] = {
      {"a QA of the other class brings the VI", {"BTR", "RQA"}, "BRTOGY", SlotPair{1, 2}},
      {"not with the VI column empty", {"BTR", "RQA"}, "", std::nullopt},
      {"not when the VI shown matches a lone VI", {"BTR", "RQA", "OVI"}, "BRTOGY", SlotPair{1, 3}},
      {"but when it would make a pair", {"BTR", "RQA", "OVI"}, "BRTOYG", SlotPair{1, 2}},
      {"a partner of the same class is skipped", {"BTR", "TQA", "YQA"}, "BRTOGY", SlotPair{1, 3}},
      {"a lower card is no partner", {"BQA", "RTR", "OBI"}, "BRTOGY", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Position position(c.hand);
    position.column(4, c.column4);
    const HandLook look = players::analyseHand(position.state);
    EXPECT_EQ(players::findJokerPartner(position.state, look, 1), c.found);
  }
  // A VI of the other class is proposed even when every column is empty: it wins a zoret.
  Position bare({"BBI", "RVI"});
  for (int c = 1; c <= kColumnCount; ++c) {
    bare.column(c, "");
  }
  EXPECT_EQ(players::findJokerPartner(bare.state, players::analyseHand(bare.state), 1),
            (SlotPair{1, 2}));
}

TEST(HandAnalysis, OrdinaryPair) {
  // Commons B and R would trade for a BI, but column 1 is empty; BIs B (identity) and R pair up.
  Position position({"BCO", "RCO", "BBI", "RBI", "GTR", "YTR"});
  GameState& state = position.state;
  position.column(1, "");
  const HandLook look = players::analyseHand(state);
  ActionMemory memory;
  // Empty piles: the lowest pair with a stocked column, identity card and all.
  EXPECT_EQ(players::findOrdinaryPair(state, look, memory), (SlotPair{3, 4}));
  // With a card to draw the identity pair is kept and the TRs trade.
  position.piles(1, 0);
  EXPECT_EQ(players::findOrdinaryPair(state, look, memory), (SlotPair{5, 6}));
  // Not the TRs either when they are a bonus pair (G with Y) ...
  memory.columnFlag[2] = 1;
  EXPECT_EQ(players::findOrdinaryPair(state, look, memory), std::nullopt);
  // ... unless the hand holds 12 cards.
  position.hand(
      {"BCO", "RCO", "BBI", "RBI", "GTR", "YTR", "TCO", "TCO", "TCO", "TCO", "TCO", "TCO"});
  EXPECT_EQ(players::findOrdinaryPair(state, players::analyseHand(state), memory),
            (SlotPair{3, 4}));
  // A pair whose column's card would only match a lone card above is no use.
  Position lone({"GCO", "RCO", "OBI"});
  lone.piles(0, 1);
  const HandLook loneLook = players::analyseHand(lone.state);
  // The exposed Y BI is h.
  EXPECT_EQ(players::findOrdinaryPair(lone.state, loneLook, {}), std::nullopt);
  lone.column(1, "BRTOYG");
  EXPECT_EQ(players::findOrdinaryPair(lone.state, loneLook, {}), (SlotPair{1, 2}));
}

TEST(HandAnalysis, BonusPair) {
  struct Case {
    const char* what;
    std::initializer_list<std::string_view> hand;
    std::optional<SlotPair> found;
  };
  const Case cases[] = {
      {"T with O", {"TTR", "OTR", "YTR"}, SlotPair{1, 2}},
      {"the first card with a later partner", {"BTR", "OTR", "RTR"}, SlotPair{1, 3}},
      {"a later card with an earlier partner", {"OTR", "GTR", "YTR", "BTR"}, SlotPair{2, 3}},
      {"one class only", {"RTR", "OTR", "YTR"}, std::nullopt},
      {"no combination", {"BTR", "OTR"}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Position position(c.hand);
    const HandLook look = players::analyseHand(position.state);
    // Every slot of the hand: all its cards are TRs.
    const players::SlotSet slots = (players::slotBit(position.state.handCount[2]) << 1) - 2;
    EXPECT_EQ(players::findBonusPair(look, 3, slots), c.found);
  }
}

TEST(HandAnalysis, PairCompletingBonus) {
  // Two TRs would bring the exposed QA; an R QA is held.
  Position position({"GTR", "OTR", "RQA", "TBI", "OBI"});
  GameState& state = position.state;
  const auto find = [&state](const ActionMemory& memory = {}) {
    return players::findPairCompletingBonus(state, players::analyseHand(state), memory);
  };
  position.column(3, "RTOGYB");  // the B QA is exposed: B with R
  EXPECT_EQ(find(), (SlotPair{1, 2}));
  // A partner of the player's own colour does not count.
  position.hand({"GTR", "OTR", "TQA"}).column(3, "RBTGYO");  // T QA held, O QA exposed
  EXPECT_EQ(find(), (SlotPair{1, 2}));
  position.identity(2, 'T');
  EXPECT_EQ(find(), std::nullopt);
  // The search ends at the first rank from the top with a pair, a stocked column and a bonus
  // pair of the rank above already held, though the BIs below would qualify.
  position.identity(2, 'B');
  position.hand({"YQA", "GQA", "TBI", "OBI", "TTR"});
  position.column(2, "BRTGYO");  // the BIs would bring the O TR to go with the T TR
  ActionMemory memory;
  memory.columnFlag[3] = 1;
  EXPECT_EQ(find(memory), std::nullopt);
  EXPECT_EQ(find(), (SlotPair{3, 4}));
}

TEST(HandAnalysis, PairForBonusColumn) {
  struct Case {
    const char* what;
    const char* column1;
    std::optional<SlotPair> found;
  };
  const Case cases[] = {
      {"R exposed over B", "TOGYBR", SlotPair{1, 2}},
      {"O over T, either way round", "BRGYOT", SlotPair{1, 2}},
      {"the same class", "BTGYRO", std::nullopt},
      {"no combination", "BTGYRG", std::nullopt},
      {"a single card", "R", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Position position({"GCO", "YCO"});
    position.column(1, c.column1);
    EXPECT_EQ(players::findPairForBonusColumn(position.state, players::analyseHand(position.state)),
              c.found);
  }
}

TEST(HandAnalysis, TrPaymentNeedsAJokerAndTakesTwoCommons) {
  Position position({"RBI", "BCO", "RCO", "TCO"});
  const HandLook look = players::analyseHand(position.state);
  ActionMemory memory;
  int commonsTaken = 0;
  EXPECT_FALSE(players::allowTrPayment(look, memory, 1, commonsTaken));
  memory.jokerWanted = 1;
  EXPECT_TRUE(players::allowTrPayment(look, memory, 1, commonsTaken));
  EXPECT_TRUE(players::allowTrPayment(look, memory, 2, commonsTaken));
  EXPECT_TRUE(players::allowTrPayment(look, memory, 3, commonsTaken));
  EXPECT_FALSE(players::allowTrPayment(look, memory, 4, commonsTaken));
  EXPECT_EQ(commonsTaken, 2);
}

// The hand scanned slot by slot, card by card, as the analysis and the searches are described;
// they read their sets of slots instead, and both must agree on every hand.
struct Scan {
  int pairFound = 0;
  SlotPair pair;
  std::string loneClass;
  int ownColourHeld = 0;
};

bool identityCardByScan(const GameState& s, int k) {
  return s.hand[s.currentPlayer][k][0] == s.playerColour[s.currentPlayer][0];
}

Scan scanRank(const GameState& s, int r) {
  const int p = s.currentPlayer;
  Scan scan;
  char working = '\0';
  for (int k = 1; k <= s.handCount[p]; ++k) {
    const CardCode& c = s.hand[p][k];
    if (cardValue(c) != s.rankValue[r]) {
      continue;
    }
    scan.ownColourHeld = identityCardByScan(s, k) ? 1 : scan.ownColourHeld;
    if (working == '\0') {
      working = c.back();
      scan.pair.first = k;
    } else if (c.back() != working) {
      scan.pair.second = k;
      scan.pairFound = 1;
      break;
    }
  }
  if (scan.pairFound == 0 && scan.pair.first != 0) {
    scan.loneClass = std::string(1, working);
  }
  if (s.layoutHeight[r] == 0) {
    scan.pairFound = 0;
  } else if (scan.pairFound == 1 && scan.ownColourHeld == 1) {
    for (int* slot : {&scan.pair.first, &scan.pair.second}) {
      if (!identityCardByScan(s, *slot)) {
        continue;
      }
      for (int k = *slot + 1; k <= s.handCount[p]; ++k) {
        if (cardValue(s.hand[p][k]) == s.rankValue[r] &&
            s.hand[p][k].back() == s.hand[p][*slot].back()) {
          *slot = k;
          break;
        }
      }
      break;
    }
  }
  return scan;
}

// The exposed card's class letter ("" for an empty column) against the lone class above.
bool exposedMatchesLoneByScan(const GameState& s, int c) {
  const std::string exposed =
      s.layoutHeight[c] == 0 ? "" : std::string(1, s.layout[c][s.layoutHeight[c]].back());
  return exposed == scanRank(s, c + 1).loneClass;
}

bool pairHoldsIdentityCardByScan(const GameState& s, const Scan& scan) {
  return identityCardByScan(s, scan.pair.first) || identityCardByScan(s, scan.pair.second);
}

bool bonusColours(char a, char b) {
  const std::string_view pairs[] = {"BR", "TO", "GY"};
  for (std::string_view pair : pairs) {
    if ((a == pair[0] && b == pair[1]) || (a == pair[1] && b == pair[0])) {
      return true;
    }
  }
  return false;
}

std::optional<SlotPair> bonusPairByScan(const GameState& s, int r) {
  const auto& hand = s.hand[s.currentPlayer];
  for (int a = 1; a <= s.handCount[s.currentPlayer]; ++a) {
    for (int b = 1; b <= s.handCount[s.currentPlayer]; ++b) {
      if (a != b && cardValue(hand[a]) == s.rankValue[r] && cardValue(hand[b]) == s.rankValue[r] &&
          hand[a].back() != hand[b].back() && bonusColours(hand[a][0], hand[b][0])) {
        return SlotPair{a, b};
      }
    }
  }
  return std::nullopt;
}

std::optional<SlotPair> jokerPartnerByScan(const GameState& s, int i) {
  const auto& hand = s.hand[s.currentPlayer];
  for (int j = 1; j <= s.handCount[s.currentPlayer]; ++j) {
    if (cardValue(hand[j]) <= cardValue(hand[i]) || hand[j].back() == hand[i].back()) {
      continue;
    }
    const int r = cardRankNumber(hand[j]);
    if (r < kRankCount && (s.layoutHeight[r] == 0 || exposedMatchesLoneByScan(s, r))) {
      continue;
    }
    return SlotPair{i, j};
  }
  return std::nullopt;
}

// Column c shows a card of player p's colour: the first card of rank c, with the first later one
// of the other class.
std::optional<SlotPair> colourCardPairByScan(const GameState& s, int c, int player) {
  if (s.layoutHeight[c] == 0 || s.layout[c][s.layoutHeight[c]][0] != s.playerColour[player][0]) {
    return std::nullopt;
  }
  const auto& hand = s.hand[s.currentPlayer];
  int first = 0;
  for (int k = 1; k <= s.handCount[s.currentPlayer]; ++k) {
    if (cardValue(hand[k]) != s.rankValue[c]) {
      continue;
    }
    if (first == 0) {
      first = k;
    } else if (hand[k].back() != hand[first].back()) {
      return SlotPair{first, k};
    }
  }
  return std::nullopt;
}

std::optional<SlotPair> ordinaryPairByScan(const GameState& s, const ActionMemory& memory) {
  for (int r = 1; r <= kColumnCount; ++r) {
    const Scan scan = scanRank(s, r);
    if (s.layoutHeight[r] == 0 || scan.pairFound == 0) {
      continue;
    }
    if ((s.deckCount == 0 && s.discardCount == 0) || s.handCount[s.currentPlayer] > 11) {
      return scan.pair;
    }
    if (exposedMatchesLoneByScan(s, r)) {
      continue;
    }
    if (r >= 2 && (pairHoldsIdentityCardByScan(s, scan) || memory.columnFlag[r - 1] == 1)) {
      continue;
    }
    return scan.pair;
  }
  return std::nullopt;
}

std::optional<SlotPair> pairCompletingBonusByScan(const GameState& s, const ActionMemory& memory) {
  const auto& hand = s.hand[s.currentPlayer];
  for (int r = kColumnCount; r >= 1; --r) {
    const Scan scan = scanRank(s, r);
    if (s.layoutHeight[r] == 0 || scan.pairFound == 0) {
      continue;
    }
    if (r >= 2 && memory.columnFlag[r - 1] == 1) {
      return std::nullopt;
    }
    const CardCode& e = s.layout[r][s.layoutHeight[r]];
    for (int k = 1; k <= s.handCount[s.currentPlayer]; ++k) {
      if (cardValue(hand[k]) == cardValue(e) && hand[k].back() != e.back() &&
          !identityCardByScan(s, k) && bonusColours(hand[k][0], e[0])) {
        return scan.pair;
      }
    }
  }
  return std::nullopt;
}

// The two top cards of a column, of different classes, whose colours are a bonus combination.
std::optional<SlotPair> pairForBonusColumnByScan(const GameState& s) {
  for (int r = 1; r <= kColumnCount; ++r) {
    const Scan scan = scanRank(s, r);
    if (s.layoutHeight[r] < 2 || scan.pairFound == 0 || exposedMatchesLoneByScan(s, r)) {
      continue;
    }
    if (r >= 2 && pairHoldsIdentityCardByScan(s, scan)) {
      continue;
    }
    const CardCode& top = s.layout[r][s.layoutHeight[r]];
    const CardCode& next = s.layout[r][s.layoutHeight[r] - 1];
    if (top.back() != next.back() && bonusColours(top[0], next[0])) {
      return scan.pair;
    }
  }
  return std::nullopt;
}

TEST(HandAnalysis, TheSetsOfSlotsReadTheHandAsAScanDoes) {
  std::mt19937 draw(20261221);
  const auto pick = [&draw](int n) { return static_cast<int>(draw() % static_cast<unsigned>(n)); };
  const std::string colours = "BRTOGY";
  const char* ranks[] = {"CO", "BI", "TR", "QA", "VI"};
  for (int round = 0; round < 3000; ++round) {
    Position position({});
    GameState& state = position.state;
    position.identity(2, colours[static_cast<std::size_t>(pick(6))]);
    position.identity(3, colours[static_cast<std::size_t>(pick(6))]);
    const int held = pick(15);
    for (int k = 1; k <= held; ++k) {
      // Half the hands hold commons and BIs only, so that ranks and colours repeat.
      const std::string name = colours[static_cast<std::size_t>(pick(6))] +
                               std::string(ranks[pick(pick(2) == 0 ? 2 : 5)]);
      state.hand[2][k] = card(name);
    }
    state.handCount[2] = held;
    ActionMemory memory;
    for (int c = 1; c <= kColumnCount; ++c) {
      std::string column;
      for (int n = pick(4) == 0 ? 0 : 1 + pick(6); n > 0; --n) {
        column += colours[static_cast<std::size_t>(pick(6))];
      }
      position.column(c, column);
      memory.columnFlag[c] = pick(4) == 0 ? 1 : 0;
    }
    // Piles empty, or with a card or more to draw or flip.
    position.piles(pick(2) * (1 + pick(3)), pick(2) * (1 + pick(3)));
    const HandLook look = players::analyseHand(state);
    SCOPED_TRACE("round " + std::to_string(round));
    for (int r = 1; r <= kRankCount; ++r) {
      const Scan scan = scanRank(state, r);
      ASSERT_EQ(look.pairFound[r], scan.pairFound) << r;
      ASSERT_EQ((look.pairedRanks >> r) & 1, static_cast<unsigned>(scan.pairFound)) << r;
      if (scan.pairFound == 1) {
        ASSERT_EQ(pairOf(look, r), scan.pair) << r;
      }
      ASSERT_EQ(look.loneClass[r], scan.loneClass) << r;
      ASSERT_EQ(look.ownColourHeld[r], scan.ownColourHeld) << r;
      if (r >= 2) {
        ASSERT_EQ(players::findBonusPair(look, r, look.rankSlots[r]), bonusPairByScan(state, r))
            << r;
      }
    }
    for (int c = 1; c <= kColumnCount; ++c) {
      ASSERT_EQ(players::exposedMatchesLone(state, look, c), exposedMatchesLoneByScan(state, c))
          << c;
    }
    for (int k = 1; k <= held; ++k) {
      if (look.handValue[k] != 1 && players::isIdentityCard(look, k)) {
        ASSERT_EQ(players::findJokerPartner(state, look, k), jokerPartnerByScan(state, k)) << k;
      }
    }
    for (int player : {2, 3}) {
      for (int c : {1, 2}) {
        ASSERT_EQ(players::findPairForColourCard(state, look, c, player),
                  colourCardPairByScan(state, c, player))
            << player << c;
      }
    }
    ASSERT_EQ(players::findOrdinaryPair(state, look, memory), ordinaryPairByScan(state, memory));
    ASSERT_EQ(players::findPairCompletingBonus(state, look, memory),
              pairCompletingBonusByScan(state, memory));
    ASSERT_EQ(players::findPairForBonusColumn(state, look), pairForBonusColumnByScan(state));
  }
}

}  // namespace
}  // namespace zoret::testing
