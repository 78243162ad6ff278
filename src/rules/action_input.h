#pragma once

#include <optional>
#include <string_view>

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

// Whether the heading of a purchase or a leap is shown once, or again each time the count is
// asked.
enum class CountHeading { Once, EachAsking };

// The number of cards of a purchase or a leap, asked until `accepted` takes it: `heading`
// ("Buying", "Leaping") with a line break at row 12, column 21, then "With how many cards" at
// row 14, column 13, read with inputNumber. The count that is taken is returned; a count of
// exactly 0 wipes the PLAY body and returns nothing.
// Deliberate: a count that is asked again is asked over itself, with no message; the old answer
// stands beside the question until the new one is typed over it.
std::optional<float> askCardCount(Game& game, std::string_view heading, CountHeading shown,
                                  bool (*accepted)(const GameState& state, float count));

// An entry of exactly 0 for a card number cancels the action: "Going on?" when an exchange has
// already been made this turn, otherwise the banner and the prompt again with nothing changed.
Step cancelAction(Game& game);

}  // namespace zoret::rules
