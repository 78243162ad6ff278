#pragma once

#include "game/card.h"
#include "game/game_state.h"
#include "rules/step.h"

namespace zoret {
struct Game;
}  // namespace zoret

namespace zoret::rules {

// The human's "Action:" prompt on row 12: one key, compared exactly (only lower-case letters are
// codes), and the action it names. Keys that are no code show the prompt again.
Step actionPrompt(Game& game);

// The hand slot of currentPlayer that a typed number names, for a number that is not a whole one
// from 0 to kHandSlots: see slotNumber.
int roundedSlotNumber(const GameState& state, float number);

// The hand slot of currentPlayer that a typed number names: the nearest whole number, a number
// half-way between two going to the even one (2.5 names slot 2, 3.5 slot 4). 0 when that is not
// a slot from 1 to handCount, so a card left over beyond the hand is never named. The numbers
// named most are whole already, and the rules read them many times a turn, so those are answered
// where they are read.
inline int slotNumber(const GameState& state, float number) {
  // A number that is not finite fails the first test.
  if (number >= 0.0f && number <= static_cast<float>(kHandSlots)) {
    const int truncated = static_cast<int>(number);
    if (static_cast<float>(truncated) == number) {
      const int count = state.handCount[state.currentPlayer];
      return truncated >= 1 && truncated <= count ? truncated : 0;
    }
  }
  return roundedSlotNumber(state, number);
}

// The card in that slot, or "" when the number names no card.
inline CardCode slotCard(const GameState& state, float number) {
  const int slot = slotNumber(state, number);
  return slot == 0 ? CardCode{} : state.hand[state.currentPlayer][slot];
}

// An entry of exactly 0 for a card number cancels the action: "Going on?" when an exchange has
// already been made this turn, otherwise the banner and the prompt again with nothing changed.
Step cancelAction(Game& game);

}  // namespace zoret::rules
