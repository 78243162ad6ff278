#pragma once

#include <stdexcept>
#include <string_view>

namespace zoret {
struct Game;
}

namespace zoret::rules {

// How a refusal is laid out after its words.
enum class RefusalEnd {
  // "Try again" right after the words on the same row, a 2-second pause, the PLAY body wiped.
  SameRow,
  // The words end their row and "Try again" starts the next one; then the same pause and wipe.
  NextRow,
  // "Nothing there": the words end their row, "Try again" stands at column 12 of the next row,
  // and there is neither a pause nor a wipe, since "Going on?" follows at once.
  NothingThere,
};

// A refusal met on a computer player's turn. The computer players only ever choose moves that
// their actions accept, so such a refusal is a fault in the game, never something to show: it
// stops the program in every build, and so fails any test that meets one.
struct ComputerMoveRefused : std::logic_error {
  using std::logic_error::logic_error;
};

// Every refusal of every action goes through here: its own words at `column` of the current row,
// then "Try again". The caller then asks again or moves on as its action says. On a computer
// player's turn it throws ComputerMoveRefused instead.
void refuse(Game& game, int column, std::string_view message, RefusalEnd end = RefusalEnd::SameRow);

}  // namespace zoret::rules
