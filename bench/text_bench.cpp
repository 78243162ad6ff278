#include <benchmark/benchmark.h>

#include "platform/screen/framebuffer.h"
#include "platform/screen/text_screen.h"

namespace {

// Printing a full screen of text: the cost of the opaque 8x8 cells.
void BM_PrintFullScreen(benchmark::State& state) {
  zoret::platform::Framebuffer screen;
  zoret::platform::TextScreen text(screen);
  const std::string row(80, 'Z');
  for (auto _ : state) {
    text.moveCursor(1, 1);
    for (int r = 1; r < 43; ++r) {
      text.printText(row);
    }
    benchmark::DoNotOptimize(screen.pixels().data());
  }
}
BENCHMARK(BM_PrintFullScreen);

// One full row of 80 characters, the longest line the game prints at once.
void BM_PrintOneRow(benchmark::State& state) {
  zoret::platform::Framebuffer screen;
  zoret::platform::TextScreen text(screen);
  const std::string row(80, 'Z');
  for (auto _ : state) {
    text.moveCursor(20, 1);
    text.printText(row);
    benchmark::DoNotOptimize(screen.pixels().data());
  }
  state.SetBytesProcessed(state.iterations() * 80 * 8 * 8);
}
BENCHMARK(BM_PrintOneRow);

}  // namespace
