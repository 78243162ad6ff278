#include "display/palette.h"

#include <gtest/gtest.h>

#include <array>

namespace zoret::display {
namespace {

using platform::Rgb;

TEST(GamePalette, EveryAttributeHasItsColour) {
  // 0 background, 1 white, 2 black, 3-8 the card colours B R T O G Y, 9 unused, 10 PLAY, 11 YOUR
  // CARDS, 12 PLAYERS' HOLDINGS, 13 headings, 14 value labels, 15 unused.
  constexpr std::array<Rgb, platform::kAttributeCount> kColours{{
      {0x55, 0x55, 0x55},
      {0xFF, 0xFF, 0xFF},
      {0x00, 0x00, 0x00},
      {0xFF, 0xAA, 0xAA},
      {0xFF, 0x00, 0x00},
      {0x00, 0xFF, 0xFF},
      {0x00, 0x55, 0xFF},
      {0x00, 0xAA, 0x00},
      {0x00, 0x55, 0x00},
      {0xAA, 0x55, 0xAA},
      {0x00, 0x00, 0x55},
      {0x55, 0x00, 0x00},
      {0x00, 0x55, 0x00},
      {0xFF, 0xAA, 0xAA},
      {0xAA, 0xAA, 0xAA},
      {0xAA, 0xAA, 0x55},
  }};
  const platform::Palette palette = gamePalette();
  for (std::size_t i = 0; i < kColours.size(); ++i) {
    EXPECT_EQ(palette[i], kColours[i]) << "attribute " << i;
  }
  platform::Framebuffer screen;
  setGamePalette(screen);
  EXPECT_EQ(screen.palette(), palette);
}

}  // namespace
}  // namespace zoret::display
