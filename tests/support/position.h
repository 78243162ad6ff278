#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "game/card.h"
#include "support/test_game.h"

namespace zoret::testing {

// A card by colour letter and rank name: "RBI" is the R BI, "BCO" the B common.
inline CardCode card(std::string_view name) {
  const std::string_view rank = name.substr(1, 2);
  const int value = rank == "CO" ? 1 : rank == "BI" ? 3 : rank == "TR" ? 7 : rank == "QA" ? 16 : 36;
  return makeCardCode(name[0], rank, value);
}

// A computer player's position in a game of four: player 2, identity B, to act. Players 1, 3 and
// 4 have the identities R, T and O. Every column is full, its colours B, R, T, O, G, Y from the
// bottom, so Y (class h) is exposed everywhere; the deck and the discard pile are empty.
struct Position {
  explicit Position(std::initializer_list<std::string_view> cards) {
    state.playerCount = 4;
    state.targetZorets = 3;
    state.currentPlayer = 2;
    identity(1, 'R');
    identity(2, 'B');
    identity(3, 'T');
    identity(4, 'O');
    for (int c = 1; c <= kColumnCount; ++c) {
      column(c, "BRTOGY");
    }
    hand(cards);
  }

  Position& hand(std::initializer_list<std::string_view> cards, int player = 2) {
    int s = 0;
    for (std::string_view name : cards) {
      state.hand[player][++s] = card(name);
    }
    state.handCount[player] = s;
    return *this;
  }
  Position& identity(int player, char colour) {
    state.playerColour[player] = std::string(1, colour);
    state.playerClass[player] = classOfColour(colour);
    state.playerColourNumber[player] =
        static_cast<int>(std::string_view("BRTOGY").find(colour)) + 1;
    return *this;
  }
  // The colours of column c from the bottom; the last is exposed. "" empties the column.
  Position& column(int c, std::string_view colours) {
    static constexpr std::string_view kRanks[] = {"", "BI", "TR", "QA", "VI"};
    static constexpr int kValues[] = {0, 3, 7, 16, 36};
    state.layoutHeight[c] = static_cast<int>(colours.size());
    for (int r = 1; r <= kColumnCapacity; ++r) {
      state.layout[c][r] =
          r <= state.layoutHeight[c]
              ? makeCardCode(colours[static_cast<std::size_t>(r - 1)], kRanks[c], kValues[c])
              : CardCode{};
    }
    return *this;
  }
  Position& piles(int deck, int discards) {
    for (int i = 1; i <= kPileCapacity; ++i) {
      state.deck[i] = i <= deck ? card("BCO") : CardCode{};
      state.discards[i] = i <= discards ? card("RCO") : CardCode{};
    }
    state.deckCount = deck;
    state.deckTopCard = state.deck[1];
    state.discardCount = discards;
    return *this;
  }

  TestGame test;
  GameState& state = test.game.state;
};

}  // namespace zoret::testing
