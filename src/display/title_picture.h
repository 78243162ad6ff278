#pragma once

#include <span>

#include "platform/screen/stroke.h"

namespace zoret {
struct Game;
}

namespace zoret::display {

// The start-up picture: the large zoret emblem, the name in bold block letters across its dark
// half and the number 80 on its light half.
void drawTitlePicture(Game& game);

// Every shape of the title's letters and number, for the tests that compare them with their
// strokes.
std::span<const platform::Shape> titleShapes();

}  // namespace zoret::display
