/*
 * Times two readers of a finished screen: the PNG encoder and the text readback. Both runs build
 * the same picture once before their timed loop, so the cost of drawing it stays out of the
 * result.
 */
#include <benchmark/benchmark.h>

#include "platform/screen/framebuffer.h"
#include "platform/screen/png_writer.h"
#include "platform/screen/text_readback.h"
#include "platform/screen/text_screen.h"
#include "support/drawing.h"

namespace zoret::platform {
namespace {

using zoret::testing::drawLine;

// A screen like one of the game's frames: panes, some lines and rows of text.
Framebuffer busyScreen() {
  Framebuffer screen;
  screen.fillBox(6, 64, 350, 228, 10);
  screen.fillBox(380, 0, 639, 200, 2);
  // Each line runs from x to its mirror image across the screen, so the lines cross; the remainder
  // keeps the attribute below kAttributeCount.
  for (int x = 0; x < kScreenWidth; x += 16) {
    drawLine(screen, x, 230, kScreenWidth - 1 - x, 340, (x / 16) % kAttributeCount);
  }
  TextScreen text(screen);
  for (int row = 1; row <= kTextRows; row += 3) {
    text.moveCursor(row, 1);
    // Gives 1 to 15 and never 0: row 13 gets 14, row 16 gets 2.
    text.setTextColor(row % 15 + 1);
    text.printText("Going on? y   Which 2 cards? 3,5   Player 3  (11 Cards)");
  }
  return screen;
}

void encodeScreenPng(benchmark::State& state) {
  const Framebuffer screen = busyScreen();
  for (auto _ : state) {
    benchmark::DoNotOptimize(encodePng(screen));
  }
}
BENCHMARK(encodeScreenPng);

void readScreenText(benchmark::State& state) {
  const Framebuffer screen = busyScreen();
  for (auto _ : state) {
    benchmark::DoNotOptimize(readTextRows(screen));
  }
}
BENCHMARK(readScreenText);

}  // namespace
}  // namespace zoret::platform
