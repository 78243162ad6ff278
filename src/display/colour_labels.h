#pragma once

#include <vector>

#include "platform/screen/colour_label.h"
#include "platform/screen/screen_map.h"

namespace zoret {
struct Game;
}

namespace zoret::display {

// The colour letter (B, R, T, O, G, Y) of every card picture of the screen map, in the pane's
// own colour beside the card, so that it covers no disc, rank symbol, number or text: on a small
// card in the small face in the gap at its upper right, beside a layout card and beside an
// identity disc in the font.
std::vector<platform::ColourLabel> colourLabels(const platform::ScreenMap& map);
// Those of the screen as it is now.
std::vector<platform::ColourLabel> colourLabels(const Game& game);

}  // namespace zoret::display
