#include "display/palette.h"

#include <array>

namespace zoret::display {

platform::Palette gamePalette() {
  // Attribute 0 is the dark grey background; 1 white; 2 black; 3-8 the six card colours; 10, 11
  // and 12 the PLAY, YOUR CARDS and PLAYERS' HOLDINGS panes; 13 the headings; 14 the value labels.
  // 9 and 15 are not used by any drawing.
  constexpr std::array<int, platform::kAttributeCount> egaValues{56, 63, 0, 39, 36, 27, 25, 2,
                                                                 16, 21, 8, 32, 16, 39, 7,  14};
  platform::Palette palette{};
  for (std::size_t i = 0; i < palette.size(); ++i) {
    palette[i] = platform::egaColour(egaValues[i]);
  }
  return palette;
}

void setGamePalette(platform::Framebuffer& screen) {
  screen.setPalette(gamePalette());
}

}  // namespace zoret::display
