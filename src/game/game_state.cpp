/*
 * Fills the fixed lookup tables, returns layout heights and piles to their new-game state, and
 * counts the commons. The source arrays start at 0 while the game's tables start at 1, so each
 * copy shifts the index by one.
 */
#include "game/game_state.h"

namespace zoret {

void GameState::fillConstantTables() {
  static_assert(kColourLetters.size() == kColourCount && kRankNames.size() == kRankCount);
  constexpr std::array<int, kRankCount + 1> values{1, 3, 7, 16, 36, 80};
  constexpr std::array<int, kColumnCount> columnX{400, 452, 504, 556};
  constexpr std::array<int, 6> rowY{24, 54, 84, 114, 144, 174};

  for (int i = 1; i <= kColourCount; ++i) {
    colourLetter[i] = kColourLetters[static_cast<std::size_t>(i - 1)];
  }
  for (int i = 1; i <= kRankCount; ++i) {
    rankName[i] = kRankNames[static_cast<std::size_t>(i - 1)];
  }
  // One entry more than there are ranks: rankValue[6] is 80, the price of a zoret.
  for (int i = 1; i <= kRankCount + 1; ++i) {
    rankValue[i] = values[i - 1];
  }
  layoutHeight.fill(6);
  for (int c = 1; c <= kColumnCount; ++c) {
    layoutColumnX[c] = columnX[c - 1];
  }
  for (int r = 1; r <= 6; ++r) {
    layoutRowY[r] = rowY[r - 1];
  }
  for (int c = 1; c <= kColumnCount; ++c) {
    for (int r = 1; r <= 6; ++r) {
      slotX[c][r] = layoutColumnX[c];
      slotY[c][r] = layoutRowY[r];
    }
  }
  colourAttrString = kColourAttrString;
  rankInitials = kRankInitials;
}

void GameState::resetForNewGame() {
  layoutHeight.fill(6);
  layoutFullRedraw = true;
  fixedSeed = 0;
  deckCount = 0;
  discardCount = 0;
  // Equality compares whole tables, so stale codes are cleared too, not just the counts.
  for (int i = 1; i <= kPileCapacity; ++i) {
    deck[i].clear();
    discards[i].clear();
  }
}

int GameState::commonsInPlay() const {
  int count = deckCount + discardCount;
  for (int p = 1; p <= playerCount; ++p) {
    // The second bound keeps a count above kHandSlots from reading past the hand.
    for (int s = 1; s <= handCount[p] && s <= kHandSlots; ++s) {
      if (cardValue(hand[p][s]) == 1) {
        ++count;
      }
    }
  }
  return count;
}

}  // namespace zoret
