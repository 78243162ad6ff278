#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "game/invariants.h"
#include "platform/screen/text_readback.h"
#include "support/program_script.h"

namespace zoret::testing {

// A card by colour letter and rank initial: card('R', 'B') is the R BI.
inline CardCode card(char colour, char rank) {
  static constexpr std::string_view kInitials = "CBTQV";
  static constexpr std::string_view kNames[] = {"CO", "BI", "TR", "QA", "VI"};
  static constexpr int kValues[] = {1, 3, 7, 16, 36};
  const auto index = kInitials.find(rank);
  return makeCardCode(colour, kNames[index], kValues[index]);
}

// Cards from a list of colour-and-rank pairs: cards("BC RB") is a B common and an R BI.
inline std::vector<CardCode> cards(std::string_view list) {
  std::vector<CardCode> found;
  for (std::size_t i = 0; i + 1 < list.size(); i += 3) {
    found.push_back(card(list[i], list[i + 1]));
  }
  return found;
}

// A game of three players (identities B, T and G, so the human's jokers are its B cards) in the
// middle of the human's turn, with every card of the pack somewhere: the human holds the cards
// given, the deck the commons given, each layout column the rest of its rank (bottom to top in
// the order B R T O G Y, so the Y card is exposed while it is there), and the commons left over
// go to players 2 and 3 in turn.
struct ExchangeTable {
  explicit ExchangeTable(std::string_view humanHand, std::string_view deck = "",
                         int player = kHuman) {
    test.host.setWaitObserver([this](platform::WaitKind kind) {
      waits.push_back(
          {kind, platform::readTextRows(test.screen), questionOf(test.host.question())});
      screens.push_back(test.screen);
    });
    state.playerCount = 3;
    state.targetZorets = 4;
    state.currentPlayer = player;
    state.layoutFullRedraw = false;
    state.layoutHeight[0] = 6;
    state.layoutHeight[5] = 6;
    state.pickUpPhrase = player == kHuman ? "You pick up" : "  I pick up";
    const int identities[] = {0, 1, 3, 5};
    for (int p = 1; p <= 3; ++p) {
      state.playerColourNumber[p] = identities[p];
      state.playerColour[p] = std::string(1, state.colourLetter[identities[p]]);
      state.playerClass[p] = identities[p] % 2 == 0 ? "h" : "c";
    }
    const std::vector<CardCode> held = cards(humanHand);
    const std::vector<CardCode> piled = cards(deck);
    state.handCount[1] = static_cast<int>(held.size());
    for (std::size_t s = 0; s < held.size(); ++s) {
      state.hand[1][static_cast<int>(s) + 1] = held[s];
    }
    state.deckCount = static_cast<int>(piled.size());
    for (std::size_t i = 0; i < piled.size(); ++i) {
      state.deck[static_cast<int>(i) + 1] = piled[i];
    }
    state.deckTopCard = state.deck[1];
    auto isTaken = [&](const CardCode& code) {
      int count = 0;
      for (const CardCode& c : held) {
        count += c == code ? 1 : 0;
      }
      for (const CardCode& c : piled) {
        count += c == code ? 1 : 0;
      }
      return count;
    };
    for (int c = 1; c <= kColumnCount; ++c) {
      state.layoutHeight[static_cast<std::size_t>(c)] = 0;
      for (char colour : std::string_view("BRTOGY")) {
        const CardCode code = card(colour, "CBTQV"[c]);
        if (isTaken(code) == 0) {
          state.layout[c][++state.layoutHeight[static_cast<std::size_t>(c)]] = code;
        }
      }
    }
    int next = 2;
    for (char colour : std::string_view("BRTOGY")) {
      const CardCode code = card(colour, 'C');
      for (int left = 3 - isTaken(code); left > 0; --left) {
        state.hand[next][++state.handCount[next]] = code;
        next = next == 2 ? 3 : 2;
      }
    }
  }

  // Moves these ranked cards from their columns into player p's hand.
  void give(int p, std::string_view list) {
    for (const CardCode& code : cards(list)) {
      const int c = cardRankNumber(code) - 1;
      auto& height = state.layoutHeight[static_cast<std::size_t>(c)];
      for (int r = 1; r <= height; ++r) {
        if (state.layout[c][r] == code) {
          for (int q = r; q < height; ++q) {
            state.layout[c][q] = state.layout[c][q + 1];
          }
          state.layout[c][height--].clear();
          state.hand[p][++state.handCount[p]] = code;
          break;
        }
      }
    }
  }
  // Stages a computer player's move as the decision list hands it on: the chosen slots go where
  // the human's typed numbers would, and the move counts as found.
  void offerComputerMove(std::initializer_list<int> slots) {
    int i = 0;
    for (const int slot : slots) {
      state.offeredSlot[++i] = static_cast<float>(slot);
    }
    state.moveFound = true;
  }
  // Empties column c: its cards go to player p.
  void emptyColumn(int c, int p = 2) {
    while (state.layoutHeight[static_cast<std::size_t>(c)] > 0) {
      const int height = state.layoutHeight[static_cast<std::size_t>(c)];
      state.hand[p][++state.handCount[p]] = state.layout[c][height];
      state.layout[c][height].clear();
      --state.layoutHeight[static_cast<std::size_t>(c)];
    }
  }

  Game& game() { return test.game; }
  std::vector<CardCode> hand(int p = kHuman) const {
    return {state.hand[p].begin() + 1, state.hand[p].begin() + state.handCount[p] + 1};
  }
  std::vector<CardCode> column(int c) const {
    return {state.layout[c].begin() + 1,
            state.layout[c].begin() + state.layoutHeight[static_cast<std::size_t>(c)] + 1};
  }
  std::vector<WaitSnapshot> ofKind(platform::WaitKind kind) const {
    return waitsOfKind(waits, kind);
  }
  std::array<std::string, platform::kTextRows> rows() const {
    return platform::readTextRows(test.screen);
  }
  // Text row r (from 1) at a snapshot.
  // The screen at the n-th wait (from 0) of this kind.
  const platform::Framebuffer& screenAt(platform::WaitKind kind, std::size_t n = 0) const {
    for (std::size_t i = 0; i < waits.size(); ++i) {
      if (waits[i].kind == kind && n-- == 0) {
        return screens[i];
      }
    }
    ADD_FAILURE() << "no such wait";
    return test.screen;
  }
  static const std::string& row(const WaitSnapshot& at, int r) {
    return at.rows[static_cast<std::size_t>(r - 1)];
  }

  TestGame test;
  GameState& state = test.game.state;
  std::vector<WaitSnapshot> waits;
  std::vector<platform::Framebuffer> screens;  // the screen at each of the waits
};

// Pixels of `attribute` in the rectangle with these corners.
inline int pixelsOf(const platform::Framebuffer& screen, int attribute, int x1, int y1, int x2,
                    int y2) {
  int count = 0;
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) {
      count += screen.pixel(x, y) == attribute ? 1 : 0;
    }
  }
  return count;
}

}  // namespace zoret::testing
