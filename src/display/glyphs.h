#pragma once

namespace zoret {
struct Game;
}

namespace zoret::display {

// The stroke-drawn numbers 1 to 12 at (drawX, drawY) in drawColor, drawn over whatever lies
// beneath. Any other n draws nothing. The drawing values are left as they were.
void drawNumberGlyph(Game& game, int n);
// The ring alone: the right half of 10, and the zero of 80.
void drawZeroGlyph(Game& game);

}  // namespace zoret::display
