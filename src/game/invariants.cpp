#include "game/invariants.h"

#include <map>
#include <string_view>

#include "game/game_state.h"

namespace zoret {

namespace {

constexpr int kCardsPerRank = 6;

bool gameWon(const GameState& state) {
  for (int p = 1; p <= state.playerCount; ++p) {
    if (state.zoretsHeld[p] >= state.targetZorets) {
      return true;
    }
  }
  return false;
}

// A code the pack can hold: a colour, a rank, the rank's value and the colour's class.
bool isCard(const CardCode& code) {
  static constexpr std::string_view kRankNames[] = {"CO", "BI", "TR", "QA", "VI"};
  static constexpr int kValues[] = {1, 3, 7, 16, 36};
  if (code.size() != 5 || cardAttribute(code) < 3) {
    return false;
  }
  const int rank = cardRankNumber(code);
  if (rank < 1) {
    return false;
  }
  const auto index = static_cast<std::size_t>(rank - 1);
  return makeCardCode(code[0], kRankNames[index], kValues[index]) == code;
}

}  // namespace

std::string conservationFault(const GameState& state) {
  const int players = state.playerCount;
  if (players < 3 || players > kMaxPlayers) {
    return "the game has " + std::to_string(players) + " players";
  }
  const bool won = gameWon(state);
  std::map<CardCode, int> held;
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
      ++held[card];
      const int rank = cardRankNumber(card);
      if (rank == 1) {
        ++commons;
      } else {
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
    if (!isCard(state.deck[i]) || cardValue(state.deck[i]) != 1) {
      return "deck position " + std::to_string(i) + " holds \"" + state.deck[i] + "\"";
    }
    ++held[state.deck[i]];
  }
  for (int i = 1; i <= state.discardCount; ++i) {
    if (!isCard(state.discards[i]) || cardValue(state.discards[i]) != 1) {
      return "discard position " + std::to_string(i) + " holds \"" + state.discards[i] + "\"";
    }
    ++held[state.discards[i]];
  }
  const int piled = commons + state.deckCount + state.discardCount;
  if (piled != 6 * players && !(won && piled < 6 * players)) {
    return std::to_string(piled) + " commons are in play, not " + std::to_string(6 * players);
  }

  for (int c = 1; c <= kColumnCount; ++c) {
    const int height = state.layoutHeight[static_cast<std::size_t>(c)];
    if (height < 0 || height > kCardsPerRank) {
      return "column " + std::to_string(c) + " is " + std::to_string(height) + " cards high";
    }
    for (int r = 1; r <= height; ++r) {
      const CardCode& card = state.layout[c][r];
      if (!isCard(card) || cardRankNumber(card) != c + 1) {
        return "column " + std::to_string(c) + " position " + std::to_string(r) + " holds \"" +
               card + "\"";
      }
      ++held[card];
    }
    const int total = height + rankedInHands[c];
    if (total != kCardsPerRank && !(won && total < kCardsPerRank)) {
      return "column " + std::to_string(c) + " and the hands hold " + std::to_string(total) +
             " cards of its rank";
    }
  }

  for (const auto& [card, count] : held) {
    const int allowed = cardValue(card) == 1 ? players : 1;
    if (count > allowed) {
      return "\"" + card + "\" is held " + std::to_string(count) + " times";
    }
  }
  return {};
}

}  // namespace zoret
