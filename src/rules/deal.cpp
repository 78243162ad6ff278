#include "rules/deal.h"

#include <array>

#include "display/piles.h"
#include "display/play_pane.h"
#include "display/screen_layout.h"
#include "game/card.h"
#include "game/game.h"
#include "game/key_waits.h"

namespace zoret::rules {

namespace {

// Draws k from 1 to n until entry k of the list is still free, takes it and marks it used (0).
// The list's entries are 1..n; entry 0 is unused.
template <std::size_t Size>
int drawFreeEntry(Game& game, std::array<int, Size>& freeEntries, int n) {
  while (true) {
    const int k = game.random.upTo(n);
    if (freeEntries[static_cast<std::size_t>(k)] != 0) {
      freeEntries[static_cast<std::size_t>(k)] = 0;
      return k;
    }
  }
}

void chooseIdentities(Game& game) {
  GameState& state = game.state;
  const int players = state.playerCount;
  std::array<int, kMaxPlayers + 1> freeIdentities{};
  for (int i = 1; i <= players; ++i) {
    state.handCount[i] = 6;
    freeIdentities[static_cast<std::size_t>(i)] = i;
  }
  for (int i = 1; i <= players; ++i) {
    int k = drawFreeEntry(game, freeIdentities, players);
    // With three players the identities are the three "c" colours B, T and G: the R that the
    // draw can give stands for G.
    if (players == 3 && k == 2) {
      k = 5;
    }
    state.playerColourNumber[i] = k;
    state.playerColour[i] = std::string(1, state.colourLetter[k]);
    state.playerClass[i] = k % 2 == 0 ? "h" : "c";
  }
}

// The commons grouped by colour, then the BI, TR, QA and VI cards, each in colour order.
void buildPack(Game& game) {
  GameState& state = game.state;
  const int players = state.playerCount;
  for (int k = 1; k <= kColourCount; ++k) {
    // The commons of one colour are alike: the code is made once for all of them.
    const CardCode common =
        makeCardCode(state.colourLetter[k], state.rankName[1], state.rankValue[1]);
    for (int i = (k - 1) * players + 1; i <= k * players; ++i) {
      state.pack[i] = common;
      state.packValue[i] = state.rankValue[1];
    }
  }
  for (int r = 2; r <= kRankCount; ++r) {
    for (int k = 1; k <= kColourCount; ++k) {
      const int i = 6 * players + 6 * (r - 2) + k;
      state.pack[i] = makeCardCode(state.colourLetter[k], state.rankName[r], state.rankValue[r]);
      state.packValue[i] = state.rankValue[r];
    }
  }
}

// Slot by slot, and within a slot player by player, every common goes to a hand.
void dealHands(Game& game) {
  GameState& state = game.state;
  const int players = state.playerCount;
  const int commons = 6 * players;
  std::array<int, 6 * kMaxPlayers + 1> freeCommons{};
  for (int i = 1; i <= commons; ++i) {
    freeCommons[static_cast<std::size_t>(i)] = i;
  }
  for (int s = 1; s <= 6; ++s) {
    for (int p = 1; p <= players; ++p) {
      state.hand[p][s] = state.pack[drawFreeEntry(game, freeCommons, commons)];
    }
  }
}

// Column by column, the six cards of the column's rank in a random colour order.
void dealLayout(Game& game) {
  GameState& state = game.state;
  const int commons = 6 * state.playerCount;
  for (int c = 1; c <= kColumnCount; ++c) {
    std::array<int, kColourCount + 1> freeColours{0, 1, 2, 3, 4, 5, 6};
    for (int r = 1; r <= 6; ++r) {
      const int k = drawFreeEntry(game, freeColours, kColourCount);
      state.layout[c][r] = state.pack[commons + 6 * (c - 1) + k];
    }
  }
}

}  // namespace

void deal(Game& game) {
  game.text().clearScreen();
  chooseIdentities(game);
  buildPack(game);
  display::drawScreenLayout(game);
  dealHands(game);
  dealLayout(game);
  // The hand pane is left to the first turn start, which shows the human's hand.
  display::refreshPiles(game);
  waitKeyBlinking(game, display::kKeyWaitMarker, Question::AnyKey);
}

}  // namespace zoret::rules
