#include "platform/window_fit.h"

#include <algorithm>

#include "platform/framebuffer.h"

namespace zoret::platform {

namespace {

// Room left above the window for a title bar when choosing the size it opens at.
constexpr int kTitleBarAllowance = 40;

int ceilDivide(int value, int divisor) {
  return (value + divisor - 1) / divisor;
}

// The smallest whole factor that makes `source` at least `target`, within the texture limit.
int preScale(int target, int source, int maxTexture) {
  int factor = std::max(1, ceilDivide(target, source));
  if (maxTexture > 0) {
    factor = std::min(factor, std::max(1, maxTexture / source));
  }
  return factor;
}

}  // namespace

ScreenFit fitScreen(int outputWidth, int outputHeight, int maxTextureWidth, int maxTextureHeight) {
  outputWidth = std::max(outputWidth, 1);
  outputHeight = std::max(outputHeight, 1);
  ScreenFit fit;
  // Widths and heights in whole pixels, rounded to the nearest, keeping 4:3.
  if (outputWidth * 3 > outputHeight * 4) {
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

int startWindowScale(int usableWidth, int usableHeight) {
  const int byWidth = usableWidth / kWindowMinWidth;
  const int byHeight = (usableHeight - kTitleBarAllowance) / kWindowMinHeight;
  return std::max(1, std::min(byWidth, byHeight));
}

}  // namespace zoret::platform
