#pragma once

#include <cstdint>
#include <vector>

namespace zoret::platform {

// Which question a wait asks, by the number the game gives it, so that a host (the autoplayer, a
// test) can answer it without reading the screen; the host knows no more of it than the number.
// Number 0 asks nothing: a pause.
struct QuestionId {
  std::uint8_t number = 0;
  friend bool operator==(QuestionId, QuestionId) = default;
};

// What a tap on the screen types at a question: nothing; the letter of an action code; a hand
// card's slot number, after a comma when the line so far ends in a digit (SlotNumbers) or alone
// (SlotNumber); the position of a card of the PLAY pane; a blank, in the PLAY pane.
enum class TapTypes { Nothing, ActionCode, SlotNumbers, SlotNumber, PlayPosition, Blank };
// What a tap types at each question, by its number; a number past its end types nothing.
using QuestionTaps = std::vector<TapTypes>;

}  // namespace zoret::platform
