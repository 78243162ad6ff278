#pragma once

namespace zoret {
struct Game;
}

namespace zoret::display {

// The start-up picture: the large zoret emblem, the name in bold block letters across its dark
// half and the number 80 on its light half.
void drawTitlePicture(Game& game);

}  // namespace zoret::display
