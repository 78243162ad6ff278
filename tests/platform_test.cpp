/*
 * Checks that a line whose ends coincide still sets exactly one pixel, in the colour asked for.
 */
#include <gtest/gtest.h>

#include "platform/framebuffer.h"

namespace zoret::platform {
namespace {

TEST(Framebuffer, PointLineSetsOnePixel) {
  Framebuffer screen;
  screen.drawLine(5, 5, 5, 5, 7);
  int set = 0;
  for (auto p : screen.pixels()) {
    set += p != 0;
  }
  EXPECT_EQ(set, 1);
  EXPECT_EQ(screen.pixel(5, 5), 7);
}

}  // namespace
}  // namespace zoret::platform
