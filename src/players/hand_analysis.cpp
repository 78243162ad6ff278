#include "players/hand_analysis.h"

#include <algorithm>
#include <vector>

#include "game/card.h"
#include "game/game_state.h"

namespace zoret::players {

namespace {

char identityColour(const GameState& state, int player) {
  const std::string& colour = state.playerColour[player];
  return colour.empty() ? '\0' : colour[0];
}

const CardCode& exposedCard(const GameState& state, int column) {
  return state.layout[column][state.layoutHeight[column]];
}

char colourOf(const CardCode& code) {
  return code.empty() ? '\0' : code[0];
}

char classOf(const CardCode& code) {
  return code.empty() ? '\0' : code.back();
}

// B with R, T with O, G with Y, in either order.
bool formBonusCombination(const GameState& state, char a, char b) {
  for (int p = 1; p <= 5; p += 2) {
    const char first = state.colourLetter[p];
    const char second = state.colourLetter[p + 1];
    if ((a == first && b == second) || (a == second && b == first)) {
      return true;
    }
  }
  return false;
}

bool pairHoldsIdentityCard(const GameState& state, int rank) {
  return isIdentityCard(state, state.pairSlot[rank][1]) ||
         isIdentityCard(state, state.pairSlot[rank][2]);
}

SlotPair pairOfRank(const GameState& state, int rank) {
  return {state.pairSlot[rank][1], state.pairSlot[rank][2]};
}

}  // namespace

RankSlots slotsOfRank(const GameState& state, int rank) {
  RankSlots slots;
  const int held = cardsHeld(state);
  const int value = state.rankValue[rank];
  for (int k = 1; k <= held; ++k) {
    if (state.handValue[k] == value) {
      slots.push_back(k);
    }
  }
  return slots;
}

void analyseHand(GameState& state) {
  const int p = state.currentPlayer;
  const int held = cardsHeld(state);
  const char identity = identityColour(state, p);
  // Every rank is scanned in the one pass over the hand: the pair, or the one class all its
  // cards share, and whether an identity card was met before the rank's scan stopped.
  Table<char, kRankCount> working{};
  Table<bool, kRankCount> stopped{};
  for (int r = 1; r <= kRankCount; ++r) {
    state.pairFound[r] = 0;
    state.loneClass[r].clear();
    state.ownColourHeld[r] = 0;
    state.pairSlot[r][1] = 0;
  }
  for (int k = 1; k <= held; ++k) {
    const CardCode& code = state.hand[p][k];
    const int value = cardValue(code);
    const char colour = colourOf(code);
    const char cls = classOf(code);
    state.handValue[k] = value;
    state.handColour[k] = colour;
    state.handClass[k] = cls;
    for (int r = 1; r <= kRankCount; ++r) {
      if (value != state.rankValue[r] || stopped[r]) {
        continue;
      }
      if (identity != '\0' && colour == identity) {
        state.ownColourHeld[r] = 1;
      }
      if (working[r] == '\0') {
        working[r] = cls;
        state.pairSlot[r][1] = k;
      } else if (cls != working[r]) {
        state.pairSlot[r][2] = k;
        state.pairFound[r] = 1;
        // Deliberate: the scan stops at the pair, so an identity card of this rank further
        // along the hand is not noticed in ownColourHeld.
        stopped[r] = true;
      }
      break;  // the ranks' values differ
    }
  }
  for (int r = 1; r <= kRankCount; ++r) {
    if (!stopped[r] && state.pairSlot[r][1] != 0) {
      state.loneClass[r] = CardLetter(std::string_view(&working[r], 1));
    }
    // Mended: a rank whose column is empty is scanned from this hand all the same, so that
    // loneClass, ownColourHeld and pairSlot never keep what an earlier look at another player's
    // hand left there; only pairFound stays 0, since such a pair has nothing to trade for.
    // (Rank 5 trades for a zoret: layoutHeight[5] always reads 6.)
    if (state.layoutHeight[r] == 0) {
      state.pairFound[r] = 0;
      continue;
    }
    if (state.pairFound[r] == 1 && state.ownColourHeld[r] == 1) {
      keepIdentityCardOutOfPair(state, r);
    }
  }
}

CardLetter exposedClass(const GameState& state, int column) {
  if (!columnStocked(state, column)) {
    return {};
  }
  return cardClass(exposedCard(state, column));
}

bool exposedMatchesLone(const GameState& state, int column) {
  if (column < 1 || column > kColumnCount) {
    return false;
  }
  // An empty column with no lone class above it counts as a match too; every caller has already
  // ruled out an empty column where it matters.
  return exposedClass(state, column) == state.loneClass[column + 1];
}

void keepIdentityCardOutOfPair(GameState& state, int rank) {
  int which = 0;
  for (int i = 1; i <= 2; ++i) {
    if (isIdentityCard(state, state.pairSlot[rank][i])) {
      which = i;
      break;
    }
  }
  if (which == 0) {
    return;
  }
  const int s = state.pairSlot[rank][which];
  for (int k = s + 1; k <= cardsHeld(state); ++k) {
    if (state.handValue[k] == state.rankValue[rank] && state.handClass[k] == state.handClass[s]) {
      state.pairSlot[rank][which] = k;
      return;
    }
  }
}

std::optional<SlotPair> findPairForColourCard(const GameState& state, int column, int player) {
  if (!columnStocked(state, column)) {
    return std::nullopt;
  }
  if (colourOf(exposedCard(state, column)) != identityColour(state, player)) {
    return std::nullopt;
  }
  const RankSlots slots = slotsOfRank(state, column);
  for (std::size_t m = 1; m < slots.size(); ++m) {
    if (state.handClass[slots[m]] != state.handClass[slots[0]]) {
      return SlotPair{slots[0], slots[m]};
    }
  }
  return std::nullopt;
}

std::optional<SlotPair> findJokerPartner(const GameState& state, int slot) {
  for (int j = 1; j <= cardsHeld(state); ++j) {
    if (j == slot || state.handValue[j] <= state.handValue[slot]) {
      continue;
    }
    if (state.handClass[j] == state.handClass[slot]) {
      continue;
    }
    const int rank = cardRankNumber(state.hand[state.currentPlayer][j]);
    // A VI partner needs no test: the trade wins a zoret.
    if (rank < kRankCount && (!columnStocked(state, rank) || exposedMatchesLone(state, rank))) {
      continue;
    }
    return SlotPair{slot, j};
  }
  return std::nullopt;
}

std::optional<SlotPair> findOrdinaryPair(const GameState& state) {
  for (int r = 1; r <= kColumnCount; ++r) {
    if (!columnStocked(state, r) || state.pairFound[r] == 0) {
      continue;
    }
    // With nothing left to draw or flip, or a hand this large, any pair will do.
    if ((state.deckCount == 0 && state.discardCount == 0) || cardsHeld(state) > 11) {
      return pairOfRank(state, r);
    }
    if (exposedMatchesLone(state, r)) {
      continue;
    }
    if (r >= 2 && (pairHoldsIdentityCard(state, r) || state.columnFlag[r - 1] == 1)) {
      continue;
    }
    return pairOfRank(state, r);
  }
  return std::nullopt;
}

std::optional<SlotPair> findBonusPair(GameState& state, int rank, std::span<const int> slots) {
  if (slots.empty() || rank < 2 || rank > kRankCount) {
    return std::nullopt;
  }
  const bool oneClass = std::all_of(slots.begin(), slots.end(), [&](int k) {
    return state.handClass[k] == state.handClass[slots.front()];
  });
  if (oneClass) {
    return std::nullopt;
  }
  for (int a : slots) {
    for (int b : slots) {
      if (a == b || state.handClass[a] == state.handClass[b]) {
        continue;
      }
      if (formBonusCombination(state, state.handColour[a], state.handColour[b])) {
        state.bonusPairFound = 1;
        state.columnFlag[rank - 1] = 1;
        return SlotPair{a, b};
      }
    }
  }
  return std::nullopt;
}

std::optional<SlotPair> findPairCompletingBonus(const GameState& state) {
  const char identity = identityColour(state, state.currentPlayer);
  for (int r = kColumnCount; r >= 1; --r) {
    if (!columnStocked(state, r) || state.pairFound[r] == 0) {
      continue;
    }
    // The hand already holds a bonus pair of rank r: that one comes first.
    if (r >= 2 && state.columnFlag[r - 1] == 1) {
      return std::nullopt;
    }
    const CardCode& exposed = exposedCard(state, r);
    const int value = cardValue(exposed);
    const char cls = classOf(exposed);
    const char colour = colourOf(exposed);
    const int held = cardsHeld(state);
    for (int k = 1; k <= held; ++k) {
      if (state.handValue[k] == value && state.handClass[k] != cls &&
          state.handColour[k] != identity &&
          formBonusCombination(state, state.handColour[k], colour)) {
        return pairOfRank(state, r);
      }
    }
  }
  return std::nullopt;
}

std::optional<SlotPair> findPairForBonusColumn(const GameState& state) {
  for (int r = 1; r <= kColumnCount; ++r) {
    if (state.layoutHeight[r] < 2 || state.pairFound[r] == 0) {
      continue;
    }
    if (exposedMatchesLone(state, r)) {
      continue;
    }
    if (r >= 2 && pairHoldsIdentityCard(state, r)) {
      continue;
    }
    const CardCode& top = exposedCard(state, r);
    const CardCode& next = state.layout[r][state.layoutHeight[r] - 1];
    if (classOf(top) == classOf(next)) {
      continue;
    }
    if (formBonusCombination(state, colourOf(top), colourOf(next))) {
      return pairOfRank(state, r);
    }
  }
  return std::nullopt;
}

bool allowTrPayment(GameState& state, int slot) {
  if (state.jokerWanted == 0) {
    return false;
  }
  if (state.handValue[slot] == 1) {
    if (state.commonsTaken >= 2) {
      return false;
    }
    ++state.commonsTaken;
  }
  return true;
}

}  // namespace zoret::players
