#include "players/hand_analysis.h"

#include "game/card.h"
#include "game/game_state.h"

namespace zoret::players {

namespace {

const CardCode& exposedCard(const GameState& state, int column) {
  return state.layout[column][state.layoutHeight[column]];
}

char colourOf(const CardCode& code) {
  return code.empty() ? '\0' : code[0];
}

char classOf(const CardCode& code) {
  return code.empty() ? '\0' : code.back();
}

// The colours in the order of colourLetter: B 1, R 2, T 3, O 4, G 5, Y 6, 0 for no colour.
int colourNumber(char colour) {
  switch (colour) {
    case 'B':
      return 1;
    case 'R':
      return 2;
    case 'T':
      return 3;
    case 'O':
      return 4;
    case 'G':
      return 5;
    case 'Y':
      return 6;
    default:
      return 0;
  }
}

// The colour that makes a bonus combination with colour n: B with R, T with O, G with Y.
int bonusPartner(int colour) {
  if (colour == 0) {
    return 0;
  }
  return colour % 2 == 1 ? colour + 1 : colour - 1;
}

bool formBonusCombination(char a, char b) {
  const int partner = bonusPartner(colourNumber(a));
  return partner != 0 && partner == colourNumber(b);
}

bool pairHoldsIdentityCard(const GameState& state, int rank) {
  return isIdentityCard(state, state.pairSlot[rank][1]) ||
         isIdentityCard(state, state.pairSlot[rank][2]);
}

SlotPair pairOfRank(const GameState& state, int rank) {
  return {state.pairSlot[rank][1], state.pairSlot[rank][2]};
}

}  // namespace

void analyseHand(GameState& state) {
  const int p = state.currentPlayer;
  const int held = cardsHeld(state);
  const char identity = identityColour(state, p);
  const int identityNumber = colourNumber(identity);
  state.rankSlots.fill(0);
  state.colourSlots.fill(0);
  // The class sets are kept in registers: the scan of the ranks below reads them at once,
  // without waiting for the stores of this loop.
  SlotSet hSlots = 0;
  for (int k = 1; k <= held; ++k) {
    const CardCode& code = state.hand[p][k];
    // A valid card's five letters are read in place: colour, rank initial, value, class. (An
    // empty slot would read as no colour, rank 0 and no class, as the general readings give.)
    // A valid card's value is that of its rank.
    const char colour = code[0];
    const int rank = card_detail::kRankOfInitial[static_cast<unsigned char>(code[1])];
    const char cls = code[4];
    const int number = colourNumber(colour);
    state.handValue[k] = state.rankValue[rank];
    state.handColour[k] = colour;
    state.handClass[k] = cls;
    const SlotSet slot = slotBit(k);
    state.rankSlots[rank] |= slot;
    state.colourSlots[number] |= slot;
    hSlots |= static_cast<SlotSet>(classIndex(cls)) << k;
  }
  // Every held slot not of class "h" counts as "c", as classIndex reads it.
  const SlotSet cSlots = ((slotBit(held) << 1) - 2) & ~hSlots;
  state.classSlots[0] = cSlots;
  state.classSlots[1] = hSlots;
  const SlotSet identitySlots = identityNumber == 0 ? 0 : state.colourSlots[identityNumber];
  state.identitySlots = identitySlots;
  RankSet pairedRanks = 0;
  // Each rank as if its cards were scanned in hand order: the first one with the first later
  // one of the other class are the pair, or all share one class; and whether an identity card
  // was met before the scan stopped.
  for (int r = 1; r <= kRankCount; ++r) {
    const SlotSet slots = state.rankSlots[r];
    const int first = firstSlotOrNone(slots);
    const char cls = state.handClass[first];
    const SlotSet otherClass = (hSlots & slotBit(first)) != 0 ? cSlots : hSlots;
    const int second = firstSlotOrNone(slots & otherClass);
    const bool paired = second != 0;
    state.pairSlot[r][1] = first;
    state.pairSlot[r][2] = paired ? second : state.pairSlot[r][2];
    // Mended: a rank whose column is empty is scanned from this hand all the same, so that
    // loneClass, ownColourHeld and pairSlot never keep what an earlier look at another player's
    // hand left there; only pairFound stays 0, since such a pair has nothing to trade for.
    // (Rank 5 trades for a zoret: layoutHeight[5] always reads 6.)
    const int pairFound = paired && state.layoutHeight[r] != 0 ? 1 : 0;
    state.pairFound[r] = pairFound;
    pairedRanks |= static_cast<RankSet>(pairFound) << r;
    state.loneClass[r] =
        slots != 0 && !paired ? CardLetter(std::string_view(&cls, 1)) : CardLetter();
    // Deliberate: the scan stops at the pair, so an identity card of this rank further along the
    // hand is not noticed in ownColourHeld.
    const SlotSet scanned = slotsUpTo(slots, paired ? second : kHandSlots);
    const int ownColourHeld = (scanned & identitySlots) != 0 ? 1 : 0;
    state.ownColourHeld[r] = ownColourHeld;
    if (pairFound == 1 && ownColourHeld == 1) {
      keepIdentityCardOutOfPair(state, r);
    }
  }
  state.pairedRanks = pairedRanks;
}

CardLetter exposedClass(const GameState& state, int column) {
  if (!columnStocked(state, column)) {
    return {};
  }
  return cardClass(exposedCard(state, column));
}

void keepIdentityCardOutOfPair(GameState& state, int rank) {
  // The identity cards of the analysed hand are those of identitySlots.
  for (int i = 1; i <= 2; ++i) {
    const int s = state.pairSlot[rank][i];
    if ((state.identitySlots & slotBit(s)) == 0) {
      continue;
    }
    const SlotSet like = state.rankSlots[rank] & slotsOfClass(state, state.handClass[s]);
    const SlotSet later = slotsAfter(like, s);
    if (later != 0) {
      state.pairSlot[rank][i] = firstSlot(later);
    }
    return;
  }
}

SlotPair jokerPartner(const GameState& state, int slot) {
  // The cards of a higher value are those of the higher ranks.
  const SlotSet otherClass = slotsOfOtherClass(state, state.handClass[slot]);
  SlotSet partners = 0;
  for (int r = rankOfValue(state.handValue[slot]) + 1; r <= kRankCount; ++r) {
    const SlotSet candidates = state.rankSlots[r] & otherClass;
    if (candidates == 0) {
      continue;
    }
    // A VI partner needs no test: the trade wins a zoret.
    if (r < kRankCount && (!columnStocked(state, r) || exposedMatchesLone(state, r))) {
      continue;
    }
    partners |= candidates;
  }
  if (partners == 0) {
    return kNoPair;
  }
  return SlotPair{slot, firstSlot(partners)};
}

SlotPair ordinaryPair(const GameState& state) {
  // Only the ranks with a pair are visited, lowest first.
  for (RankSet left = state.pairedRanks & kColumnRanks; left != 0; left &= left - 1) {
    const int r = lowestRank(left);
    if (!columnStocked(state, r)) {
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
  return kNoPair;
}

SlotPair bonusPair(GameState& state, int rank, SlotSet slots) {
  if (slots == 0 || rank < 2 || rank > kRankCount) {
    return kNoPair;
  }
  if ((slots & slotsOfOtherClass(state, state.handClass[firstSlot(slots)])) == 0) {
    return kNoPair;  // one class only
  }
  // The cards whose partner colour is among the slots too. Partners always differ in class.
  SlotSet withPartner = 0;
  for (int colour = 1; colour <= kColourCount; colour += 2) {
    const SlotSet one = slots & state.colourSlots[colour];
    const SlotSet other = slots & state.colourSlots[colour + 1];
    if (one != 0 && other != 0) {
      withPartner |= one | other;
    }
  }
  if (withPartner == 0) {
    return kNoPair;
  }
  const int a = firstSlot(withPartner);
  const int partner = bonusPartner(colourNumber(state.handColour[a]));
  state.bonusPairFound = 1;
  state.columnFlag[rank - 1] = 1;
  return SlotPair{a, firstSlot(slots & state.colourSlots[partner])};
}

SlotPair pairCompletingBonus(const GameState& state) {
  // Only the ranks with a pair are visited, highest first.
  for (RankSet left = state.pairedRanks & kColumnRanks; left != 0;) {
    const int r = highestRank(left);
    left ^= rankBit(r);
    if (!columnStocked(state, r)) {
      continue;
    }
    // The hand already holds a bonus pair of rank r: that one comes first.
    if (r >= 2 && state.columnFlag[r - 1] == 1) {
      return kNoPair;
    }
    // A card held, not of the identity colour, that makes a bonus pair with the exposed card.
    const CardCode& exposed = exposedCard(state, r);
    const int partner = bonusPartner(colourNumber(colourOf(exposed)));
    if (partner == 0) {
      continue;
    }
    const SlotSet partners = state.rankSlots[rankOfValue(cardValue(exposed))] &
                             state.colourSlots[partner] &
                             slotsOfOtherClass(state, classOf(exposed)) & ~state.identitySlots;
    if (partners != 0) {
      return pairOfRank(state, r);
    }
  }
  return kNoPair;
}

SlotPair pairForBonusColumn(const GameState& state) {
  // Only the ranks with a pair are visited, lowest first.
  for (RankSet left = state.pairedRanks & kColumnRanks; left != 0; left &= left - 1) {
    const int r = lowestRank(left);
    if (state.layoutHeight[r] < 2) {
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
    if (formBonusCombination(colourOf(top), colourOf(next))) {
      return pairOfRank(state, r);
    }
  }
  return kNoPair;
}

// The searches as std::optional, for callers other than the decision list.

std::optional<SlotPair> findPairForColourCard(const GameState& state, int column, int player) {
  return asFind(pairForColourCard(state, column, player));
}

std::optional<SlotPair> findJokerPartner(const GameState& state, int slot) {
  return asFind(jokerPartner(state, slot));
}

std::optional<SlotPair> findOrdinaryPair(const GameState& state) {
  return asFind(ordinaryPair(state));
}

std::optional<SlotPair> findBonusPair(GameState& state, int rank, SlotSet slots) {
  return asFind(bonusPair(state, rank, slots));
}

std::optional<SlotPair> findBonusPair(GameState& state, int rank, std::span<const int> slots) {
  SlotSet set = 0;
  for (int k : slots) {
    set |= k >= 1 && k <= kHandSlots ? slotBit(k) : 0;
  }
  return findBonusPair(state, rank, set);
}

std::optional<SlotPair> findPairCompletingBonus(const GameState& state) {
  return asFind(pairCompletingBonus(state));
}

std::optional<SlotPair> findPairForBonusColumn(const GameState& state) {
  return asFind(pairForBonusColumn(state));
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
