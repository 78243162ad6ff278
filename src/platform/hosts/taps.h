#pragma once

#include <string_view>
#include <vector>

#include "platform/hosts/host.h"
#include "platform/screen/screen_map.h"

namespace zoret::platform {

// The keys that a tap (or a click) at `point` types, as a player would type them, when the game
// asks `question`, the screen shows `map`, and the line input holds `lineSoFar`:
// - at "Action:", a code of the ACTION CODES row types its letter in lower case;
// - at "Which 2 cards", one of the human's hand cards types its slot number, with a comma first
//   when the line so far ends in a digit;
// - at a "- Card no.", a hand card types its slot number alone;
// - at the order prompt, a card offered in the PLAY pane types the key of its position: 1 to 9,
//   and 0 for position 10;
// - at a key wait that any key ends, and at "Going on?", a tap in the PLAY pane types a blank
//   (which at "Going on?" means yes).
// Anything else types nothing: another question, a tap that names no card, a computer player's
// hand shown in YOUR CARDS. A line still ends with Enter.
std::vector<Key> keysForTap(const ScreenMap& map, Question question, std::string_view lineSoFar,
                            ScreenPoint point);

}  // namespace zoret::platform
