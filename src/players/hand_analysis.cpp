#include "players/hand_analysis.h"

#include "game/card.h"
#include "game/game_state.h"

namespace zoret::players {

HandLook analyseHand(const GameState& state) {
  HandLook look;
  const int p = state.currentPlayer;
  const int held = cardsHeld(state);
  const char identity = identityColour(state, p);
  const int identityNumber = colourNumber(identity);
  // The class sets are gathered in locals and stored once the hand is read.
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
    look.handValue[k] = static_cast<std::uint8_t>(state.rankValue[rank]);
    look.handColour[k] = colour;
    look.handClass[k] = cls;
    const SlotSet slot = slotBit(k);
    look.rankSlots[rank] |= slot;
    look.colourSlots[number] |= slot;
    hSlots |= static_cast<SlotSet>(classIndex(cls)) << k;
  }
  // Every held slot not of class "h" counts as "c", as classIndex reads it.
  const SlotSet cSlots = ((slotBit(held) << 1) - 2) & ~hSlots;
  look.classSlots[0] = cSlots;
  look.classSlots[1] = hSlots;
  const SlotSet identitySlots = identityNumber == 0 ? 0 : look.colourSlots[identityNumber];
  look.identitySlots = identitySlots;
  RankSet pairedRanks = 0;
  // Each rank as if its cards were scanned in hand order: the first one with the first later
  // one of the other class are the pair, or all share one class; and whether an identity card
  // was met before the scan stopped.
  for (int r = 1; r <= kRankCount; ++r) {
    const SlotSet slots = look.rankSlots[r];
    const int first = firstSlotOrNone(slots);
    const char cls = look.handClass[first];
    const SlotSet otherClass = (hSlots & slotBit(first)) != 0 ? cSlots : hSlots;
    const int second = firstSlotOrNone(slots & otherClass);
    const bool paired = second != 0;
    look.pairSlot[r][1] = static_cast<std::uint8_t>(first);
    look.pairSlot[r][2] = static_cast<std::uint8_t>(second);
    // Mended: a rank whose column is empty is scanned from this hand all the same, so that
    // loneClass, ownColourHeld and pairSlot always come from the hand looked at; only pairFound
    // stays 0, since such a pair has nothing to trade for. (Rank 5 trades for a zoret:
    // layoutHeight[5] always reads 6.)
    const int pairFound = paired && state.layoutHeight[r] != 0 ? 1 : 0;
    look.pairFound[r] = static_cast<std::uint8_t>(pairFound);
    pairedRanks |= static_cast<RankSet>(pairFound) << r;
    look.loneClass[r] =
        slots != 0 && !paired ? CardLetter(std::string_view(&cls, 1)) : CardLetter();
    // Deliberate: the scan stops at the pair, so an identity card of this rank further along the
    // hand is not noticed in ownColourHeld.
    const SlotSet scanned = slotsUpTo(slots, paired ? second : kHandSlots);
    const int ownColourHeld = (scanned & identitySlots) != 0 ? 1 : 0;
    look.ownColourHeld[r] = static_cast<std::uint8_t>(ownColourHeld);
    if (pairFound == 1 && ownColourHeld == 1) {
      keepIdentityCardOutOfPair(look, r);
    }
  }
  look.pairedRanks = pairedRanks;
  return look;
}

CardLetter exposedClass(const GameState& state, int column) {
  if (!columnStocked(state, column)) {
    return {};
  }
  return cardClass(state.layout[column][state.layoutHeight[column]]);
}

void keepIdentityCardOutOfPair(HandLook& look, int rank) {
  for (int i = 1; i <= 2; ++i) {
    const int s = look.pairSlot[rank][i];
    if ((look.identitySlots & slotBit(s)) == 0) {
      continue;
    }
    const SlotSet like = look.rankSlots[rank] & slotsOfClass(look, look.handClass[s]);
    const SlotSet later = slotsAfter(like, s);
    if (later != 0) {
      look.pairSlot[rank][i] = static_cast<std::uint8_t>(firstSlot(later));
    }
    return;
  }
}

}  // namespace zoret::players
