#pragma once

#include "platform/screen/rgb_image.h"

namespace zoret::display {

// The program's icon at size x size pixels: the zoret emblem as the game draws it, white with
// its black curve, its pixels brought to the 4:3 shape they have on the screen and centred on a
// square transparent canvas. The edges are smoothed by how much of each icon pixel the emblem
// covers.
platform::RgbaImage emblemIcon(int size);

}  // namespace zoret::display
