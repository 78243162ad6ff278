#pragma once

#include <functional>
#include <vector>

namespace zoret::platform {

// The face a colour letter is written in: the 8x8 font where there is room beside the card, or
// a small face of 3x5 pixels in the narrow gap beside a small card.
enum class LabelFace { Font, Small };

// A letter to show over the screen: the top-left corner of its cell (8x8 in the font, 3x5 in
// the small face), in screen pixels.
struct ColourLabel {
  int x = 0;
  int y = 0;
  char letter = ' ';
  LabelFace face = LabelFace::Font;
  friend bool operator==(const ColourLabel&, const ColourLabel&) = default;
};

// Asked each time the window makes its picture, so the letters always match what the screen
// shows.
using ColourLabelSource = std::function<std::vector<ColourLabel>()>;

}  // namespace zoret::platform
