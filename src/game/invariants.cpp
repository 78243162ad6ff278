/*
 * Checks a whole game state for card conservation and names the first fault met. The hands are
 * read first, then the deck and discard pile, then the columns, and each card passes isCard before
 * it enters one shared tally. Counts are checked before they bound a loop, so a broken count is
 * reported instead of being used as an index. The tally is judged last, once the places and totals
 * are known to be right.
 */
#include "game/invariants.h"

#include <array>
#include <string_view>

#include "game/game_state.h"

namespace zoret {

namespace {

constexpr int kCardsPerRank = 6;

// A win only loosens the totals downward: fewer cards may then remain, but more are still a fault.
bool gameWon(const GameState& state) {
  for (int p = 1; p <= state.playerCount; ++p) {
    if (state.zoretsHeld[p] >= state.targetZorets) {
      return true;
    }
  }
  return false;
}

// A code the pack can hold: a colour, a rank, the rank's value and the colour's class. Read
// character by character: the check runs after every step of every test game.
bool isCard(const CardCode& code) {
  static constexpr std::string_view kValueTexts[] = {" 1", " 3", " 7", "16", "36"};
  // The length comes first because the later tests read fixed positions up to code[4].
  if (code.size() != 5 || colourNumber(code[0]) == 0) {
    return false;
  }
  const int rank = rankOfInitial(code[1]);
  if (rank < 1) {
    return false;
  }
  const char colour = code[0];
  const char classLetter = classOfColour(colour)[0];
  // Positions 2 and 3 hold the value, padded with a space below 10: a rank 4 card must read "16"
  // there, a common " 1".
  return std::string_view(code).substr(2, 2) == kValueTexts[rank - 1] && code[4] == classLetter;
}

// How often each card is held, by colour and rank; the first code seen names the entry.
class CardTally {
 public:
  void add(const CardCode& card) {
    const int colour = colourNumber(card[0]);
    const int rank = rankOfInitial(card[1]);
    if (colour < 1 || rank < 1) {
      return;  // only cards are counted; isCard has looked at each first
    }
    Entry& entry =
        entries_[static_cast<std::size_t>(colour - 1)][static_cast<std::size_t>(rank - 1)];
    // Only the first copy sets the pointer. It points into the state being checked, so the tally
    // must not outlive that state.
    if (entry.count++ == 0) {
      entry.card = &card;
    }
  }
  // The first card, in the order of the codes, held more often than the pack has it.
  std::string overheld(int players) const {
    const Entry* worst = nullptr;
    for (const auto& colour : entries_) {
      for (const Entry& entry : colour) {
        // With three players a common may be seen three times, a ranked card once. An entry never
        // seen has no card and a count of 0, so it can't exceed its allowance and its null pointer
        // is never followed below.
        const int allowed =
            entry.card != nullptr && rankOfInitial((*entry.card)[1]) == 1 ? players : 1;
        if (entry.count > allowed && (worst == nullptr || *entry.card < *worst->card)) {
          worst = &entry;
        }
      }
    }
    if (worst == nullptr) {
      return {};
    }
    return "\"" + *worst->card + "\" is held " + std::to_string(worst->count) + " times";
  }

 private:
  struct Entry {
    int count = 0;
    const CardCode* card = nullptr;
  };
  std::array<std::array<Entry, kRankCount>, kColourCount> entries_{};
};

}  // namespace

std::string conservationFault(const GameState& state) {
  const int players = state.playerCount;
  // Checked before anything else, since the player count bounds the loops over the per-player
  // tables.
  if (players < 3 || players > kMaxPlayers) {
    return "the game has " + std::to_string(players) + " players";
  }
  const bool won = gameWon(state);
  CardTally held;
  Table<int, kColumnCount> rankedInHands{};
  int commons = 0;

  for (int p = 1; p <= players; ++p) {
    if (state.handCount[p] < 0 || state.handCount[p] > kHandSlots) {
      return "player " + std::to_string(p) + " holds " + std::to_string(state.handCount[p]) +
             " cards";
    }
    for (int s = 1; s <= state.handCount[p]; ++s) {
      const CardCode& card = state.hand[p][s];
      if (!isCard(card)) {
        return "player " + std::to_string(p) + "'s slot " + std::to_string(s) + " holds \"" + card +
               "\"";
      }
      held.add(card);
      const int rank = rankOfInitial(card[1]);
      if (rank == 1) {
        ++commons;
      } else {
        // Indexed by column, not rank: column c takes rank c + 1, so a rank 3 card counts at entry
        // 2.
        ++rankedInHands[rank - 1];
      }
    }
  }
  if (state.deckCount < 0 || state.deckCount > kPileCapacity || state.discardCount < 0 ||
      state.discardCount > kPileCapacity) {
    return "the deck holds " + std::to_string(state.deckCount) + " and the discard pile " +
           std::to_string(state.discardCount);
  }
  for (int i = 1; i <= state.deckCount; ++i) {
    // isCard stands first so that the rank is read only from a code of full length.
    if (!isCard(state.deck[i]) || rankOfInitial(state.deck[i][1]) != 1) {
      return "deck position " + std::to_string(i) + " holds \"" + state.deck[i] + "\"";
    }
    held.add(state.deck[i]);
  }
  for (int i = 1; i <= state.discardCount; ++i) {
    if (!isCard(state.discards[i]) || rankOfInitial(state.discards[i][1]) != 1) {
      return "discard position " + std::to_string(i) + " holds \"" + state.discards[i] + "\"";
    }
    held.add(state.discards[i]);
  }
  const int piled = commons + state.deckCount + state.discardCount;
  // Three players need exactly 18 commons. After a win 17 passes, 19 does not.
  if (piled != 6 * players && !(won && piled < 6 * players)) {
    return std::to_string(piled) + " commons are in play, not " + std::to_string(6 * players);
  }

  for (int c = 1; c <= kColumnCount; ++c) {
    const int height = state.layoutHeight[static_cast<std::size_t>(c)];
    // Six is also below the column's capacity, so the loop that follows stays inside the table.
    if (height < 0 || height > kCardsPerRank) {
      return "column " + std::to_string(c) + " is " + std::to_string(height) + " cards high";
    }
    for (int r = 1; r <= height; ++r) {
      const CardCode& card = state.layout[c][r];
      if (!isCard(card) || rankOfInitial(card[1]) != c + 1) {
        return "column " + std::to_string(c) + " position " + std::to_string(r) + " holds \"" +
               card + "\"";
      }
      held.add(card);
    }
    const int total = height + rankedInHands[c];
    // A column 4 cards high needs exactly 2 cards of its rank in the hands while nobody has won.
    if (total != kCardsPerRank && !(won && total < kCardsPerRank)) {
      return "column " + std::to_string(c) + " and the hands hold " + std::to_string(total) +
             " cards of its rank";
    }
  }

  // The totals can't see one card standing in for another of its rank: a column with a duplicate
  // and a missing card still adds up to 6. Only the tally finds that.
  return held.overheld(players);
}

}  // namespace zoret
