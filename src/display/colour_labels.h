#pragma once

#include <vector>

#include "platform/screen/colour_label.h"

namespace zoret {
struct Game;
}

namespace zoret::display {

// The colour letters (B, R, T, O, G, Y) of the cards the game screen shows: on each card of the
// YOUR CARDS pane and of the layout, and beside each identity disc. They are read from the
// screen itself, so they always match what it shows; a screen that is not the game screen (the
// title, the set-up questions) has none.
std::vector<platform::ColourLabel> colourLabels(const Game& game);

}  // namespace zoret::display
