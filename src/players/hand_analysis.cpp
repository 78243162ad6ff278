#include "players/hand_analysis.h"

#include "game/card.h"
#include "game/game_state.h"

namespace zoret::players {

void analyseHand(GameState& state) {
  const int p = state.currentPlayer;
  const int held = cardsHeld(state);
  const char identity = identityColour(state, p);
  const int identityNumber = colourNumber(identity);
  state.rankSlots = {};
  state.colourSlots = {};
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
  return cardClass(state.layout[column][state.layoutHeight[column]]);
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

}  // namespace zoret::players
