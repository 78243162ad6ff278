#pragma once

#include <optional>

#include "platform/screen/screen_map.h"

namespace zoret::platform {

// The window's smallest size, in the desktop's points: the 640x350 screen at its 4:3 shape.
inline constexpr int kWindowMinWidth = 640;
inline constexpr int kWindowMinHeight = 480;

// How the screen's pixels are shaped in the window. Sharp4By3: the default, the 4:3 shape of an
// EGA monitor, sharp and fitted to the window. SquarePixels: the raw 640x350 grid enlarged by the
// largest whole number that fits, each screen pixel a square block, between black bars.
enum class PictureShape { Sharp4By3, SquarePixels };

struct ScreenRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

// How the 640x350 screen reaches a window's drawable area. The screen is shown at the 4:3 shape
// of an EGA monitor, each pixel 1.3714 times taller than wide. To stay sharp without shimmer it
// is first enlarged by whole numbers with nearest-neighbour sampling (`preScaleX`, `preScaleY`,
// at least as large as the picture, so the linear filter only ever shrinks it a little), then
// filtered linearly into `picture`, the largest 4:3 rectangle centred in the area; the rest of
// the area stays black.
struct ScreenFit {
  int preScaleX = 1;
  int preScaleY = 1;
  ScreenRect picture;
  friend bool operator==(const ScreenFit&, const ScreenFit&) = default;
};

// The fit for a drawable area of outputWidth x outputHeight pixels. The enlarged screen never
// exceeds the largest texture the renderer can hold (a limit of 0 means none).
ScreenFit fitScreen(int outputWidth, int outputHeight, int maxTextureWidth = 0,
                    int maxTextureHeight = 0, PictureShape shape = PictureShape::Sharp4By3);

// The screen pixel shown at (x, y) of a drawable area whose picture stands at `picture`, or
// nothing when the point is off the picture (on a black bar, or outside the area).
std::optional<ScreenPoint> screenPointAt(const ScreenRect& picture, double x, double y);

// The size of the picture at a whole scale: scale times 640x480, or 640x350 with square pixels.
int pictureWidth(PictureShape shape, int scale);
int pictureHeight(PictureShape shape, int scale);

// The whole scale the window opens at: the largest whose picture fits the desktop's usable area
// with room for a title bar, at least 1.
int startWindowScale(int usableWidth, int usableHeight,
                     PictureShape shape = PictureShape::Sharp4By3);

}  // namespace zoret::platform
