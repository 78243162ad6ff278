#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <string_view>

#include "game/card.h"
#include "game/game_state.h"

namespace zoret::players {

// Slots of a hand as a set: bit k stands for slot k.
using SlotSet = std::uint64_t;
static_assert(kHandSlots < 64, "every slot of a hand has its bit in a SlotSet");
static_assert(kHandSlots <= 255, "every slot of a hand fits in a byte");
// Ranks as a set: bit r stands for rank r.
using RankSet = unsigned;

// A computer player's look at its own hand, made afresh at the start of every one of its
// actions from what every player may know: the current player's own hand, the layout's heights
// and the public identities. Slot by slot it holds each card's value, colour and class letter,
// and the same hand as sets of slots; rank by rank, the pair the rank offers for a trade (the
// first card of the rank with the first later one of the other class), or the one class letter
// all its cards share. Slots and ranks count from 1.
struct HandLook {
  // A look is made afresh at every action, whole: its entries are bytes wherever a byte holds
  // them, so that there are few to clear.
  Table<std::uint8_t, kHandSlots> handValue{};
  Table<char, kHandSlots> handColour{};
  Table<char, kHandSlots> handClass{};
  // 1 when rank r has a pair and column r, which it trades for, holds a card (rank 5 trades
  // for a zoret), else 0; pairedRanks is the same as a set.
  Table<std::uint8_t, kRankCount> pairFound{};
  RankSet pairedRanks = 0;
  // The pair's two slots, first slot first; read only when pairFound[r] is 1.
  Table<std::array<std::uint8_t, 3>, kRankCount> pairSlot{};
  // The class letter all the rank's cards share, "" when it has none or both.
  Table<CardLetter, kRankCount> loneClass{};
  // 1 when the rank's cards, up to the second card of its pair, hold an identity card.
  Table<std::uint8_t, kRankCount> ownColourHeld{};
  // The slots of each rank (entry 0: of no rank), of each colour in the order of colourLetter
  // (entry 0: of no colour), of each class letter, and of the identity colour.
  Table<SlotSet, kRankCount> rankSlots{};
  Table<SlotSet, kColourCount> colourSlots{};
  std::array<SlotSet, 2> classSlots{};  // "c", then "h"
  SlotSet identitySlots = 0;
};

// What one action of a computer player has found so far, made fresh for every action: which
// columns it found a bonus pair for (columnFlag[c]: among the cards of rank c + 1), whether any
// bonus pair was found, and whether a QA or VI of the other class wants an identity TR as its
// joker (which lets the identity TR be bought).
struct ActionMemory {
  Table<int, kColumnCount> columnFlag{};
  int bonusPairFound = 0;
  int jokerWanted = 0;
};

// A trade a search proposes: two hand slots, first slot first.
struct SlotPair {
  int first = 0;
  int second = 0;
  bool operator==(const SlotPair&) const = default;
};

// The look at the current player's hand; the game is only read. Every card of the hand is a
// valid card.
HandLook analyseHand(const GameState& state);

// When the pair of rank r holds an identity card, a later card of the same rank and class takes
// its place, so that the identity card stays in the hand.
void keepIdentityCardOutOfPair(HandLook& look, int rank);

// The class letter of column c's exposed card, "" when the column is empty.
CardLetter exposedClass(const GameState& state, int column);

// The search that the four steps of an identity card share, defined below; the other searches
// are the decision list's own (decisions.h).
// Column c (1 or 2) exposes a card of player p's identity colour: the first card of rank c in
// the hand with the first later one of the other class. Identity cards are not avoided.
inline std::optional<SlotPair> findPairForColourCard(const GameState& state, const HandLook& look,
                                                     int column, int player);
// Small readings shared with the decisions.

// The current player's number of cards, within the hand's room.
inline int cardsHeld(const GameState& state) {
  return std::clamp(state.handCount[state.currentPlayer], 0, kHandSlots);
}
// Player p's identity colour letter, '\0' before the deal. The deal gives each player the
// colour's number with its letter, and the number is read.
inline char identityColour(const GameState& state, int player) {
  const int number = state.playerColourNumber[player];
  return number >= 1 && number <= kColourCount ? state.colourLetter[number] : '\0';
}
constexpr SlotSet slotBit(int slot) {
  return SlotSet{1} << slot;
}
// Whether slot k holds a card of the current player's identity colour.
inline bool isIdentityCard(const HandLook& look, int slot) {
  return slot >= 1 && slot <= kHandSlots && (look.identitySlots & slotBit(slot)) != 0;
}
// Whether layout column c (1 to 4) holds a card.
inline bool columnStocked(const GameState& state, int column) {
  return column >= 1 && column <= kColumnCount && state.layoutHeight[column] > 0;
}
// Whether taking column c's exposed card would only add another card of rank c + 1 in the one
// class the hand already holds there, and so complete no pair. An empty column shows no class,
// and matches when the hand holds no lone class above it; every caller has already ruled out an
// empty column where it matters.
inline bool exposedMatchesLone(const GameState& state, const HandLook& look, int column) {
  if (column < 1 || column > kColumnCount) {
    return false;
  }
  const int height = state.layoutHeight[column];
  const CardCode& exposed = state.layout[column][height > 0 ? height : 0];
  // The two letters are compared whole, length and all.
  const bool shows = height > 0 && !exposed.empty();
  const char shown = exposed.empty() ? '\0' : exposed.back();
  const CardLetter exposedLetter(std::string_view(&shown, shows ? 1 : 0));
  return look.loneClass[column + 1] == exposedLetter;
}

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
inline SlotSet slotsOfClass(const HandLook& look, char cls) {
  return look.classSlots[static_cast<std::size_t>(classIndex(cls))];
}
inline SlotSet slotsOfOtherClass(const HandLook& look, char cls) {
  return look.classSlots[static_cast<std::size_t>(1 - classIndex(cls))];
}

// Defined here, for the four steps that call it: most calls end at the colour of the exposed
// card.
inline std::optional<SlotPair> findPairForColourCard(const GameState& state, const HandLook& look,
                                                     int column, int player) {
  if (!columnStocked(state, column)) {
    return std::nullopt;
  }
  const CardCode& exposed = state.layout[column][state.layoutHeight[column]];
  if ((exposed.empty() ? '\0' : exposed[0]) != identityColour(state, player)) {
    return std::nullopt;
  }
  const SlotSet slots = look.rankSlots[column];
  if (slots == 0) {
    return std::nullopt;
  }
  const int first = firstSlot(slots);
  const SlotSet otherClass = slots & slotsOfOtherClass(look, look.handClass[first]);
  if (otherClass == 0) {
    return std::nullopt;
  }
  return SlotPair{first, firstSlot(otherClass)};
}

}  // namespace zoret::players
