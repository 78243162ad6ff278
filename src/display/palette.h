#pragma once

#include "platform/screen/framebuffer.h"

namespace zoret::display {

// The panes of the game screen, by their fill attribute.
inline constexpr int kLayoutPaneAttribute = 2;
inline constexpr int kPlayPaneAttribute = 10;
inline constexpr int kHandPaneAttribute = 11;
inline constexpr int kHoldingsPaneAttribute = 12;

// The game's fixed palette, attribute by attribute, as EGA colour values.
platform::Palette gamePalette();
// Loads the game's palette into the screen.
void setGamePalette(platform::Framebuffer& screen);

}  // namespace zoret::display
