#pragma once

#include <algorithm>
#include <bit>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "game/card.h"
#include "game/game_state.h"

namespace zoret::players {

// A trade a search proposes: two hand slots, first slot first.
struct SlotPair {
  int first = 0;
  int second = 0;
  bool operator==(const SlotPair&) const = default;
};

// A computer player's look at its own hand, made afresh at the start of every one of its
// actions. It reads only what every player may know: the current player's own hand, the layout,
// the pile counts, the turn flags and the public identities. It fills handValue, handColour and
// handClass slot by slot with the slot sets of each rank, colour and class, and then per rank r
// pairFound (and pairedRanks), pairSlot, loneClass and ownColourHeld: the first rank-r card with
// the first later one of the other class are the pair. Every card of the hand is a valid card.
void analyseHand(GameState& state);

// The class letter of column c's exposed card, "" when the column is empty.
CardLetter exposedClass(const GameState& state, int column);
// When the pair of rank r holds an identity card, a later card of the same rank and class takes
// its place, so that the identity card stays in the hand.
void keepIdentityCardOutOfPair(GameState& state, int rank);

// The searches. Each proposes a trade at its first success or finds nothing; slots and ranks are
// visited in ascending order unless said otherwise. They are defined in decisions.cpp, beside
// the decision list, which has them built in.

// Column c (1 or 2) exposes a card of player p's identity colour: the first card of rank c in
// the hand with the first later one of the other class. Identity cards are not avoided.
std::optional<SlotPair> findPairForColourCard(const GameState& state, int column, int player);
// Slot i holds a ranked identity card: the first higher card of the other class whose trade as a
// joker pair brings something worth having.
std::optional<SlotPair> findJokerPartner(const GameState& state, int slot);
// The lowest pair worth trading; any pair at all once the piles are empty or the hand is large.
std::optional<SlotPair> findOrdinaryPair(const GameState& state);
// Two of `slots` (rank-r cards in hand order, r 2 to 5) whose colours are a bonus combination:
// the first card that has a partner among them, with its first partner. On success it notes the
// find in columnFlag[r - 1] and bonusPairFound.
std::optional<SlotPair> findBonusPair(GameState& state, int rank, SlotSet slots);
std::optional<SlotPair> findBonusPair(GameState& state, int rank, std::span<const int> slots);
// From the highest rank down: a pair whose trade brings a card that makes a bonus pair with one
// already held.
std::optional<SlotPair> findPairCompletingBonus(const GameState& state);
// A pair whose column shows two cards in a row that together are a bonus combination.
std::optional<SlotPair> findPairForBonusColumn(const GameState& state);
// The same searches for the decision list, as a SlotPair whose second slot is 0 (no slot of a
// hand) when nothing is found; every pair found has a second slot. Two numbers come back from a
// call in registers, where a std::optional comes back through memory with its flag stored as a
// byte, and reading that back stalls the processor at every search.
constexpr SlotPair kNoPair{};
constexpr bool found(SlotPair pair) {
  return pair.second != 0;
}
inline std::optional<SlotPair> asFind(SlotPair pair) {
  return found(pair) ? std::optional<SlotPair>(pair) : std::nullopt;
}
inline SlotPair pairForColourCard(const GameState& state, int column, int player);
SlotPair jokerPartner(const GameState& state, int slot);
SlotPair ordinaryPair(const GameState& state);
SlotPair bonusPair(GameState& state, int rank, SlotSet slots);
SlotPair pairCompletingBonus(const GameState& state);
SlotPair pairForBonusColumn(const GameState& state);

// Whether slot k may go into the payment for an identity TR: only when a QA or VI of the other
// class wants the TR as its joker, and with at most two commons (counted in commonsTaken).
bool allowTrPayment(GameState& state, int slot);

// Small readings shared with the decisions.

// The current player's number of cards, within the hand's room.
inline int cardsHeld(const GameState& state) {
  return std::clamp(state.handCount[state.currentPlayer], 0, kHandSlots);
}
// Player p's identity colour letter, '\0' before the deal. The deal gives each player the
// colour's number with its letter; the number is read, so that a copy of the game for the
// decisions needs no text for it.
inline char identityColour(const GameState& state, int player) {
  const int number = state.playerColourNumber[player];
  return number >= 1 && number <= kColourCount ? state.colourLetter[number] : '\0';
}
// Whether slot k holds a card of the current player's identity colour.
inline bool isIdentityCard(const GameState& state, int slot) {
  const char identity = identityColour(state, state.currentPlayer);
  return slot >= 1 && slot <= cardsHeld(state) && identity != '\0' &&
         state.handColour[slot] == identity;
}
// Whether layout column c (1 to 4) holds a card.
inline bool columnStocked(const GameState& state, int column) {
  return column >= 1 && column <= kColumnCount && state.layoutHeight[column] > 0;
}
// Whether taking column c's exposed card would only add another card of rank c + 1 in the one
// class the hand already holds there, and so complete no pair. An empty column shows no class,
// and matches when the hand holds no lone class above it; every caller has already ruled out an
// empty column where it matters.
inline bool exposedMatchesLone(const GameState& state, int column) {
  if (column < 1 || column > kColumnCount) {
    return false;
  }
  const int height = state.layoutHeight[column];
  const CardCode& exposed = state.layout[column][height > 0 ? height : 0];
  // The two letters are compared whole, length and all.
  const bool shows = height > 0 && !exposed.empty();
  const char shown = exposed.empty() ? '\0' : exposed.back();
  const CardLetter exposedLetter(std::string_view(&shown, shows ? 1 : 0));
  return state.loneClass[column + 1] == exposedLetter;
}

// Ranks as a set: bit r stands for rank r.
using RankSet = unsigned;
constexpr RankSet rankBit(int rank) {
  return RankSet{1} << rank;
}
// The ranks 1 to 4, of the layout columns, and 2 to 5, those a bonus pair can have.
constexpr RankSet kColumnRanks = 0b11110;
constexpr RankSet kBonusRanks = 0b111100;
// The lowest and the highest rank of a set that is not empty.
inline int lowestRank(RankSet ranks) {
  return std::countr_zero(ranks);
}
inline int highestRank(RankSet ranks) {
  return std::bit_width(ranks) - 1;
}

// Slot sets of the analysed hand.

constexpr SlotSet slotBit(int slot) {
  return SlotSet{1} << slot;
}
// The lowest slot of a set that is not empty.
inline int firstSlot(SlotSet slots) {
  return std::countr_zero(slots);
}
// The set of the lowest slot of a set alone (empty for an empty set).
constexpr SlotSet firstOf(SlotSet slots) {
  return slots & (~slots + 1);
}
// The lowest slot of a set, 0 (no slot of a hand) for an empty set.
inline int firstSlotOrNone(SlotSet slots) {
  return std::countr_zero(slots) % 64;
}
// The slots of a set up to slot k, and those after it.
constexpr SlotSet slotsUpTo(SlotSet slots, int slot) {
  return slots & ((slotBit(slot) << 1) - 1);
}
constexpr SlotSet slotsAfter(SlotSet slots, int slot) {
  return slots & ~((slotBit(slot) << 1) - 1);
}
// The analysed slots whose card has this class letter ("c" or "h"), or the other one.
constexpr int classIndex(char cls) {
  return cls == 'h' ? 1 : 0;
}
inline SlotSet slotsOfClass(const GameState& state, char cls) {
  return state.classSlots[static_cast<std::size_t>(classIndex(cls))];
}
inline SlotSet slotsOfOtherClass(const GameState& state, char cls) {
  return state.classSlots[static_cast<std::size_t>(1 - classIndex(cls))];
}

// Defined here, for the four steps that call it: most calls end at the colour of the exposed
// card, and the call itself would cost more than that.
inline SlotPair pairForColourCard(const GameState& state, int column, int player) {
  if (!columnStocked(state, column)) {
    return kNoPair;
  }
  const CardCode& exposed = state.layout[column][state.layoutHeight[column]];
  if ((exposed.empty() ? '\0' : exposed[0]) != identityColour(state, player)) {
    return kNoPair;
  }
  const SlotSet slots = state.rankSlots[column];
  if (slots == 0) {
    return kNoPair;
  }
  const int first = firstSlot(slots);
  const SlotSet otherClass = slots & slotsOfOtherClass(state, state.handClass[first]);
  if (otherClass == 0) {
    return kNoPair;
  }
  return SlotPair{first, firstSlot(otherClass)};
}

// The colours in the order of colourLetter: B 1, R 2, T 3, O 4, G 5, Y 6, 0 for no colour.
constexpr int colourNumber(char colour) {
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

}  // namespace zoret::players
