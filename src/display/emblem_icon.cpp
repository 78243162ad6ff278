#include "display/emblem_icon.h"

#include <algorithm>
#include <cmath>

#include "display/cards.h"
#include "display/palette.h"
#include "game/game.h"
#include "platform/hosts/headless_host.h"

namespace zoret::display {

namespace {

// The emblem's disc covers x+1..x+32 and y+2..y+21 of its origin.
constexpr int kLeft = 1;
constexpr int kTop = 2;
constexpr int kWidth = 32;
constexpr int kHeight = 20;
// A screen pixel is this many times taller than wide: 350 lines fill the height of a 4:3 picture.
constexpr double kPixelAspect = 480.0 / 350.0;
constexpr int kLightAttribute = 1;
constexpr int kDarkAttribute = 2;

// How much of [a0, a1) overlaps [b0, b1).
double overlap(double a0, double a1, double b0, double b1) {
  return std::max(0.0, std::min(a1, b1) - std::max(a0, b0));
}

}  // namespace

platform::RgbaImage emblemIcon(int size) {
  size = std::max(size, 1);
  platform::Framebuffer screen;
  setGamePalette(screen);
  platform::HeadlessHost host;
  platform::Console console(screen, host);
  Game game(console);
  game.draw.drawX = 0;
  game.draw.drawY = 0;
  game.draw.drawColor = kLightAttribute;
  game.draw.drawColor2 = kDarkAttribute;
  drawZoretEmblem(game);

  // The emblem in icon pixels: as wide as the icon, as high as its shape on the screen.
  const double scaleX = static_cast<double>(size) / kWidth;
  const double scaleY = scaleX * kPixelAspect;
  const double offsetY = (size - kHeight * scaleY) / 2.0;

  platform::RgbaImage icon;
  icon.width = size;
  icon.height = size;
  icon.bytes.assign(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4, 0);
  for (int ty = 0; ty < size; ++ty) {
    for (int tx = 0; tx < size; ++tx) {
      double covered = 0.0;
      double red = 0.0;
      double green = 0.0;
      double blue = 0.0;
      for (int sy = 0; sy < kHeight; ++sy) {
        const double rows = overlap(ty, ty + 1, offsetY + sy * scaleY, offsetY + (sy + 1) * scaleY);
        if (rows <= 0.0) {
          continue;
        }
        for (int sx = 0; sx < kWidth; ++sx) {
          const double area = rows * overlap(tx, tx + 1, sx * scaleX, (sx + 1) * scaleX);
          const int attribute = screen.pixel(kLeft + sx, kTop + sy);
          if (area <= 0.0 || (attribute != kLightAttribute && attribute != kDarkAttribute)) {
            continue;
          }
          const platform::Rgb colour = screen.palette()[static_cast<std::size_t>(attribute)];
          covered += area;
          red += area * colour.red;
          green += area * colour.green;
          blue += area * colour.blue;
        }
      }
      if (covered <= 0.0) {
        continue;
      }
      std::uint8_t* pixel = &icon.bytes[(static_cast<std::size_t>(ty) * size + tx) * 4];
      pixel[0] = static_cast<std::uint8_t>(std::lround(red / covered));
      pixel[1] = static_cast<std::uint8_t>(std::lround(green / covered));
      pixel[2] = static_cast<std::uint8_t>(std::lround(blue / covered));
      pixel[3] = static_cast<std::uint8_t>(std::lround(std::min(covered, 1.0) * 255.0));
    }
  }
  return icon;
}

platform::RgbaImage maskableIcon(int size) {
  size = std::max(size, 1);
  const platform::Rgb background = gamePalette()[0];
  // The emblem is an oval as wide as its icon, so an emblem 3/4 of the icon wide keeps inside
  // the safe circle with room to spare.
  const int inner = std::max(1, size * 3 / 4);
  const int offset = (size - inner) / 2;
  const platform::RgbaImage emblem = emblemIcon(inner);
  platform::RgbaImage icon;
  icon.width = size;
  icon.height = size;
  icon.bytes.resize(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4);
  for (std::size_t i = 0; i < icon.bytes.size(); i += 4) {
    icon.bytes[i] = background.red;
    icon.bytes[i + 1] = background.green;
    icon.bytes[i + 2] = background.blue;
    icon.bytes[i + 3] = 255;
  }
  for (int y = 0; y < inner; ++y) {
    for (int x = 0; x < inner; ++x) {
      const std::uint8_t* from = &emblem.bytes[(static_cast<std::size_t>(y) * inner + x) * 4];
      std::uint8_t* to =
          &icon.bytes[(static_cast<std::size_t>(y + offset) * size + x + offset) * 4];
      for (int c = 0; c < 3; ++c) {
        to[c] = static_cast<std::uint8_t>(
            std::lround((from[c] * from[3] + to[c] * (255 - from[3])) / 255.0));
      }
    }
  }
  return icon;
}

}  // namespace zoret::display
