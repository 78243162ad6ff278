#pragma once

#include "game/card.h"
#include "rules/step.h"

namespace zoret {
struct Game;
struct GameState;
}  // namespace zoret

namespace zoret::rules {

// The human's "Action:" prompt on row 12: one key, compared exactly (only lower-case letters are
// codes), and the action it names. Keys that are no code show the prompt again.
Step actionPrompt(Game& game);

// The hand slot of currentPlayer that a typed number names: the nearest whole number, a number
// half-way between two going to the even one (2.5 names slot 2, 3.5 slot 4). 0 when that is not
// a slot from 1 to handCount, so a card left over beyond the hand is never named.
int slotNumber(const GameState& state, float number);
// The card in that slot, or "" when the number names no card.
CardCode slotCard(const GameState& state, float number);

// An entry of exactly 0 for a card number cancels the action: "Going on?" when an exchange has
// already been made this turn, otherwise the banner and the prompt again with nothing changed.
Step cancelAction(Game& game);

}  // namespace zoret::rules
