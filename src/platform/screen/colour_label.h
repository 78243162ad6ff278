#pragma once

#include <functional>
#include <vector>

namespace zoret::platform {

// A letter to show over the screen: the top-left corner of its 8x8 cell, in screen pixels.
struct ColourLabel {
  int x = 0;
  int y = 0;
  char letter = ' ';
  friend bool operator==(const ColourLabel&, const ColourLabel&) = default;
};

// Asked each time the window makes its picture, so the letters always match what the screen
// shows.
using ColourLabelSource = std::function<std::vector<ColourLabel>()>;

}  // namespace zoret::platform
