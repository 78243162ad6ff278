#pragma once

namespace zoret {
struct Game;
}

namespace zoret::rules {

// The deal at the start of every game, after the set-up dialog: identity colours, the pack, the
// game screen, six commons in every hand, the full layout drawn, then a blinking key wait whose
// key is left in reply.
void deal(Game& game);

}  // namespace zoret::rules
