#pragma once

#include <string_view>
#include <vector>

#include "platform/hosts/host.h"
#include "platform/screen/screen_map.h"

namespace zoret::platform {

// The keys that a tap (or a click) at `point` types, as a player would type them, when the
// question asked takes taps of the kind `tap`, the screen shows `map`, and the line input holds
// `lineSoFar`:
// - ActionCode: a code of the ACTION CODES row types its letter in lower case;
// - SlotNumbers: one of the human's hand cards types its slot number, with a comma first when
//   the line so far ends in a digit;
// - SlotNumber: a hand card types its slot number alone;
// - PlayPosition: a card offered in the PLAY pane types the key of its position: 1 to 9, and 0
//   for position 10;
// - Blank: a tap in the PLAY pane types a blank.
// Anything else types nothing: a question that takes no taps, a tap that names no card, a
// computer player's hand shown in YOUR CARDS. A line still ends with Enter.
std::vector<Key> keysForTap(const ScreenMap& map, TapTypes tap, std::string_view lineSoFar,
                            ScreenPoint point);

// What a tap types at `question`, from the taps a window was handed.
TapTypes tapAt(const QuestionTaps& taps, QuestionId question);

}  // namespace zoret::platform
