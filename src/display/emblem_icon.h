#pragma once

#include "platform/screen/rgb_image.h"

namespace zoret::display {

// The program's icon at size x size pixels: the zoret emblem as the game draws it, white with
// its black curve, its pixels brought to the 4:3 shape they have on the screen and centred on a
// square transparent canvas. The edges are smoothed by how much of each icon pixel the emblem
// covers.
platform::RgbaImage emblemIcon(int size);

// The icon that a phone may cut to any shape (a circle, a rounded square): the whole square
// opaque in the game screen's dark grey, with the emblem inside the circle of 80% of its width
// that every such shape keeps.
platform::RgbaImage maskableIcon(int size);

}  // namespace zoret::display
