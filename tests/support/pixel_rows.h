#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/screen/framebuffer.h"

namespace zoret::testing {

// Whether two screens hold the same pixels.
inline bool sameScreens(const platform::Framebuffer& a, const platform::Framebuffer& b) {
  return std::equal(a.pixels().begin(), a.pixels().end(), b.pixels().begin());
}

// The runs of one attribute on a row of the screen, as column offsets from x0 written like the
// shape tables: "3-4" or "0-1, 6-7"; "" when the row has none. Looks at x0 .. x0 + width - 1.
inline std::string rowRuns(const platform::Framebuffer& screen, int x0, int y, int width,
                           int attribute) {
  std::string runs;
  int x = 0;
  while (x < width) {
    if (screen.pixel(x0 + x, y) != attribute) {
      ++x;
      continue;
    }
    const int start = x;
    while (x + 1 < width && screen.pixel(x0 + x + 1, y) == attribute) {
      ++x;
    }
    if (!runs.empty()) {
      runs += ", ";
    }
    runs += std::to_string(start) + "-" + std::to_string(x);
    ++x;
  }
  return runs;
}

// rowRuns for the rows y0 .. y0 + height - 1.
inline std::vector<std::string> shapeRows(const platform::Framebuffer& screen, int x0, int y0,
                                          int width, int height, int attribute) {
  std::vector<std::string> rows;
  for (int y = y0; y < y0 + height; ++y) {
    rows.push_back(rowRuns(screen, x0, y, width, attribute));
  }
  return rows;
}

// Pixels of the attribute in the rectangle x0..x1 by y0..y1, or on the whole screen.
inline int countPixels(const platform::Framebuffer& screen, int attribute, int x0 = 0, int y0 = 0,
                       int x1 = platform::kScreenWidth - 1, int y1 = platform::kScreenHeight - 1) {
  int count = 0;
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      count += screen.pixel(x, y) == attribute;
    }
  }
  return count;
}

// Pixels that differ from the background attribute 0 on the whole screen.
inline int countDrawn(const platform::Framebuffer& screen) {
  int count = 0;
  for (auto p : screen.pixels()) {
    count += p != 0;
  }
  return count;
}

}  // namespace zoret::testing
