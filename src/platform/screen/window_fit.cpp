/*
 * Computes where the 640x350 screen sits in a window, how far it is enlarged, and which screen
 * pixel lies under a window point. fitScreen chooses the picture rectangle and the whole-number
 * factors, and screenPointAt reverses that rectangle, so a click lands right only if the rectangle
 * came from the drawable size and shape in use. The scale functions give the window its opening
 * size. No state is kept between calls.
 */
#include "platform/screen/window_fit.h"

#include <algorithm>

#include "platform/screen/framebuffer.h"

namespace zoret::platform {

namespace {

// Room left above the window for a title bar when choosing the size it opens at.
constexpr int kTitleBarAllowance = 40;

// Rounds up for a value of 0 or more and a positive divisor: 1440 over 640 gives 2079 / 640 = 3.
int ceilDivide(int value, int divisor) {
  return (value + divisor - 1) / divisor;
}

// The smallest whole factor that makes `source` at least `target`, within the texture limit.
int preScale(int target, int source, int maxTexture) {
  int factor = std::max(1, ceilDivide(target, source));
  if (maxTexture > 0) {
    // A limit smaller than the source divides to 0, so the inner max keeps the factor at 1.
    factor = std::min(factor, std::max(1, maxTexture / source));
  }
  return factor;
}

}  // namespace

ScreenFit fitScreen(int outputWidth, int outputHeight, int maxTextureWidth, int maxTextureHeight,
                    PictureShape shape) {
  outputWidth = std::max(outputWidth, 1);
  outputHeight = std::max(outputHeight, 1);
  ScreenFit fit;
  if (shape == PictureShape::SquarePixels) {
    // Whole screen pixels only: the largest factor that fits, and the texture limit, at least 1.
    int factor = std::max(1, std::min(outputWidth / kScreenWidth, outputHeight / kScreenHeight));
    if (maxTextureWidth > 0 && maxTextureHeight > 0) {
      factor = std::max(
          1, std::min({factor, maxTextureWidth / kScreenWidth, maxTextureHeight / kScreenHeight}));
    }
    fit.preScaleX = factor;
    fit.preScaleY = factor;
    // In an area smaller than the screen the factor stays 1 and the offsets turn negative,
    // cropping both sides alike: a width of 600 gives x = -20.
    fit.picture = {(outputWidth - kScreenWidth * factor) / 2,
                   (outputHeight - kScreenHeight * factor) / 2, kScreenWidth * factor,
                   kScreenHeight * factor};
    return fit;
  }
  // Widths and heights in whole pixels, rounded to the nearest, keeping 4:3.
  if (outputWidth * 3 > outputHeight * 4) {
    // A 1920x1080 area is wider than 4:3: height 1080, width 4321 / 3 = 1440, x = 240, and factors
    // 3 and 4.
    fit.picture.height = outputHeight;
    fit.picture.width = std::max(1, (outputHeight * 4 + 1) / 3);
  } else {
    fit.picture.width = outputWidth;
    fit.picture.height = std::max(1, (outputWidth * 3 + 2) / 4);
  }
  fit.picture.width = std::min(fit.picture.width, outputWidth);
  fit.picture.height = std::min(fit.picture.height, outputHeight);
  fit.picture.x = (outputWidth - fit.picture.width) / 2;
  fit.picture.y = (outputHeight - fit.picture.height) / 2;
  fit.preScaleX = preScale(fit.picture.width, kScreenWidth, maxTextureWidth);
  fit.preScaleY = preScale(fit.picture.height, kScreenHeight, maxTextureHeight);
  return fit;
}

std::optional<ScreenPoint> screenPointAt(const ScreenRect& picture, double x, double y) {
  if (picture.width <= 0 || picture.height <= 0) {
    return std::nullopt;
  }
  const double across = (x - picture.x) * kScreenWidth / picture.width;
  const double down = (y - picture.y) * kScreenHeight / picture.height;
  // Tested before the casts, which truncate towards zero and would turn -0.5 into pixel 0.
  if (across < 0 || down < 0 || across >= kScreenWidth || down >= kScreenHeight) {
    return std::nullopt;
  }
  return ScreenPoint{static_cast<int>(across), static_cast<int>(down)};
}

int pictureWidth(PictureShape, int scale) {
  return kScreenWidth * scale;
}

int pictureHeight(PictureShape shape, int scale) {
  return (shape == PictureShape::SquarePixels ? kScreenHeight : kWindowMinHeight) * scale;
}

int startWindowScale(int usableWidth, int usableHeight, PictureShape shape) {
  const int byWidth = usableWidth / pictureWidth(shape, 1);
  // With 1920x1080 usable the width allows 3, but 1040 / 480 allows only 2, so the 4:3 window
  // opens at 2.
  const int byHeight = (usableHeight - kTitleBarAllowance) / pictureHeight(shape, 1);
  return std::max(1, std::min(byWidth, byHeight));
}

}  // namespace zoret::platform
