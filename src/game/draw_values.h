#pragma once

#include "game/card.h"

namespace zoret {

// The values every card shape and number glyph reads: the origin (top-left corner of the shape's
// box), the disc's attribute, the attribute of the zoret emblem's curved half, and the card that
// drawSmallCard shows with its value.
struct DrawValues {
  int drawX = 0;
  int drawY = 0;
  int drawColor = 0;
  int drawColor2 = 0;
  CardCode drawCardCode;
  int drawCardValue = 0;
};

}  // namespace zoret
