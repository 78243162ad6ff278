#pragma once

#include "platform/framebuffer.h"

namespace zoret::display {

// The game's fixed palette, attribute by attribute, as EGA colour values.
platform::Palette gamePalette();
// Loads the game's palette into the screen.
void setGamePalette(platform::Framebuffer& screen);

}  // namespace zoret::display
